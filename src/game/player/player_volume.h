#pragma once

#include "game/common/game.h"

namespace game {

/// A trigger volume that takes notice of the player only.
class PlayerVolume : public Behaviour {
public:
    void onTriggerEnter(const Contact& other) final {
        if (other.hasTag("Player")) onPlayer(true);
    }
    void onTriggerLeave(const Contact& other) final {
        if (other.hasTag("Player")) onPlayer(false);
    }

protected:
    /// The player has come in, or gone out.
    virtual void onPlayer(bool inside) = 0;
};

}  // namespace game
