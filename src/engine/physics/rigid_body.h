#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

struct BodyState;

/// Hands an object, with the solid colliders on and below it, to the simulation: it falls, tumbles and comes to rest.
/// A body at rest sleeps and costs nothing, until it is pushed, moved or bumped, or what it lies on moves or goes.
/// Moving the object (or a parent, such as its drawer) puts the body there and keeps its motion.
/// No body tunnels, however fast. One without a solid collider simply falls.
///
///     vase.add<RigidBody>(0.5f);
///     plank.add<RigidBody>(2.0f).setKinematic(true);
class RigidBody : public Component {
public:
    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    float mass() const { return mass_; }
    /// A kinematic body goes only where its object is put. It pushes free bodies, and nothing pushes it.
    bool isKinematic() const { return kinematic_; }
    RigidBody& setKinematic(bool kinematic);
    RigidBody& setUsesGravity(bool uses);
    /// The share of its speed and of its spin that it loses in a second, from 0 to 1.
    RigidBody& setDamping(float linear, float angular);
    /// It stays exactly where the scene put it until something disturbs it: for things on shelves and in drawers.
    RigidBody& startAsleep();
    bool isAsleep() const;
    void wake();

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Radians a second, about a world axis.
    Vec3 spin() const;
    /// A force acts for one physics step: the velocity changes by force * 0.02 / mass.
    void addForce(Vec3 force);
    void addForceAt(Vec3 force, Vec3 worldPoint);

    /// For the physics system only.
    BodyState& state() const { return *state_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

private:
    std::unique_ptr<BodyState> state_;
    float mass_;
    bool kinematic_ = false;
};

/// (0, -9.81, 0) unless it is set.
Vec3 gravity();
void setGravity(Vec3 gravity);

}  // namespace engine
