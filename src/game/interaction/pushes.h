#pragma once

#include "game/common/game.h"

namespace game {

/// Lets the player shove loose bodies aside by walking into them.
class pushRigidbody : public Behaviour {
public:
    float pushPower = 2;

    void onMoverHit(const MoverHit& hit) override;
};

/// Throws its body away from the player, once.
class adForceToBody : public Behaviour {
public:
    Object player;
    bool morvidShoot = false;

    void onStart() override;
};

}  // namespace game
