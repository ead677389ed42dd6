/*
 * Ties a RigidBody component to its Bullet body. Velocity and damping are written to the Bullet
 * body at once, while changes of place and kind are only reported to Physics, which catches up in
 * `update`; code that depends on those calls `update` first. `rebuild` derives centre of mass,
 * compound form and inertia from the colliders, and `putObjectAt` converts the object's place to
 * the centre of mass that Bullet works with.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float bodyFriction = 0.7f;
/// Thin things are given the inertia of something this thick, or the solver would spin them wildly.
constexpr float leastGyrationRadius = 0.08f;

}  // namespace

BodyState::BodyState(RigidBody& body) : owner(body), rigid(1, nullptr, &speck) {
    rigid.setFriction(bodyFriction);
    rigid.setDamping(0.02f, 0.4f);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(0.05f, 0.1f);
}

void BodyState::putObjectAt(const btTransform& place) {
    seenPlace = place;
    rigid.setCenterOfMassTransform(place * btTransform(btMatrix3x3::getIdentity(), center));
}

void BodyState::rebuild() {
    formIsStale = false;
    // Read before `center` changes, so that the object stays put when `putObjectAt` sets it round
    // the new centre.
    btTransform place = objectPlace();
    // Must come before the reset, or the rigid body would point at a destroyed compound.
    rigid.setCollisionShape(&speck);
    form.reset();

    center.setZero();
    float totalVolume = 0;
    for (const ColliderState* collider : colliders) {
        if (!isFree() || collider->trigger) continue;
        Bounds box = collider->shape.boundsAt(collider->placeInBody);
        float volume = box.size().x * box.size().y * box.size().z;
        // The volume of the bounding box serves as weight: volumes 1 and 3 at x = 0 and 4 put the
        // centre at 12 / 4 = 3.
        center += collider->placeInBody * collider->shape.middle() * volume;
        totalVolume += volume;
    }
    if (totalVolume > 0) {
        center /= totalVolume;
        form = std::make_unique<btCompoundShape>(false);
        // The compound borrows the colliders' forms without owning them, so replacing one calls
        // for a rebuild.
        for (const ColliderState* collider : colliders)
            if (collider->isSolid())
                form->addChildShape(btTransform(btMatrix3x3::getIdentity(), -center) * collider->placeInBody,
                                    collider->shape.form.get());
        rigid.setCollisionShape(form.get());
    }

    float mass = isFree() ? owner.mass() : 0;
    btVector3 inertia;
    rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
    // With a mass of 0.5, no axis gets less than 0.5 * 0.08 * 0.08 = 0.0032.
    inertia.setMax(toBullet(Vec3(mass * leastGyrationRadius * leastGyrationRadius)));
    rigid.setMassProps(mass, inertia);
    // Read after `setMassProps`, which itself sets or clears the static flag. Without a form the
    // speck stands in, and it must not push anything.
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(form ? flags : flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    putObjectAt(place);
}

// The least mass keeps Bullet from taking the body for a static one, as it does at zero, and
// `addForce` from dividing by zero.
RigidBody::RigidBody(float mass) : state_(std::make_unique<BodyState>(*this)), mass_(std::max(mass, 1e-3f)) {}
RigidBody::~RigidBody() = default;

RigidBody& RigidBody::setKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic || !isRunning()) return *this;
    physics().putToSleep(*state_);
    physics().noteKindChanged(*state_);
    state_->placed = state_->startsAsleep = false;
    return *this;
}

RigidBody& RigidBody::setUsesGravity(bool uses) {
    state_->usesGravity = uses;
    if (state_->placed) wake();
    return *this;
}

RigidBody& RigidBody::setDamping(float linear, float angular) {
    state_->rigid.setDamping(linear, angular);
    return *this;
}

RigidBody& RigidBody::startAsleep() {
    state_->startsAsleep = true;
    return *this;
}

bool RigidBody::isAsleep() const {
    physics().update();
    return !state_->isAwake();
}

void RigidBody::wake() { physics().wake(*state_); }

Vec3 RigidBody::velocity() const { return fromBullet(state_->rigid.getLinearVelocity()); }
Vec3 RigidBody::spin() const { return fromBullet(state_->rigid.getAngularVelocity()); }

void RigidBody::setVelocity(Vec3 velocity) {
    if (kinematic_) return;
    state_->rigid.setLinearVelocity(toBullet(velocity));
    wake();
}

void RigidBody::addForce(Vec3 force) { setVelocity(velocity() + force * physicsStep / mass_); }

void RigidBody::addForceAt(Vec3 force, Vec3 worldPoint) {
    if (!state_->isFree()) return;
    // A pending rebuild would shift the centre of mass that the lever arm is measured from.
    physics().update();
    btRigidBody& rigid = state_->rigid;
    rigid.applyImpulse(toBullet(force * physicsStep), toBullet(worldPoint) - rigid.getCenterOfMassPosition());
    wake();
}

void RigidBody::onEnable() { physics().noteKindChanged(*state_); }
void RigidBody::onDisable() { physics().remove(*state_); }
void RigidBody::onMoved() { physics().noteChanged(*state_); }

Vec3 gravity() { return physics().gravity; }
void setGravity(Vec3 gravity) { physics().gravity = gravity; }

}  // namespace engine
