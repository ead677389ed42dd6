#pragma once

#include <map>
#include <span>
#include <vector>

#include "playtest/playtest.h"

namespace engine {
class Collider;
}

namespace playtest {

/// Where the player's capsule fits, as a grid of places on every storey. It is felt out with rays as it is needed, and
/// felt again wherever a collider has changed, so it knows of open leaves, moved shelves and laid planks.
class FloorMap {
public:
    static constexpr float spacing = 0.5f;

    struct Place {
        Vec3 feet;
        bool low = false;  ///< Only for a crouched player.
        Object door;       ///< A shut door that is in the way here.
    };
    using Goal = std::function<bool(const Place&)>;

    /// Takes note of what has changed in the house.
    void refresh();
    /// The cheapest way from `from` to a place that `isGoal`, all of which lie within `range` of `near`.
    /// It is empty if there is none.
    std::vector<Place> findWay(Vec3 from, Vec3 near, float range, const Goal& isGoal, std::span<const Bounds> shunned);
    /// Whether the last search came to an end within a few paces.
    bool wasHemmedIn() const { return placesSearched_ < 60; }
    /// Whether every place along the line is free, high enough to stand in and not shunned.
    bool isOpenBetween(Vec3 from, Vec3 to, std::span<const Bounds> shunned);

private:
    struct Node : Place {
        int search = 0;
        bool done = false;
        float cost = 0;
        const Node* cameFrom = nullptr;
    };
    struct Column {
        bool known = false;
        std::vector<Node> nodes;
    };
    struct Seen {
        Bounds bounds;
        bool isDoor;
        int refresh;
    };

    std::span<Node> nodesAt(int x, int z);
    Node* nodeAt(int x, int z, float height);
    Node* nodeNearest(Vec3 point);
    bool isAtBrink(int x, int z, float height);
    bool fits(Place& place, float height);
    void forget(const Bounds& region);

    int game_ = 0, refreshes_ = 0, searches_ = 0, placesSearched_ = 0;
    std::vector<Column> columns_;
    std::map<std::uint64_t, Seen> seen_;
    std::vector<Collider*> overlapping_;
};

FloorMap& floorMap();

/// A room door that is shut but not locked, or on its way to being open or shut but not locked.
bool isDoorToOpen(Object object);

}  // namespace playtest
