#pragma once

#include <cstddef>

namespace game {

/// Everything that can be picked up. The last two go onto a weapon; the others fill the hand.
enum class Item {
    wireCutter,
    hammer,
    vase,
    secondVase,
    safeKey,
    exitKey,
    padlockKey,
    codeNote,
    crossbow,
    weaponKey,
    screwdriver,
    plank,
    battery,
    picturePiece1,
    picturePiece2,
    picturePiece3,
    picturePiece4,
    playhouseKey,
    melon,
    teddy,
    cogwheel1,
    cogwheel2,
    message,
    crank,
    shotgun,
    shotgunPart1,
    shotgunPart2,
    shotgunPart3,
    carKey,
    enginePart,
    carBattery,
    gasCan,
    wrench,
    sparkPlug,
    meat,
    specialKey,
    book,
    dart,
    shell,
};

inline constexpr std::size_t handItemCount = std::size_t(Item::dart);
inline constexpr std::size_t itemCount = std::size_t(Item::shell) + 1;

/// The one at `index`, from 0, in a numbered run such as the picture pieces.
constexpr Item nthOf(Item first, std::size_t index) { return Item(std::size_t(first) + index); }

}  // namespace game
