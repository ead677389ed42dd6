#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

struct AgentRoute;

/// Walks its object over the navigation mesh, one move in each physics step. The object's position is its feet.
///
/// An unreachable goal leads to the nearest reachable point. An agent that is switched on drops its path and takes the
/// nearest point of the mesh; one whose object is moved takes the nearest point and keeps its goal. In a world without
/// a NavSurface it walks in a straight, level line, which is all that most tests need.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;
    float acceleration = 20;
    float turnSpeed = 360;  ///< Degrees a second.
    float stoppingDistance = 0;
    bool turnsBody = true;  ///< Whether it turns its object to face the way that it goes.
    float radius = 0.6f;    ///< How far it keeps from plain obstacles.
    bool hasKeys = false;   ///< It plans through carving obstacles that yield to keys.
    float baseOffset = 0;   ///< Height of the object's position above the floor.

    /// Cheap to repeat with the same point in every step.
    void setDestination(Vec3 point);
    Vec3 destination() const;
    void clearDestination();
    /// Exactly zero while it stands: arrived, at speed 0, or held by an obstacle.
    Vec3 velocity() const { return velocity_; }
    bool isMoving() const { return velocity_ != Vec3(0); }
    /// Whether it has come as near as it can to a destination that its path does not reach.
    bool isAsNearAsItGets() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Navigation;
    void step();
    void findFooting();
    void plan();
    float remainingDistance() const;
    bool isThere() const;
    Vec3 pointAhead(float distance) const;
    bool isHeld(float stride) const;
    void walk(float stride);
    int polygonUnder(Vec3 point) const;
    void turnTowards(Vec3 point);

    std::unique_ptr<AgentRoute> route_;
    Vec3 velocity_{0};
};

}  // namespace engine
