/*
 * Walks an object along a path over the navigation mesh, one physics step at a time. Each step
 * first makes sure of the footing, then plans if the goal, the mesh or the footing has changed,
 * then sets the pace, turns, and either walks or waits behind an obstacle. AgentRoute carries the
 * state between steps: `feet` is the agent's spot on the mesh, and the object is placed baseOffset
 * above it. With an empty mesh the same steps run along a straight line.
 */
#include "engine/navigation/nav_agent.h"

#include <optional>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/step_smoothing.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// The mesh only approximates the height of a stair; the fixed colliders know it.
float groundUnder(Vec3 onMesh) {
    // The ray starts 0.6 above the mesh point and ends 0.6 below it. If it hits nothing, the mesh
    // height stands.
    constexpr float tolerance = 0.6f;
    auto ground = physics().castRay(onMesh + axis::up * tolerance, axis::down, 2 * tolerance,
                                    [](const ColliderState& collider) { return !collider.mobile; });
    return ground ? ground->point.y : onMesh.y;
}

}  // namespace

struct AgentRoute {
    std::optional<Vec3> destination;
    // Empty means that the path must be planned anew, whatever the goal.
    std::optional<Vec3> plannedFor;
    std::uint64_t plannedRevision = 0;
    NavPath path;
    // Index of the first corner not yet reached; the path still to go runs from `feet` through it.
    std::size_t nextCorner = 0;

    std::optional<Vec3> leftAt;  ///< Where the agent last put its object.
    NavMesh::Spot feet;
    float pace = 0;
};

NavAgent::NavAgent() : route_(std::make_unique<AgentRoute>()) {
    route_->path.corners.reserve(64);
    route_->path.corridor.reserve(256);
}

NavAgent::~NavAgent() = default;

void NavAgent::setDestination(Vec3 point) { route_->destination = point; }
Vec3 NavAgent::destination() const { return route_->destination.value_or(object().position()); }

void NavAgent::clearDestination() {
    route_->destination = route_->plannedFor = std::nullopt;
    route_->pace = 0;
    velocity_ = Vec3(0);
}

void NavAgent::onEnable() {
    clearDestination();
    // The object may have been moved while the agent was off, so the first step has to find its
    // footing again.
    route_->leftAt.reset();
    navigation().add(*this);
}

void NavAgent::onDisable() {
    clearDestination();
    navigation().remove(*this);
}

void NavAgent::step() {
    AgentRoute& route = *route_;
    // Comes before the check for a destination, so an idle agent is put on the mesh too.
    findFooting();
    velocity_ = Vec3(0);
    if (!route.destination) return;
    plan();

    // Past this check there is a positive distance to go, which the square root below needs.
    if (isThere() || speed <= 0) {
        route.pace = 0;
        return;
    }
    float toGo = remainingDistance() - stoppingDistance;
    // The last limit is the speed from which the agent can still brake in time: with an
    // acceleration of 8 and 1 left to go, it is 4.
    route.pace = std::min({route.pace + acceleration * physicsStep, speed, std::sqrt(2 * acceleration * toGo)});
    float stride = std::min(route.pace * physicsStep, toGo);
    if (turnsBody) turnTowards(pointAhead(radius + stride));
    if (isHeld(stride)) {
        route.pace = 0;
    } else {
        walk(stride);
    }
}

void NavAgent::findFooting() {
    AgentRoute& route = *route_;
    const NavMesh& mesh = navigation().mesh();
    // A changed mesh may have fewer polygons, so the old index is checked before it is used. With
    // an empty mesh, having no spot is the valid state.
    bool onMesh = mesh.polygons.empty() ? !route.feet : route.feet && route.feet.polygon < int(mesh.polygons.size());
    if (onMesh && route.leftAt && glm::distance(*route.leftAt, object().position()) < 1e-3f) return;

    Vec3 feet = object().position() - axis::up * baseOffset;
    route.feet = mesh.nearest(feet);
    if (!route.feet) route.feet.point = feet;
    object().setPosition(route.feet.point + axis::up * baseOffset);
    // Read back from the object, so that the next step compares like with like and notices a move
    // made by something else.
    route.leftAt = object().position();
    // The old path began at the old footing.
    route.plannedFor.reset();
}

