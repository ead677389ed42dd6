#pragma once

#include <span>

#include "engine/physics/states.h"

namespace engine {

/// An upright capsule among a few colliders: what it would run into, and how it gets clear of what it overlaps.
/// Positions are those of its centre.
class CapsuleSweep {
public:
    /// The gap that it keeps to everything.
    static constexpr float skin = 0.02f;

    struct Hit {
        ColliderState* collider;
        float distance;
        Vec3 point, normal;
    };

    CapsuleSweep(const btCapsuleShape& form, std::span<ColliderState* const> obstacles);

    /// From the centre to the lowest point.
    float halfHeight() const { return half_.y; }
    /// The first thing in the way along `direction`, which has unit length.
    std::optional<Hit> cast(Vec3 from, Vec3 direction, float length) const;
    /// The nearest place where it overlaps nothing, as far as there is one. Free bodies are left to give way.
    Vec3 easedOut(Vec3 position) const;

private:
    Piece pieceAt(Vec3 position) const { return {&form_, toBullet(Pose{position})}; }
    Bounds boundsAt(Vec3 position) const { return grown({position - half_, position + half_}, skin); }
    std::optional<Hit> castAt(ColliderState& collider, const Piece& piece, Vec3 from, Vec3 direction,
                              float length) const;
    template <class Accepts>
    bool pushOut(Vec3& position, float limit, Accepts&& accepts) const;

    const btCapsuleShape& form_;
    std::span<ColliderState* const> obstacles_;
    Vec3 half_;
};

}  // namespace engine
