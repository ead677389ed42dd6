#pragma once

#include "game/common/game.h"

namespace game {

/// Has a see-through object drawn just after the solid ones.
class InvinsibleObj : public Behaviour {
public:
    void onStart() override;
};

/// Keeps the hand at the view, and turns it after the view with a lag.
class handObjectMoves : public Behaviour {
public:
    Wire<> goFollow;
    Vec3 vectOffset;
    float speed = 3;

    void onStart() override { vectOffset = object().position() - goFollow.position(); }
    void onFrame() override;
};

/// Sways a water surface, and keeps the water of a pipe running.
class WaterMovement : public Behaviour {
public:
    Wire<Renderer> waterSurface, pipeWater;

    void onFrame() override;
};

}  // namespace game
