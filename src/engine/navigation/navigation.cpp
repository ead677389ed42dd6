/*
 * Keeps a scene's mesh, closes the polygons under carving obstacles, and steps the agents. After a
 * NavSurface registers itself, fetchMesh loads or bakes its mesh, findCuts records which polygons
 * lie under which obstacle, and carve turns that into two lists of closed polygons, one for agents
 * without keys and one for those with them. A change of carving merely sets a flag, which
 * stepAgents settles before the agents move.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Whether the segment enters the box from outside.
bool enters(const Bounds& box, Vec3 from, Vec3 to) {
    // A start inside does not count, so an agent that an obstacle has closed over can still walk
    // out.
    if (box.contains(from)) return false;
    float enter = 0, leave = 1;
    for (int i = 0; i < 3; ++i) {
        float along = to[i] - from[i];
        if (std::abs(along) < 1e-9f) along = 1e-9f;
        // The shares of the segment at which it crosses the two faces. From x 0 to 8, a box from 2
        // to 4 is entered at 0.25 and left at 0.5; from 0 to 1 it would be entered at 2, past the
        // end, so the answer is no.
        float a = (box.min[i] - from[i]) / along, b = (box.max[i] - from[i]) / along;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

/// Whether a walker that stands at the end of a path stands where the goal is.
bool isWithinReach(Vec3 end, Vec3 goal, const WalkerSize& walker) {
    return levelDistance(end, goal) <= walker.radius && std::abs(goal.y - end.y) <= walker.height;
}

}  // namespace

Navigation& navigation() { return world().system<Navigation>(); }

void NavSurface::onCreate() { navigation().use(*this); }

void NavObstacle::setCarving(bool carve) {
    // An obstacle that is not running needs no note here, since add and remove raise the flag for
    // it.
    if (std::exchange(carving_, carve) != carve && isRunning()) navigation().noteCarvingChanged();
}
void NavObstacle::onEnable() { navigation().add(*this); }
void NavObstacle::onDisable() { navigation().remove(*this); }

void Navigation::add(NavAgent& agent) {
    // Keeps agents_ sorted by serial, so the stepping order does not depend on when agents were
    // switched on.
    auto isOlder = [](const NavAgent* a, const NavAgent* b) { return a->serial() < b->serial(); };
    agents_.insert(std::upper_bound(agents_.begin(), agents_.end(), &agent, isOlder), &agent);
}

void Navigation::remove(NavAgent& agent) { std::erase(agents_, &agent); }

void Navigation::add(NavObstacle& obstacle) {
    obstacles_.push_back(&obstacle);
    carvingIsStale_ |= obstacle.isCarving();
}

void Navigation::remove(NavObstacle& obstacle) {
    std::erase(obstacles_, &obstacle);
    carvingIsStale_ |= obstacle.isCarving();
}

void Navigation::fetchMesh() {
    // Emptied as it is read, so one call of use leads to one fetch.
    const auto* surface = std::exchange(awaited_, {}).get<NavSurface>();
    if (!surface) return;
    walker_ = surface->walker();
    std::string name = "navigation/" + surface->name();
    if (AssetSource<BlobData>::current) {
        mesh_ = NavMesh::fromBytes(Blob::declare(name, [] { return BlobData(); }).data());
    } else if (navigationBaker) {
        mesh_ = navigationBaker(gatherNavGeometry(walker_));
        Blob::declare(name, [bytes = mesh_.toBytes()] { return bytes; });
    }
    if (mesh_.polygons.empty()) logWarning("There is no navigation mesh \"{}\": agents will walk straight", name);
    findCuts();
}

void Navigation::findCuts() {
    cuts_.clear();
    std::vector<Vec3> centers;
    // One point decides for a whole polygon, which relies on the bake having cut the polygons
    // along the footprints.
    for (std::size_t i = 0; i < mesh_.polygons.size(); ++i)
        centers.push_back(mesh_.nearestPointOn(int(i), mesh_.polygons[i].center()));

    for (Object root : world().roots()) {
        root.forEachInTree([&](Object object) {
            for (const auto& component : object.components()) {
                auto* obstacle = dynamic_cast<const NavObstacle*>(component.get());
                if (!obstacle) continue;
                Footprint footprint(*obstacle, walker_);
                // Listed whether or not it runs or carves now, so carve can switch it later
                // without a new search.
                cuts_.push_back({object, obstacle, {}});
                for (std::size_t i = 0; i < centers.size(); ++i)
                    if (footprint.contains(centers[i])) cuts_.back().polygons.push_back(int(i));
            }
        });
    }
    carve();
}

void Navigation::carve() {
    // Starts from nothing, so a polygon under two carving obstacles stays closed until neither
    // carves.
    for (auto& closed : closed_) closed.assign(mesh_.polygons.size(), 0);
    for (const Cut& cut : cuts_) {
        if (!cut.holder || !cut.obstacle->isRunning() || !cut.obstacle->isCarving()) continue;
        for (int polygon : cut.polygons) {
            closed_[false][std::size_t(polygon)] = 1;
            // One obstacle that does not yield is enough to close the polygon to agents with keys,
            // even if another over it yields.
            closed_[true][std::size_t(polygon)] |= !cut.obstacle->yieldsToKeys;
        }
    }
    carvingIsStale_ = false;
    ++revision_;
}

void Navigation::sceneUnloaded() {
    mesh_ = {};
    cuts_.clear();
    // With the mesh and cuts gone, this empties the closed lists and raises the revision.
    carve();
}

void Navigation::stepAgents() {
    fetchMesh();
    if (carvingIsStale_) carve();
    for (NavAgent* agent : agents_) agent->step();
}

void Navigation::findPath(NavMesh::Spot start, Vec3 goal, NavPath& path, bool withKeys) {
    bool carvedIn = isCarved(start, withKeys);
    // If no open polygon is left, start becomes empty and the path gets no corners.
    if (carvedIn) start = mesh_.nearest(start.point, closed_[withKeys]);
    finder_.find(mesh_, start, goal, closed_[withKeys], path);
    // The point of the mesh nearest to a goal off it, such as one across a gap, is only as near as the walker gets.
    if (path.reachesGoal) path.reachesGoal = isWithinReach(path.corners.back(), goal, walker_);
    // The search began at the open spot, so the walker has to go there first.
    if (carvedIn && start) path.corners.insert(path.corners.begin(), start.point);
}

bool Navigation::isBarred(Vec3 from, Vec3 to) const {
    return std::any_of(obstacles_.begin(), obstacles_.end(), [&](const NavObstacle* obstacle) {
        if (!obstacle->stopsAgents()) return false;
        const Pose& pose = obstacle->object().pose();
        // A rough reach around the object's position, with the size taken whole rather than
        // halved; it spares distant obstacles the exact test.
        float reach = glm::length((glm::abs(obstacle->center()) + obstacle->size()) * pose.scale);
        if (glm::distance(pose.position, from) > reach + walker_.height + glm::distance(from, to)) return false;
        // Uses a thin radius instead of the walker's own, so feet may come almost up to the box.
        Footprint body(obstacle->box(), pose, {.radius = 0.05f, .height = walker_.height});
        return enters(body.area, body.frame.unapply(from), body.frame.unapply(to));
    });
}

}  // namespace engine
