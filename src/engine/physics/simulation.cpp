/*
 * Mirrors the engine's bodies and colliders into a Bullet world and steps that world. A body
 * enters with its own rigid body, while a collider gets a massless kinematic prop that is led
 * along by hand. The user index and pointer on each Bullet object lead back to the engine's state,
 * which the collision filter reads to let jointed or ignored pairs pass. The world is made when
 * the first body is added, so that has to happen before a collider is added or the world is
 * advanced.
 */
#include "engine/physics/simulation.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int bodyGroup = 1, propGroup = 2;
constexpr float propFriction = 0.9f;
// The broad phase covers -2000 to 2000 on each axis and clamps coordinates beyond that to its
// edge.
constexpr float worldReach = 2000;
constexpr unsigned mostActors = 16384;

/// The colliders that a simulated thing stands for, and the body that they belong to.
struct Actor {
    explicit Actor(const btCollisionObject& object) {
        if (object.getUserIndex() == bodyGroup) {
            body = static_cast<BodyState*>(object.getUserPointer());
        } else {
            prop = static_cast<ColliderState*>(object.getUserPointer());
            body = prop->body;
        }
    }
    // A prop stands for one collider, a body for all that belong to it.
    bool has(const ColliderState* collider) const { return prop ? collider == prop : collider->body == body; }

    BodyState* body = nullptr;
    ColliderState* prop = nullptr;
};

// A body collides as one form, so a single ignored collider is enough to let the whole pair pass.
// A joint may have no partner; testing `other.body` first keeps that null from matching a prop
// without a body.
bool passesThrough(const BodyState& body, const Actor& other) {
    for (const JointState* joint : body.joints)
        if (other.body && joint->partnerOf(body) == other.body) return true;
    for (const ColliderState* collider : body.colliders)
        for (const ColliderState* ignored : collider->ignored)
            if (other.has(ignored)) return true;
    return false;
}

class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        // Props are masked to meet bodies only, so at least one of the two is a body. The swap
        // puts it first, which is what makes the dereference below valid.
        if (a->getUserIndex() != bodyGroup) std::swap(a, b);
        return !passesThrough(*Actor(*a).body, Actor(*b));
    }
};

// Bullet's own version works out kinematic velocities from the change of transform at every step,
// which would overwrite those set from outside.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// The props' velocities are set by `steer`.
    void saveKinematicState(btScalar) override {}
};

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

/// Leads a prop from where its collider was at the last step to where it is now.
void steer(ColliderState& collider, bool moved, float progress) {
    btRigidBody& prop = *collider.prop;
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    btTransform place = collider.place;
    const btTransform& before = collider.placeBeforeStep;
    // After a jump the prop appears at its new place with no velocity, so that it does not fling
    // what it touches.
    if (moved && before.getOrigin().distance(place.getOrigin()) < longestMotion) {
        btTransformUtil::calculateVelocity(before, collider.place, physicsStep, velocity, spin);
        // The velocity is that of the whole step, and `progress` is the share already done. For
        // part 1 of 4 it is 0.25, so the prop starts a quarter of the way along.
        btTransformUtil::integrateTransform(before, velocity, spin, physicsStep * progress, place);
    }
    prop.setWorldTransform(place);
    prop.setLinearVelocity(velocity);
    prop.setAngularVelocity(spin);
    // In Bullet an active kinematic object wakes the sleeping bodies it touches; a sleeping one
    // leaves them alone.
    prop.forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
}

}  // namespace

// The order of the members matters: the world points to all those above it, and has to be
// destroyed before them.
struct Simulation::Dynamics {
    btDefaultCollisionConfiguration configuration{smallPools()};
    Dispatcher dispatcher{&configuration};
    // Bullet's tree broad phase orders its nodes by address, which would make runs differ.
    bt32BitAxisSweep3 broadPhase{toBullet(Vec3(-worldReach)), toBullet(Vec3(worldReach)), mostActors, nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadPhase, &solver, &configuration};
};

Simulation::Simulation() = default;
Simulation::~Simulation() = default;

void Simulation::add(BodyState& body) {
    if (!dynamics_) {
        dynamics_ = std::make_unique<Dynamics>();
        gDeactivationTime = 0.5f;
        btContactSolverInfo& solver = dynamics_->world.getSolverInfo();
        solver.m_numIterations = 12;
        // Overlaps are undone without adding speed, so nothing that is dropped into a wall is flung out of it.
        solver.m_splitImpulsePenetrationThreshold = -0.005f;
    }
    if (body.simulationSlot < 0) {
        bodies_.add(body);
        body.rigid.setUserIndex(bodyGroup);
        body.rigid.setUserPointer(&body);
        dynamics_->world.addRigidBody(&body.rigid, bodyGroup, bodyGroup | propGroup);
        body.rigid.forceActivationState(body.isAwake() ? ACTIVE_TAG : ISLAND_SLEEPING);
    }
    // This also runs for a body that is already in, so joints made later are picked up. Whichever
    // body comes first makes the constraint, and the other finds it set.
    for (JointState* joint : body.joints) {
        if (joint->constraint) continue;
        joint->constraint = joint->makeConstraint();
        dynamics_->world.addConstraint(joint->constraint.get());
    }
}

void Simulation::add(ColliderState& collider) {
    if (collider.prop) return;
    props_.add(collider);
    btRigidBody& prop = collider.prop.emplace(0.0f, nullptr, collider.shape.form.get());
    prop.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    prop.setWorldTransform(collider.place);
    prop.setFriction(propFriction);
    prop.setUserIndex(propGroup);
    prop.setUserPointer(&collider);
    dynamics_->world.addRigidBody(&prop, propGroup, bodyGroup);
}

void Simulation::removeUnneeded(std::uint64_t step) {
    // Removing moves the last entry into the gap. Going backwards, that entry has already been
    // looked at, so none is skipped.
    for (std::size_t i = bodies_.size(); i-- > 0;)
        if (bodies_[i].neededInStep != step) remove(bodies_[i]);
    for (std::size_t i = props_.size(); i-- > 0;)
        if (props_[i].neededInStep != step) remove(props_[i]);
}

void Simulation::remove(BodyState& body) {
    for (JointState* joint : body.joints) remove(*joint);
    if (body.simulationSlot < 0) return;
    bodies_.remove(body);
    dynamics_->world.removeRigidBody(&body.rigid);
    // Bullet's island numbers from the last step mean nothing once the body is out, so it returns
    // as a fresh one would.
    body.rigid.setIslandTag(-1);
    body.rigid.setCompanionId(-1);
}

void Simulation::remove(ColliderState& collider) {
    if (!collider.prop) return;
    props_.remove(collider);
    // The world keeps a bare pointer, so the prop must leave it before it is destroyed.
    dynamics_->world.removeRigidBody(&*collider.prop);
    collider.prop.reset();
}

void Simulation::remove(JointState& joint) {
    if (!joint.constraint) return;
    dynamics_->world.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

void Simulation::advance(std::uint64_t step, int index, int parts, Vec3 gravity) {
    for (ColliderState* collider : props_)
        if (collider->mobile) steer(*collider, collider->movedForStep == step, float(index) / float(parts));
    // Bullet gives a body the world's gravity when it is added, so each body's own is set before
    // stepping.
    for (BodyState* body : bodies_) body->rigid.setGravity(toBullet(body->usesGravity ? gravity : Vec3(0)));
    // With zero substeps Bullet makes one step of exactly the given length, instead of saving up
    // time for fixed ones.
    dynamics_->world.stepSimulation(physicsStep / float(parts), 0);
}

}  // namespace engine
