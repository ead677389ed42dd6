// How the physics system keeps up with the scene. The simulation step is in physics_step.cpp.
#include "engine/physics/physics.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/capsule_mover.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// How near a sleeping body must be to count as touching something that moves or goes away.
constexpr float touchDistance = 0.05f;

bool isCarriedByWalker(Object object) {
    for (; object; object = object.parent())
        if (object.get<CapsuleMover>() || object.get<NavAgent>()) return true;
    return false;
}

bool differs(Vec3 a, Vec3 b) { return glm::distance(a, b) > 1e-4f; }

}  // namespace

Physics& physics() { return world().system<Physics>(); }

// Bodies go first, so that carriedInUpdate is set before moving colliders look for sleepers to
// wake. Following a collider can mark a body's form stale and queue it, so the rebuild waits for
// both loops, and the loops go by index.
void Physics::update() {
    if (changedColliders_.empty() && changedBodies_.empty() && changedJoints_.empty()) return;
    for (std::size_t i = 0; i < changedBodies_.size(); ++i) follow(changedBodies_[i]);
    for (std::size_t i = 0; i < changedColliders_.size(); ++i) follow(changedColliders_[i]);
    changedColliders_.clear();
    for (BodyState* body : changedBodies_)
        if (body->formIsStale) body->rebuild();
    changedBodies_.clear();
    for (JointState* joint : changedJoints_) attach(*joint);
    changedJoints_.clear();
    // Ends the protection of bodies carried in this update, since carriedInUpdate no longer
    // matches.
    ++updates_;
    solids_.balance();
    volumes_.balance();
}

void Physics::follow(BodyState& body) {
    Object object = body.owner.object();
    btTransform place = toBullet(object.pose());
    // An unchanged local pose means that a parent did the moving.
    bool carried = samePlace(toBullet(object.localPose()), toBullet(body.seenLocalPose));
    body.seenLocalPose = object.localPose();
    if (body.placed && samePlace(place, body.seenPlace)) return;

    // Something that rattles about in a drawer is moved by the drawer's sides, and must not be moved twice.
    bool jumped = place.getOrigin().distance(body.seenPlace.getOrigin()) > longestMotion;
    if (body.placed && carried && body.isAwake() && !jumped) return;

    body.putObjectAt(place);
    if (!std::exchange(body.placed, true)) {
        if (!body.startsAsleep) wake(body);
    } else if (carried && body.isFree()) {
        // A sleeper carried by its parent stays asleep. The mark also keeps colliders that move in
        // the same update from waking it.
        body.carriedInUpdate = updates_;
    } else {
        wake(body);
    }
}

void Physics::follow(ColliderState& collider) {
    const Pose pose = collider.owner.object().pose();
    RigidBody* owner = collider.owner.body();
    BodyState* body = owner && owner->isRunning() ? &owner->state() : nullptr;

    // Read before reshape, which may take the collider out of its tree.
    bool wasInWorld = collider.leaf != nullptr;
    bool reshaped = collider.shapeIsStale || body != collider.body || differs(pose.scale, collider.scale);
    if (reshaped) reshape(collider, body, pose.scale);
    btTransform place = toBullet(pose) * collider.shape.offset;
    if (!reshaped && samePlace(place, collider.place, 1e-5f)) return;

    bool pushes = wasInWorld && collider.isSolid() && !collider.isOnFreeBody();
    if (wasInWorld && !reshaped) {
        // Wakes what rested at the old place, and the second call below wakes what is touched at
        // the new one.
        if (pushes) wakeSleepersTouching(collider);
        collider.mobile = true;
        // Only the first move within a step stores the old place: going from A to B to C in one
        // step keeps A.
        if (std::exchange(collider.movedForStep, step_) != step_) collider.placeBeforeStep = collider.place;
    }
    collider.place = place;
    collider.bounds = collider.shape.boundsAt(place);
    treeOf(collider).put(collider);
    pairs_.noteMoved(collider);
    if (pushes) wakeSleepersTouching(collider);

    if (collider.isSolid() && collider.isOnFreeBody()) {
        btTransform placeInBody = toBullet(owner->object().pose()).inverseTimes(place);
        // The tolerance is wider than for the world place, so small errors in the relative pose do
        // not rebuild the body's form.
        if (reshaped || !samePlace(placeInBody, collider.placeInBody, 5e-3f)) {
            collider.placeInBody = placeInBody;
            markFormStale(*body);
        }
    }
}

void Physics::reshape(ColliderState& collider, BodyState* body, Vec3 scale) {
    // Solids and trigger volumes live in separate trees. The collider must leave its old one
    // before `trigger` is overwritten below; follow then puts it into the other.
    if (collider.leaf && collider.trigger != collider.owner.isTrigger()) {
        if (collider.isSolid()) wakeSleepersTouching(collider);
        pairs_.forget(collider);
        treeOf(collider).remove(collider);
    }
    simulation_.remove(collider);
    leaveBody(collider);
    collider.body = body;
    if (body) body->colliders.push_back(&collider);

    collider.trigger = collider.owner.isTrigger();
    // A collider that was mobile once stays so, even after it leaves its body.
    collider.mobile = collider.mobile || body || isCarriedByWalker(collider.owner.object());
    // isOnFreeBody depends on the body, so the shape is made after `body` and `trigger` are set.
    collider.shape = makeShape(collider.owner, scale, collider.trigger || collider.isOnFreeBody());
    collider.scale = scale;
    collider.shapeIsStale = false;
    collider.movedForStep = 0;
}

