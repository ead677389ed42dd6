#pragma once

#include "engine/core/reserved.h"
#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that walks: it slides along walls, climbs ramps and low steps, and keeps to the ground going
/// down. It has no gravity of its own. It is a collider too, so rays, volumes and bodies meet it.
///
/// Whatever it overlaps (after growing taller, or when a door swings into it) it is eased out of by the next move.
class CapsuleMover : public CapsuleCollider {
public:
    explicit CapsuleMover(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0))
        : CapsuleCollider(center, radius, height) {}

    float stepHeight = 0.45f;
    float steepestSlope = 50;  ///< Degrees.

    /// Moves as far as it can, then tells the object's behaviours (`onMoverHit`) of each collider that it ran into.
    /// It wakes the bodies that it runs into.
    void move(Vec3 offset);
    /// Whether the last move ended on something to stand on.
    bool isGrounded() const { return grounded_; }
    /// The last move as it came out, over the frame time. Its x and z are exactly 0 when it stood.
    Vec3 velocity() const { return velocity_; }

private:
    std::vector<ColliderState*> nearby_ = reserved<ColliderState*>();
    Vec3 velocity_{0};
    bool grounded_ = false;
};

}  // namespace engine
