#pragma once

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <optional>

#include "engine/core/reserved.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"

/// What the physics system keeps for each of its components.
namespace engine {

/// A move longer than this between two steps is a jump to a new place, not a motion that pushes or carries things.
inline constexpr float longestMotion = 1.5f;

/// An unordered list whose entries know their place in it, so that adding and removing take constant time.
template <class State, int State::*slot>
class StateList {
public:
    void add(State& state) {
        if (state.*slot >= 0) return;
        state.*slot = int(entries_.size());
        entries_.push_back(&state);
    }
    void remove(State& state) {
        if (state.*slot < 0) return;
        entries_[std::size_t(state.*slot)] = entries_.back();
        entries_.back()->*slot = state.*slot;
        entries_.pop_back();
        state.*slot = -1;
    }
    void clear() {
        for (State* state : entries_) state->*slot = -1;
        entries_.clear();
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    State& operator[](std::size_t i) const { return *entries_[i]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<State*> entries_ = reserved<State*>(1024);
};

struct ColliderState {
    explicit ColliderState(Collider& collider) : owner(collider) {}

    bool isSolid() const { return !trigger; }
    bool isOnFreeBody() const;
    bool ignores(const ColliderState& other) const {
        return std::find(ignored.begin(), ignored.end(), &other) != ignored.end();
    }
    /// Whether the two are no further apart than `distance`.
    bool isWithin(const ColliderState& other, float distance) const;

    Collider& owner;
    BodyState* body = nullptr;
    bool trigger = false;
    bool mobile = false;  ///< It can move, or has.

    Shape shape;
    bool shapeIsStale = true;
    Vec3 scale{1};
    btTransform place = btTransform::getIdentity();
    btTransform placeInBody = btTransform::getIdentity();
    Bounds bounds;
    btDbvtNode* leaf = nullptr;  ///< Null while it is out of the world.

    std::vector<ColliderState*> ignored = reserved<ColliderState*>(2);
    std::vector<ColliderState*> touching = reserved<ColliderState*>(16);  ///< The other sides of its trigger pairs.

    /// Its stand-in among the simulated bodies, unless it is part of a free one.
    std::optional<btRigidBody> prop;
    btTransform placeBeforeStep = btTransform::getIdentity();
    std::uint64_t movedForStep = 0, neededInStep = 0;

    int changedSlot = -1, movedSlot = -1, simulationSlot = -1;
};

struct BodyState {
    explicit BodyState(RigidBody& body);

    bool isFree() const { return owner.isRunning() && !owner.isKinematic(); }
    bool isAwake() const { return awakeSlot >= 0; }
    /// Where its object is, going by the simulation.
    btTransform objectPlace() const {
        return rigid.getWorldTransform() * btTransform(btMatrix3x3::getIdentity(), -center);
    }
    void putObjectAt(const btTransform& place);
    /// Makes one form of its solid colliders, and works out its centre of mass and inertia.
    void rebuild();

    RigidBody& owner;
    std::vector<ColliderState*> colliders = reserved<ColliderState*>(8);
    std::vector<JointState*> joints;

    btSphereShape speck{0.01f};  ///< The form of a body without solid colliders.
    std::unique_ptr<btCompoundShape> form;
    btRigidBody rigid;
    btVector3 center{0, 0, 0};  ///< Of mass, from the object's position along its axes.
    bool formIsStale = true;
    bool placed = false;
    bool usesGravity = true, startsAsleep = false;

    Pose seenLocalPose;
    btTransform seenPlace = btTransform::getIdentity();
    Vec3 stepStart{0};
    int depth = 0;  ///< How many parents its object has.
    float secondsAwake = 0;
    std::uint64_t carriedInUpdate = 0, neededInStep = 0;

    int changedSlot = -1, awakeSlot = -1, simulationSlot = -1;
};

struct JointState {
    /// Fixes the joint's frames in both bodies, from where they stand now.
    void bind(BodyState& own, BodyState* other);
    std::unique_ptr<btTypedConstraint> makeConstraint() const;
    BodyState* partnerOf(const BodyState& one) const { return body == &one ? otherBody : body; }

    Object object, other;
    Vec3 anchor, axis;
    bool isHinge = true;
    std::optional<Vec2> hingeLimits;
    float swing = 0, twist = 0;

    BodyState *body = nullptr, *otherBody = nullptr;
    bool framed = false;
    btTransform frame = btTransform::getIdentity(), otherFrame = btTransform::getIdentity();
    std::unique_ptr<btTypedConstraint> constraint;  ///< While its bodies are being simulated.

    int changedSlot = -1;
};

inline bool ColliderState::isOnFreeBody() const { return body && body->isFree(); }
inline bool isOlder(const ColliderState* a, const ColliderState* b) { return a->owner.serial() < b->owner.serial(); }

}  // namespace engine
