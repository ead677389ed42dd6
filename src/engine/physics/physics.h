#pragma once

#include "engine/core/reserved.h"
#include "engine/physics/raycast.h"
#include "engine/physics/simulation.h"
#include "engine/physics/trigger_pairs.h"
#include "engine/scene/system.h"

namespace engine {

/// The physics system. Components only report that they have changed; `update` catches up with them before anything
/// is asked or simulated.
class Physics : public System {
public:
    void noteChanged(ColliderState& collider) { changedColliders_.add(collider); }
    void noteChanged(BodyState& body) { changedBodies_.add(body); }
    void noteChanged(JointState& joint) { changedJoints_.add(joint); }
    /// The body has come, gone, or changed between free and kinematic.
    void noteKindChanged(BodyState& body);
    void remove(ColliderState& collider);
    void remove(BodyState& body);
    void remove(JointState& joint);

    void update();
    void wake(BodyState& body);
    void putToSleep(BodyState& body);
    /// Makes the simulation find the body's contacts afresh.
    void dropContacts(BodyState& body) { simulation_.remove(body); }

    /// Up to date.
    const ColliderTree& solids() {
        update();
        return solids_;
    }
    /// `direction` has unit length. Only colliders that `accepts` count.
    std::optional<RayHit> castRay(Vec3 origin, Vec3 direction, float length,
                                  const std::function<bool(const ColliderState&)>& accepts);

    void stepBodies() override;
    void sendTriggerEvents() override;

    Vec3 gravity{0, -9.81f, 0};

private:
    void follow(BodyState& body);
    void follow(ColliderState& collider);
    void reshape(ColliderState& collider, BodyState* body, Vec3 scale);
    void attach(JointState& joint);
    void leaveBody(ColliderState& collider);
    void markFormStale(BodyState& body);
    void wakeSleepersTouching(const ColliderState& collider);
    ColliderTree& treeOf(const ColliderState& collider) { return collider.trigger ? volumes_ : solids_; }

    void gatherActors();
    int partsForStep() const;
    void holdBackAtWalls(BodyState& body);
    void moveObjects();

    ColliderTree solids_, volumes_;
    TriggerPairs pairs_{solids_, volumes_};
    Simulation simulation_;

    StateList<ColliderState, &ColliderState::changedSlot> changedColliders_;
    StateList<BodyState, &BodyState::changedSlot> changedBodies_;
    StateList<JointState, &JointState::changedSlot> changedJoints_;
    StateList<BodyState, &BodyState::awakeSlot> awake_;
    std::uint64_t step_ = 1, updates_ = 1;

    std::vector<BodyState*> moving_ = reserved<BodyState*>();
    std::vector<ColliderState*> nearby_ = reserved<ColliderState*>();
    std::vector<ColliderTree::Crossing> crossings_ = reserved<ColliderTree::Crossing>();
};

Physics& physics();

/// Where a ray (`direction` of unit length) meets one collider from outside.
std::optional<RayHit> castRayAt(const ColliderState& collider, Vec3 origin, Vec3 direction, float length);

}  // namespace engine
