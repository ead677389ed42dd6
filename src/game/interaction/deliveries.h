#pragma once

#include "game/common/game.h"

namespace game {

class pickUp;
class soundEffects;
class startNewDay;

/// The volume before the picture frame: a piece ("tavelbit") that is carried into it goes into the frame.
class tavelbitTrigger : public Behaviour {
public:
    Wire<pickUp> checkTavelbitar;
    Wire<startNewDay> checkTavla;
    std::array<Wire<>, 4> tbRam, tbHand;  ///< The pieces in the frame, and in the hand.
    Wire<> dropObjectButton, mittenRing;
    Wire<soundEffects> soundHolder;

    void onTriggerStay(const Contact& other) override;
};

/// The volume at the work table: a shotgun part that is carried into it is laid down, and the third makes the gun.
class DeliverShotgunParts : public Behaviour {
public:
    Wire<pickUp> Player;
    std::array<bool, 3> shotgunPart{};  ///< That part has been delivered.
    std::array<Wire<>, 3> shotgunPartTable, shotgunPartHand;
    Wire<> dropObjectButton, Shotgun, moreAmmo;
    Sound placeObjectSound;

    void onTriggerStay(const Contact& other) override;

private:
    void layDown(std::size_t part);
};

}  // namespace game
