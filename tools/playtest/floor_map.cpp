/*
 * Builds the walking grid lazily and searches it for ways. refresh() compares the colliders with
 * those of the last pass and marks the columns around each change as unknown; nodesAt() feels such
 * a column out again with rays when a search next touches it. findWay() runs an A* search over
 * these nodes, and isOpenBetween() tests straight lines on the same grid. refresh() has to come
 * before any search, and must not run during one, because a search holds pointers into the
 * columns.
 */
#include "playtest/floor_map.h"

#include <queue>

#include "engine/core/boxes.h"
#include "engine/core/grid.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigid_body.h"
#include "game/house/openables.h"
#include "game/player/crouch.h"
#include "playtest/session.h"

namespace playtest {
namespace {

// With a spacing of 0.5 this covers 32 to each side of the origin, in 129 by 129 columns.
constexpr int reach = 64;  // Places from the origin, each way.
constexpr int across = 2 * reach + 1;
constexpr float top = 17, bottom = -6.6f;
constexpr float radius = 0.56f, stepHeight = 0.45f, longestStep = 0.55f;

int indexOf(float coordinate) { return int(std::lround(coordinate / FloorMap::spacing)); }

/// Loose things are pushed aside and the living move on: neither shapes the map.
bool isScenery(const Collider& collider) {
    if (const RigidBody* body = collider.body(); body && !body->isKinematic()) return false;
    for (Object holder = collider.object(); holder; holder = holder.parent())
        if (holder == player() || holder.get<NavAgent>()) return false;
    return true;
}

// Counts the places that hold a point slightly above the feet, so a place that begins at floor
// level is not missed. Overlapping places count separately.
long countIn(std::span<const Bounds> places, Vec3 feet) {
    return std::count_if(places.begin(), places.end(),
                         [&](const Bounds& place) { return place.contains(feet + 0.2f * axis::up); });
}

}  // namespace

FloorMap& floorMap() {
    static FloorMap map;
    return map;
}

bool isDoorToOpen(Object object) {
    using namespace game::kinds;
    const auto* door = object.get<game::Openable>();
    if (!door || (&door->kind() != &innerDoor && &door->kind() != &atticDoor && &door->kind() != &smallDoor))
        return false;
    // Those that the Open button opens. One that locks itself as it shuts is no way through once it has begun to.
    const auto opensOnPress = [](std::string_view tag) { return tag == "innerdoorClosed" || tag == "smalldoorClosed"; };
    if (door->DoorMoving) return door->DoorOpen || opensOnPress(door->kind().closedTag);
    // A leaf at rest goes by the tag it bears now. With another tag it is plain scenery, and
    // fits() treats it as a wall where it stands.
    return opensOnPress(object.tag());
}

void FloorMap::refresh() {
    if (std::exchange(game_, session().gamesStarted()) != game_) {
        // The columns get their size only here, and nodesAt() indexes them without checking it.
        columns_.assign(across * across, {});
        seen_.clear();
    }
    ++refreshes_;
    for (const auto* kind :
         {&typeid(BoxCollider), &typeid(SphereCollider), &typeid(CapsuleCollider), &typeid(MeshCollider)}) {
        for (const Component* component : activeComponents(*kind)) {
            const auto& collider = static_cast<const Collider&>(*component);
            if (!collider.isRunning() || collider.isTrigger() || !isScenery(collider)) continue;
            Seen now{collider.bounds(), isDoorToOpen(collider.object()), refreshes_};
            auto [entry, isNew] = seen_.try_emplace(collider.serial(), now);
            // The entry is replaced even if nothing has changed, because its refresh number shows
            // the sweep below that the collider is still there.
            Seen before = std::exchange(entry->second, now);
            if (!isNew && before.bounds.min == now.bounds.min && before.bounds.max == now.bounds.max &&
                before.isDoor == now.isDoor)
                continue;
            // Both regions have to be felt again: the old one may have become free, the new one
            // blocked.
            forget(before.bounds);
            forget(now.bounds);
        }
    }
    // Colliders that this pass did not meet were removed or switched off, so the room they took up
    // is forgotten along with them.
    std::erase_if(seen_, [this](const auto& entry) {
        if (entry.second.refresh != refreshes_) forget(entry.second.bounds);
        return entry.second.refresh != refreshes_;
    });
}

void FloorMap::forget(const Bounds& region) {
    // A capsule whose middle is up to its radius away still touches the region, so those columns
    // are affected too.
    Bounds wide = grown(region, radius);
    for (int z = std::max(indexOf(wide.min.z), -reach); z <= std::min(indexOf(wide.max.z), reach); ++z)
        for (int x = std::max(indexOf(wide.min.x), -reach); x <= std::min(indexOf(wide.max.x), reach); ++x)
            columns_[gridIndex(x + reach, z + reach, across)].known = false;
}

bool FloorMap::fits(Place& place, float height) {
    constexpr float lift = 0.22f, headroom = 0.06f;
    // The capsule starts at lift above the feet, clear of the floor, and ends at headroom above
    // the head. For a height of 1.8 it reaches from 0.22 to 1.86: middle 1.04, length 1.64.
    overlapCapsule(place.feet + axis::up * (lift + height + headroom) / 2.0f, radius, height + headroom - lift,
                   overlapping_);
    place.door = {};
    for (const Collider* collider : overlapping_) {
        // What ends no higher than a step above the feet can be walked onto and does not block.
        if (collider->bounds().max.y <= place.feet.y + stepHeight || !isScenery(*collider)) continue;
        if (!isDoorToOpen(collider->object())) return false;
        place.door = collider->object();
    }
    return true;
}

std::span<FloorMap::Node> FloorMap::nodesAt(int x, int z) {
    if (std::abs(x) > reach || std::abs(z) > reach) return {};
    Column& column = columns_[gridIndex(x + reach, z + reach, across)];
    // Once known, a column's nodes stay where they are in memory until it is forgotten and felt
    // again.
    if (std::exchange(column.known, true)) return column.nodes;

    column.nodes.clear();
    // A hair off the grid, so as not to run down the seams between boxes.
    Vec3 from{float(x) * spacing + 0.003f, top, float(z) * spacing + 0.003f};
    // Each hit restarts the ray just beneath it, so one column finds the floors of all storeys
    // from the top down.
    while (auto hit = raycast(from, axis::down, from.y - bottom, ~0)) {
        from.y = hit->point.y - 0.005f;
        // Surfaces steeper than about 49 degrees are no floor.
        if (hit->normal.y < 0.65f || !isScenery(*hit->collider)) continue;
        // After a place kept at 3.0, a surface at 2.4 is dropped and one at 1.9 is tried.
        if (!column.nodes.empty() && column.nodes.back().feet.y - hit->point.y < 1) continue;
        Node node{{hit->point}};
        // Standing is tried first; only if that fails does the crouched height decide whether the
        // place is kept, as a low one.
        node.low = !fits(node, game::playerCrawl::standing.height);
        if (!node.low || fits(node, game::playerCrawl::crouched.height)) column.nodes.push_back(node);
    }
    return column.nodes;
}

FloorMap::Node* FloorMap::nodeAt(int x, int z, float height) {
    // The height band ties neighbours together along stairs but not across storeys. If two nodes
    // lie within it, the upper one is taken.
    for (Node& node : nodesAt(x, z))
        if (std::abs(node.feet.y - height) <= longestStep) return &node;
    return nullptr;
}

FloorMap::Node* FloorMap::nodeNearest(Vec3 point) {
    Node* nearest = nullptr;
    float least = 1e9f;
    for (int z = indexOf(point.z) - 4; z <= indexOf(point.z) + 4; ++z) {
        for (int x = indexOf(point.x) - 4; x <= indexOf(point.x) + 4; ++x) {
            for (Node& node : nodesAt(x, z)) {
                float away = glm::distance(node.feet, point);
                if (away >= least || node.feet.y > point.y + 1 || node.feet.y < point.y - 2.5f) continue;
                // The line runs one unit above both points, so a place behind a wall is not taken
                // for the player's own. Loose things and the living do not count.
                auto between = linecast(point + axis::up, node.feet + axis::up);
                if (!between || !isScenery(*between->collider)) least = away, nearest = &node;
            }
        }
    }
    return nearest;
}

/// Beside a wall or a drop.
bool FloorMap::isAtBrink(int x, int z, float height) {
    return !nodeAt(x - 1, z, height) || !nodeAt(x + 1, z, height) || !nodeAt(x, z - 1, height) ||
           !nodeAt(x, z + 1, height);
}

std::vector<FloorMap::Place> FloorMap::findWay(Vec3 from, Vec3 near, float range, const Goal& isGoal,
                                               std::span<const Bounds> shunned) {
    placesSearched_ = 0;
    Node* start = nodeNearest(from);
    if (!start) return {};
    struct Entry {
        float estimate;
        Node* node;
        // Turned round, because priority_queue hands out its greatest entry and the least estimate
        // is wanted.
        bool operator<(const Entry& other) const { return estimate > other.estimate; }
    };
    std::priority_queue<Entry> open;
    auto offer = [&](Node& node, const Node* cameFrom, float cost) {
        // The search number marks these values as belonging to this search, so older ones need no
        // clearing.
        node.search = searches_, node.done = false, node.cost = cost, node.cameFrom = cameFrom;
        // Toil is at least 1, so the straight distance less the range never exceeds the cost still
        // to come. That makes the first goal taken from the queue the cheapest.
        open.push({cost + std::max(glm::distance(node.feet, near) - range, 0.0f), &node});
    };
    ++searches_;
    for (offer(*start, nullptr, 0); !open.empty();) {
        Node& here = *open.top().node;
        open.pop();
        // A node is queued again whenever a cheaper way to it turns up; its later entries are
        // dropped here.
        if (std::exchange(here.done, true)) continue;
        ++placesSearched_;
        if (glm::distance(here.feet, near) <= range && !here.door && isGoal(here)) {
            std::vector<Place> way;
            for (const Node* node = &here; node; node = node->cameFrom) way.push_back(*node);
            return {way.rbegin(), way.rend()};
        }

        const int x = indexOf(here.feet.x), z = indexOf(here.feet.z);
        // The price per unit of length for leaving this place. A door beside a wall gives 1 + 8 +
        // 1 = 10, so a straight step of 0.5 costs 5. Each shunned place adds 30: it is avoided,
        // but not forbidden.
        float toil = (here.low ? 5.0f : 1.0f) + (here.door ? 8.0f : 0.0f) +
                     (isAtBrink(x, z, here.feet.y) ? 1.0f : 0.0f) + 30 * float(countIn(shunned, here.feet));
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                Node* next = nodeAt(x + dx, z + dz, here.feet.y);
                if (!next || (next->search == searches_ && next->done)) continue;
                // A diagonal step needs both places beside it, or the capsule would cut a corner.
                if (dx && dz && !(nodeAt(x + dx, z, here.feet.y) && nodeAt(x, z + dz, here.feet.y))) continue;
                float cost = here.cost + toil * glm::distance(here.feet, next->feet);
                if (next->search != searches_ || cost < next->cost) offer(*next, &here, cost);
            }
        }
    }
    return {};
}

bool FloorMap::isOpenBetween(Vec3 from, Vec3 to, std::span<const Bounds> shunned) {
    // Samples lie at most 0.25 apart, and the two ends are left out: a line of length 2 is tested
    // at 7 points. Places at a brink fail too, so a straight line keeps its distance from walls
    // and drops.
    const float count = std::ceil(glm::distance(from, to) / (spacing / 2));
    for (float i = 1; i < count; ++i) {
        Vec3 point = glm::mix(from, to, i / count);
        int x = indexOf(point.x), z = indexOf(point.z);
        const Node* node = nodeAt(x, z, point.y);
        if (!node || node->low || node->door || isAtBrink(x, z, node->feet.y) || countIn(shunned, node->feet))
            return false;
    }
    return true;
}

}  // namespace playtest
