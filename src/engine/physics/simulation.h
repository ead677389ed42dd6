#pragma once

#include "engine/physics/states.h"

namespace engine {

/// The Bullet world. It holds only the bodies that are awake and what is within their reach, so the size of the level
/// and the number of sleepers do not enter into the cost of a step.
class Simulation {
public:
    Simulation();
    ~Simulation();

    /// With its joints. Adding what is there already does nothing.
    void add(BodyState& body);
    void add(ColliderState& collider);
    /// Removes all whose `neededInStep` is another.
    void removeUnneeded(std::uint64_t step);

    void remove(BodyState& body);
    void remove(ColliderState& collider);
    void remove(JointState& joint);

    /// Simulates part `index` of the `parts` of a step.
    void advance(std::uint64_t step, int index, int parts, Vec3 gravity);

    const auto& bodies() const { return bodies_; }

private:
    struct Dynamics;

    std::unique_ptr<Dynamics> dynamics_;
    StateList<BodyState, &BodyState::simulationSlot> bodies_;
    StateList<ColliderState, &ColliderState::simulationSlot> props_;
};

}  // namespace engine
