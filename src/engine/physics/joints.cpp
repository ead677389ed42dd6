/*
 * Turns joint components into Bullet constraints. A Joint fills its JointState and hands it to
 * Physics, which calls bind once the needed bodies run. bind fixes the two frames, and
 * makeConstraint builds a hinge or a cone twist from them.
 */
#include "engine/physics/joints.h"

#include "engine/physics/physics.h"

namespace engine {

void JointState::bind(BodyState& own, BodyState* partner) {
    body = &own;
    otherBody = partner;
    own.joints.push_back(this);
    if (partner) partner->joints.push_back(this);
    // The frames are set by the first bind only, so a joint that is bound again still counts its
    // angles from the first pose.
    if (std::exchange(framed, true)) return;

    // Bullet hinges about a frame's z axis and twists about its x axis.
    btVector3 frameAxis = isHinge ? btVector3(0, 0, 1) : btVector3(1, 0, 0);
    // Body frames carry no scale, so the anchor takes it here: (0, 1, 0) on an object scaled by 2
    // lies 2 units up.
    frame =
        btTransform(shortestArcQuat(frameAxis, toBullet(glm::normalize(axis))), toBullet(anchor * object.pose().scale));
    otherFrame = toBullet(object.pose()) * frame;
    // The same joint frame as seen by the partner; without one it stays in world space.
    if (partner) otherFrame = toBullet(other.pose()).inverseTimes(otherFrame);
}

std::unique_ptr<btTypedConstraint> JointState::makeConstraint() const {
    // Frames are kept from the object's origin, while Bullet measures from the centre of mass.
    auto fromCenter = [](const BodyState* state, btTransform place) {
        if (state) place.getOrigin() -= state->center;
        return place;
    };
    btRigidBody& otherRigid = otherBody ? otherBody->rigid : btTypedConstraint::getFixedBody();
    btTransform own = fromCenter(body, frame), theirs = fromCenter(otherBody, otherFrame);
    if (isHinge) {
        auto hinge = std::make_unique<btHingeConstraint>(body->rigid, otherRigid, own, theirs);
        if (hingeLimits) hinge->setLimit(glm::radians(hingeLimits->x), glm::radians(hingeLimits->y));
        return hinge;
    }
    auto ball = std::make_unique<btConeTwistConstraint>(body->rigid, otherRigid, own, theirs);
    // The same angle for both swing axes makes the cone round.
    ball->setLimit(glm::radians(swing), glm::radians(swing), glm::radians(twist));
    return ball;
}

Joint::Joint(Object other, Vec3 anchor, Vec3 axis) : state_(std::make_unique<JointState>()) {
    state_->other = other;
    state_->anchor = anchor;
    state_->axis = axis;
}

Joint::~Joint() = default;

void Joint::onEnable() {
    state_->object = object();
    physics().noteChanged(*state_);
}

void Joint::onDisable() { physics().remove(*state_); }

HingeJoint::HingeJoint(Vec3 anchor, Vec3 axis, Object other) : Joint(other, anchor, axis) {}

HingeJoint& HingeJoint::setLimits(float low, float high) {
    state().hingeLimits = Vec2(low, high);
    return *this;
}

RagdollJoint::RagdollJoint(Object other, Vec3 anchor, Vec3 limbAxis, float swingDegrees, float twistDegrees)
    : Joint(other, anchor, limbAxis) {
    state().isHinge = false;
    state().swing = swingDegrees;
    state().twist = twistDegrees;
}

}  // namespace engine
