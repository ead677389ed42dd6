#pragma once

#include "game/interaction/pick_up.h"

namespace game {

/// Something that the use button works on, known by its tag.
struct Target {
    /// `found` is the object that the view ray met.
    using Action = void (*)(pickUp& hand, Object found);

    std::string_view tag;
    std::optional<Item> needs;
    Action act = nullptr;  ///< A press with the item in the hand, or any press if it needs none.

    Hint hint = nullptr;           ///< A press without the item shows this,
    std::array<Hint, 4> spared{};  ///< leaves these on the screen,
    Action refuse = nullptr;       ///< and does this.

    /// Shows the prompts, and says whether a press counts.
    bool (*aim)(pickUp& hand) = [](pickUp& hand) {
        switchOn(hand.pickUpButton, hand.mittenRing);
        return true;
    };
};

/// Locks, doors and the cell.
std::span<const Target> lockTargets();
/// The car, the well and the other puzzles.
std::span<const Target> puzzleTargets();

/// Null if the tag is no target's.
const Target* targetTagged(std::string_view tag);

/// Keeps every ray from offering the object again.
inline void finish(Object target) { target.setTag("Untagged"); }

}  // namespace game
