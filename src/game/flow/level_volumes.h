#pragma once

#include "game/common/game.h"

namespace game {

/// On the player: whoever falls out of the level is put back.
class playerResetFloor : public Behaviour {
public:
    Wire<> player, playerResetPos;

    void onTriggerEnter(const Contact& other) override {
        if (other.hasTag("resetfloor")) player.setPosition(playerResetPos.position());
    }
};

/// Lets the bats out, once.
class resetFloorTrigger : public Behaviour {
public:
    Wire<> bats, triggerHolder;

    void onTriggerEnter(const Contact& other) override {
        if (!other.hasTag("Player")) return;
        bats.switchOn();
        triggerHolder.destroy();
    }
};

}  // namespace game
