#pragma once

#include "engine/core/reserved.h"
#include "engine/physics/collider_tree.h"

namespace engine {

class Behaviour;

/// Keeps track of which colliders overlap trigger volumes, and tells their objects.
/// Only colliders that have moved are looked at, and only pairs that somebody listens to get stay events.
class TriggerPairs {
public:
    TriggerPairs(const ColliderTree& solids, const ColliderTree& volumes) : solids_(solids), volumes_(volumes) {}

    void noteMoved(ColliderState& collider) { moved_.add(collider); }
    /// Ends the collider's pairs without a leave event.
    void forget(ColliderState& collider);
    /// Looks for new pairs at once. A fast body calls this along its way, so that it skips no volume.
    void findEntries(ColliderState& collider);
    /// Leave events, then enter events, then stay events; each kind in the order in which the colliders were made.
    void sendEvents();

private:
    struct Pair {
        Pair(ColliderState* a, ColliderState* b) : older(isOlder(a, b) ? a : b), newer(isOlder(a, b) ? b : a) {}
        bool operator==(const Pair&) const = default;
        bool operator<(const Pair& other) const {
            return older != other.older ? isOlder(older, other.older) : isOlder(newer, other.newer);
        }
        bool holds() const;

        ColliderState *older, *newer;
    };

    /// A behaviour that is told of a pair in every step, until it turns out not to listen.
    struct Stay {
        Pair pair;
        Behaviour* told;
        Collider* other;
    };

    void findExits(ColliderState& collider);
    void beginStay(const Pair& pair);
    void sendStayEvents();

    const ColliderTree &solids_, &volumes_;
    StateList<ColliderState, &ColliderState::movedSlot> moved_;
    std::vector<Pair> entered_ = reserved<Pair>();
    std::vector<Pair> left_ = reserved<Pair>();
    std::vector<Pair> sending_ = reserved<Pair>();
    std::vector<Stay> stays_ = reserved<Stay>();
    std::vector<Stay> sendingStays_ = reserved<Stay>();
    std::vector<ColliderState*> nearby_ = reserved<ColliderState*>();
};

}  // namespace engine
