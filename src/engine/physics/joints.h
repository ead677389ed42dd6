#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

struct JointState;

/// Ties its object's RigidBody to that of `other`, or to the world if `other` is empty, at `anchor` in the object's own
/// space. Angles count from the pose that the two have when the joint first acts. Joined bodies do not collide.
class Joint : public Component {
public:
    ~Joint() override;

    /// Takes the joint away for good.
    void release() { setEnabled(false); }

    /// For the physics system only.
    JointState& state() const { return *state_; }

protected:
    Joint(Object other, Vec3 anchor, Vec3 axis);

    void onEnable() override;
    void onDisable() override;

private:
    std::unique_ptr<JointState> state_;
};

/// Turns about one axis: a plank on a nail, a knee.
class HingeJoint : public Joint {
public:
    explicit HingeJoint(Vec3 anchor = Vec3(0), Vec3 axis = axis::forward, Object other = {});

    /// Degrees, in the sense of `Object::turn` about the axis.
    HingeJoint& setLimits(float low, float high);
};

/// A ball joint whose limb, which points along `limbAxis`, swings within a cone and twists a little: a shoulder, a
/// neck. Keep the swing below 90 degrees: past that the joint cannot tell swing from twist, and a hard knock sets the
/// limb spinning ever faster.
class RagdollJoint : public Joint {
public:
    explicit RagdollJoint(Object other = {}, Vec3 anchor = Vec3(0), Vec3 limbAxis = axis::up, float swingDegrees = 45,
                          float twistDegrees = 20);
};

}  // namespace engine
