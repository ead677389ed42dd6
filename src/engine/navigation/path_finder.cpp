/*
 * Finds a way between two points of a mesh in two stages. search runs A* from polygon to polygon
 * and leaves cameFrom links, which find follows backwards to get the corridor; listPortals then
 * lists the edges to cross, and pullTight draws a taut line through them. If the goal is cut off,
 * nearestReached picks a new end among the polygons marked by that same search, so it has to run
 * before the next one.
 */
#include "engine/navigation/path_finder.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

void PathFinder::find(const NavMesh& mesh, NavMesh::Spot start, Vec3 goal, std::span<const int> closed, NavPath& path) {
    path.corners.clear();
    path.corridor.clear();
    NavMesh::Spot end = mesh.nearest(goal, closed);
    path.reachesGoal = start && end && search(mesh, start, end, closed);
    if (!start || !end) return;
    if (!path.reachesGoal) end = nearestReached(mesh, goal);

    for (int polygon = end.polygon; polygon != NavMesh::none; polygon = visitOf(polygon).cameFrom)
        path.corridor.push_back(polygon);
    std::reverse(path.corridor.begin(), path.corridor.end());
    listPortals(mesh, path.corridor, end.point);
    pullTight(start.point, path.corners);
}

bool PathFinder::search(const NavMesh& mesh, NavMesh::Spot start, NavMesh::Spot end, std::span<const int> closed) {
    visits_.resize(mesh.polygons.size());
    // A new number makes the marks of earlier searches stale without clearing them. The start has
    // no cameFrom, which ends the trail that find follows.
    visitOf(start.polygon) = {++search_, false, NavMesh::none, 0, start.point};
    open_.assign(1, {0.0f, start.polygon});
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), std::greater<>());
        int index = open_.back().second;
        open_.pop_back();
        // Tested when taken out, not when found, so a cheaper way into the goal's polygon can
        // still replace the first.
        if (index == end.polygon) return true;
        Visit& here = visitOf(index);
        // A polygon is queued again when a better way in turns up; this drops the leftover
        // entries.
        if (std::exchange(here.done, true)) continue;

        const NavMesh::Polygon& polygon = mesh.polygon(index);
        for (int edge = 0; edge < polygon.cornerCount; ++edge) {
            int next = polygon.neighbour(edge);
            if (next == NavMesh::none || (!closed.empty() && closed[std::size_t(next)])) continue;
            // Costs run from entry point to entry point, so they approximate the length of the
            // tightened path.
            Vec3 entry = nearestOnSegment(polygon.corner(edge), polygon.corner(edge + 1), here.entry);
            float cost = here.cost + glm::distance(here.entry, entry), toGo = glm::distance(entry, end.point);
            Visit& there = visitOf(next);
            // Counts the distance still to go, because two ways in may enter at different points:
            // 5 so far with 4 to go loses to 6 with 2.
            if (there.search == search_ &&
                (there.done || there.cost + glm::distance(there.entry, end.point) <= cost + toGo))
                continue;
            there = {search_, false, index, cost, entry};
            open_.emplace_back(cost + toGo, next);
            std::push_heap(open_.begin(), open_.end(), std::greater<>());
        }
    }
    return false;
}

NavMesh::Spot PathFinder::nearestReached(const NavMesh& mesh, Vec3 goal) const {
    NavMesh::Spot best;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < visits_.size(); ++i) {
        const Bounds& box = mesh.polygons[i].bounds;
        if (visits_[i].search != search_ || remoteness(glm::clamp(goal, box.min, box.max), goal) >= least) continue;
        Vec3 point = mesh.nearestPointOn(int(i), goal);
        if (float away = remoteness(point, goal); away < least) least = away, best = {int(i), point};
    }
    return best;
}

void PathFinder::listPortals(const NavMesh& mesh, const std::vector<int>& corridor, Vec3 end) {
    portals_.clear();
    for (std::size_t i = 0; i + 1 < corridor.size(); ++i) {
        const NavMesh::Polygon& polygon = mesh.polygon(corridor[i]);
        // The search below ends because neighbours in the corridor share an edge: search moves
        // across edges alone.
        int edge = 0;
        while (polygon.neighbour(edge) != corridor[i + 1]) ++edge;
        // With clockwise corners, an edge's first corner is on the left of a walker who leaves
        // across it.
        portals_.push_back({polygon.corner(edge), polygon.corner(edge + 1)});
    }
    // A portal without width closes the funnel on the end point.
    portals_.push_back({end, end});
}

// Left and right bound the directions open from the apex, and portals narrow them. Where one side
// crosses the other, the crossed side becomes a corner and the new apex. In (x, z), from (0, 0)
// through a portal from (-1, 2) to (1, 2) towards (-5, 3), the end falls left of the left side, so
// the path turns at (-1, 2).
void PathFinder::pullTight(Vec3 start, std::vector<Vec3>& corners) const {
    Vec3 apex = start, left = start, right = start;
    std::size_t leftAt = 0, rightAt = 0;
    auto isApex = [&](Vec3 point) { return levelDistance(point, apex) < 1e-4f; };
    auto turnAt = [&](Vec3 corner, std::size_t portal) {
        corners.push_back(corner);
        apex = left = right = corner;
        return leftAt = rightAt = portal;
    };
    for (std::size_t i = 0; i < portals_.size(); ++i) {
        const Portal& portal = portals_[i];
        // A portal that the apex lies on narrows nothing.
        if (isApex(left) && isApex(right) && isApex(nearestOnSegment(portal.left, portal.right, apex))) continue;
        if (rightOf(apex, right, portal.right) <= 0) {
            if (!isApex(right) && !isApex(left) && rightOf(apex, left, portal.right) < 0) {
                // Goes back to the portal of that corner, as those after it were judged from the
                // old apex.
                i = turnAt(left, leftAt);
                continue;
            }
            right = portal.right, rightAt = i;
        }
        if (rightOf(apex, left, portal.left) >= 0) {
            if (!isApex(left) && !isApex(right) && rightOf(apex, right, portal.left) > 0) {
                i = turnAt(right, rightAt);
                continue;
            }
            left = portal.left, leftAt = i;
        }
    }
    if (corners.empty() || corners.back() != portals_.back().left) corners.push_back(portals_.back().left);
}

}  // namespace engine