void NavAgent::plan() {
    AgentRoute& route = *route_;
    Vec3 goal = *route.destination;
    // A goal that creeps is planned for the more often the nearer it is.
    float slack = route.feet ? 0.05f * glm::distance(route.feet.point, goal) : 0;
    // With the goal 10 away, it may shift by 0.5 before a new plan; at 1 away, by 0.05. A new mesh
    // revision forces a plan in either case.
    if (route.plannedFor && route.plannedRevision == navigation().revision() &&
        glm::distance(*route.plannedFor, goal) <= slack)
        return;

    if (route.feet) {
        navigation().findPath(route.feet, goal, route.path, hasKeys);
    } else {
        // Without a mesh the path is a single corner at the height of the feet, so the agent stays
        // level.
        route.path.corners.assign(1, {goal.x, route.feet.point.y, goal.z});
        route.path.reachesGoal = true;
    }
    route.nextCorner = 0;
    route.plannedFor = goal;
    route.plannedRevision = navigation().revision();
}

float NavAgent::remainingDistance() const {
    const auto& corners = route_->path.corners;
    float distance = 0;
    Vec3 from = route_->feet.point;
    for (std::size_t i = route_->nextCorner; i < corners.size(); from = corners[i++])
        distance += levelDistance(from, corners[i]);
    return distance;
}

bool NavAgent::isThere() const { return remainingDistance() - stoppingDistance < 1e-3f; }

bool NavAgent::isAsNearAsItGets() const {
    // The path ends short of the goal and the agent has come to its end.
    return route_->destination && route_->plannedFor && !route_->path.reachesGoal && isThere();
}

// With legs of 2 and 3, a distance of 3 lies a third of the way along the second. Beyond the end
// it gives the last corner.
Vec3 NavAgent::pointAhead(float distance) const {
    const auto& corners = route_->path.corners;
    Vec3 from = route_->feet.point;
    for (std::size_t i = route_->nextCorner; i < corners.size(); from = corners[i++]) {
        float leg = levelDistance(from, corners[i]);
        if (leg > distance) return glm::mix(from, corners[i], distance / leg);
        distance -= leg;
    }
    return from;
}

/// Only an obstacle that lies across the path holds the agent: it brushes past one that stands beside it.
bool NavAgent::isHeld(float stride) const {
    // Nor does any while it is led out of a carved place: a door may have opened on top of it.
    if (navigation().isCarved(route_->feet, hasKeys)) return false;
    // Looks ahead by the radius as well as the stride, so the agent stops before its body reaches
    // the obstacle.
    return navigation().isBarred(route_->feet.point, pointAhead(radius + stride));
}

void NavAgent::walk(float stride) {
    AgentRoute& route = *route_;
    const Vec3 before = route.feet.point;
    // Must be found before the loop below moves nextCorner on. That loop passes each corner the
    // stride reaches, also one it reaches exactly.
    Vec3 point = pointAhead(stride);
    for (Vec3 from = before; route.nextCorner < route.path.corners.size();
         from = route.path.corners[route.nextCorner++])
        if ((stride -= levelDistance(from, route.path.corners[route.nextCorner])) < 0) break;

    if (route.feet) {
        // The straight line between corners may run far above or below the mesh. The last height
        // is close enough to pick the right polygon, which then gives a height for the ground ray
        // to start from.
        point.y = before.y;
        route.feet.polygon = polygonUnder(point);
        point.y = navigation().mesh().nearestPointOn(route.feet.polygon, point).y;
        point.y = groundUnder(point);
    }
    route.feet.point = point;
    velocity_ = (point - before) / physicsStep;

    Vec3 from = object().position();
    object().setPosition(point + axis::up * baseOffset);
    route.leftAt = object().position();
    noteStepMove(object(), from);
}

/// The corridor tells the storeys apart. The agent is outside it only while it is led out of a carved place.
int NavAgent::polygonUnder(Vec3 point) const {
    const NavMesh& mesh = navigation().mesh();
    const auto& corridor = route_->path.corridor;
    // Starts at the current polygon, so only those further along the path are tried. If it is not
    // in the corridor, the nearest polygon on the mesh is taken.
    for (auto next = std::find(corridor.begin(), corridor.end(), route_->feet.polygon); next != corridor.end();
         ++next) {
        Vec3 nearest = mesh.nearestPointOn(*next, point);
        // The point must lie over the polygon and within 1 of its height, which rules out a storey
        // above or below.
        if (levelDistance(nearest, point) < 0.01f && std::abs(nearest.y - point.y) < 1) return *next;
    }
    return mesh.nearest(point).polygon;
}

void NavAgent::turnTowards(Vec3 point) {
    // Height is dropped so that the body does not tilt on a slope. A heading close to zero has no
    // direction, and the rotation then stays.
    Vec3 heading = (point - route_->feet.point) * Vec3(1, 0, 1);
    if (glm::length(heading) > 1e-3f)
        object().setRotation(rotateTowards(object().rotation(), lookRotation(heading), turnSpeed * physicsStep));
}

}  // namespace engine
