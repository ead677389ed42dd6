#pragma once

#include <functional>

#include "playtest/floor_map.h"

namespace playtest {

/// Walks to the nearest place that `isGoal`, all of which lie within `range` of `near`. False if there is no way.
bool walkToPlace(Vec3 near, float range, const FloorMap::Goal& isGoal);
/// While one lives, walks keep the view on the point rather than on the way ahead, as a player backs away from
/// something that they must not lose sight of.
class KeepInView {
public:
    explicit KeepInView(std::function<Vec3()> point);
    ~KeepInView();
    KeepInView(const KeepInView&) = delete;
    KeepInView& operator=(const KeepInView&) = delete;
};
/// Solves the obstacles that the point lies behind.
void clearWayTo(Vec3 point);
/// Puts the view ray on the object from where the player stands. False if no part of it is in sight and reach.
bool aimAt(Object target, float reach);
/// Presses the Open button for the object in view, and waits until it has come to rest.
void pressOpen(Object target);

}  // namespace playtest