void Physics::attach(JointState& joint) {
    auto runningBodyOf = [](Object object) {
        auto* body = object.get<RigidBody>();
        return body && body->isRunning() ? &body->state() : nullptr;
    };
    BodyState *own = runningBodyOf(joint.object), *other = runningBodyOf(joint.other);
    // A joint that names a partner waits until that partner has a running body, and does not fall
    // back to the world. One that is bound already is left alone.
    if (!joint.body && own && (other || !joint.other)) joint.bind(*own, other);
}

void Physics::leaveBody(ColliderState& collider) {
    BodyState* body = std::exchange(collider.body, nullptr);
    if (!body) return;
    std::erase(body->colliders, &collider);
    if (collider.isSolid()) markFormStale(*body);
}

// The body leaves the simulation at once and its form is rebuilt by the next update. A body that
// is not running is only marked.
void Physics::markFormStale(BodyState& body) {
    simulation_.remove(body);
    body.formIsStale = true;
    if (body.owner.isRunning()) noteChanged(body);
}

// Whether a body is free decides the shape that reshape asks for, so the running colliders below
// it are reshaped and its joints looked at again.
void Physics::noteKindChanged(BodyState& body) {
    markFormStale(body);
    body.owner.object().forEachInTree([this](Object object) {
        for (const auto& component : object.components()) {
            if (!component->isRunning()) continue;
            if (auto* collider = dynamic_cast<Collider*>(component.get())) {
                collider->state().shapeIsStale = true;
                noteChanged(collider->state());
            } else if (auto* joint = dynamic_cast<Joint*>(component.get())) {
                noteChanged(joint->state());
            }
        }
    });
}

void Physics::remove(ColliderState& collider) {
    changedColliders_.remove(collider);
    if (!collider.leaf) return;
    // Neighbours are woken while the collider still has its place in the world, so that what
    // leaned on it can fall.
    if (collider.isSolid()) wakeSleepersTouching(collider);
    if (collider.isSolid() && collider.body) wake(*collider.body);
    pairs_.forget(collider);
    simulation_.remove(collider);
    treeOf(collider).remove(collider);
    leaveBody(collider);
    // Forces a full reshape, and with it a new search for the body, if the collider is enabled
    // again.
    collider.shapeIsStale = true;
}

// Joints go first, and removing one wakes its bodies, so putToSleep has to come after that loop.
// Leaving the change list comes last, so no pointer to the body stays queued.
void Physics::remove(BodyState& body) {
    while (!body.joints.empty()) remove(*body.joints.back());
    simulation_.remove(body);
    // The colliders stay in the world and are queued to find another body above them or stand
    // alone. leaveBody would erase from the very list that is being walked.
    for (ColliderState* collider : body.colliders) {
        collider->body = nullptr;
        collider->shapeIsStale = true;
        noteChanged(*collider);
    }
    body.colliders.clear();
    body.placed = false;
    putToSleep(body);
    changedBodies_.remove(body);
}

void Physics::remove(JointState& joint) {
    changedJoints_.remove(joint);
    simulation_.remove(joint);
    // Clearing both pointers lets attach bind the joint again later. The bodies wake because what
    // held them is gone.
    for (BodyState* body : {std::exchange(joint.body, nullptr), std::exchange(joint.otherBody, nullptr)}) {
        if (!body) continue;
        std::erase(body->joints, &joint);
        wake(*body);
    }
}

// A body that is not free does not join the awake list itself but passes the call to its free
// joint partners. The recursion ends there, as a free body takes the other path.
void Physics::wake(BodyState& body) {
    if (!body.isFree()) {
        for (JointState* joint : body.joints)
            if (BodyState* partner = joint->partnerOf(body); partner && partner->isFree()) wake(*partner);
        return;
    }
    awake_.add(body);
    body.secondsAwake = 0;
    body.rigid.forceActivationState(ACTIVE_TAG);
    body.rigid.setDeactivationTime(0);
}

void Physics::putToSleep(BodyState& body) {
    awake_.remove(body);
    body.rigid.forceActivationState(ISLAND_SLEEPING);
    // Without this the body would set off at its old speed when it is next woken.
    body.rigid.setLinearVelocity({0, 0, 0});
    body.rigid.setAngularVelocity({0, 0, 0});
}

// Skips bodies that are awake, were carried in this update, are the collider's own or are ignored,
// and leaves the costly test of the pieces for last.
void Physics::wakeSleepersTouching(const ColliderState& collider) {
    nearby_.clear();
    solids_.collect(grown(collider.bounds, touchDistance), nearby_);
    for (ColliderState* other : nearby_) {
        if (!other->isOnFreeBody() || other->body->isAwake() || other->body->carriedInUpdate == updates_) continue;
        if (other->body != collider.body && !collider.ignores(*other) && collider.isWithin(*other, touchDistance))
            wake(*other->body);
    }
}

}  // namespace engine
