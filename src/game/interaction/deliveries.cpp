/*
 * While the player stands in a volume, an item carried in the hand is handed over: its flag in the
 * hand is cleared, its hand model goes off and its counterpart at the destination goes on.
 */
#include "game/interaction/deliveries.h"

#include "engine/audio/audio_source.h"
#include "game/flow/day_cycle.h"
#include "game/frontend/sound_banks.h"
#include "game/interaction/pick_up.h"

namespace game {
namespace {

/// Clears the item's flag, and says whether it was held.
bool takeFrom(pickUp& hand, Item item) { return std::exchange(hand.*kindOf(item).have, false); }

}  // namespace

void tavelbitTrigger::onTriggerStay(const Contact& other) {
    if (!other.hasTag("Player")) return;
    for (std::size_t piece = 0; piece < tbRam.size(); ++piece) {
        // Clearing the flag makes this repeated callback deliver a piece once. Piece 2 means
        // picturePiece3, tavelbit[2] and tbRam[2].
        if (!takeFrom(*checkTavelbitar, nthOf(Item::picturePiece1, piece))) continue;
        checkTavla->tavelbit[piece] = true;
        tbRam[piece].switchOn();
        switchOff(tbHand[piece], dropObjectButton, mittenRing);
        soundHolder->tavelbitPlace();
        return;
    }
}

void DeliverShotgunParts::onTriggerStay(const Contact& other) {
    if (!other.hasTag("Player")) return;
    for (std::size_t part = 0; part < shotgunPart.size(); ++part)
        if (takeFrom(*Player, nthOf(Item::shotgunPart1, part))) layDown(part);
}

void DeliverShotgunParts::layDown(std::size_t part) {
    shotgunPart[part] = true;
    shotgunPartTable[part].switchOn();
    switchOff(shotgunPartHand[part], dropObjectButton);
    own<AudioSource>()->playOnce(placeObjectSound);
    // The parts may come in any order; the gun appears only when all three flags are set.
    if (shotgunPart != std::array{true, true, true}) return;

    switchOn(Shotgun, moreAmmo);
    // This must follow the switchOn above, or the last part would stay visible beside the gun.
    for (const Object& onTable : shotgunPartTable) onTable.switchOff();
}

}  // namespace game
