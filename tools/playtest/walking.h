#pragma once

#include "playtest/floor_map.h"

namespace playtest {

/// Walks to the nearest place that `isGoal`, all of which lie within `range` of `near`. False if there is no way.
bool walkToPlace(Vec3 near, float range, const FloorMap::Goal& isGoal);
/// Solves the obstacles that the point lies behind.
void clearWayTo(Vec3 point);
/// Puts the view ray on the object from where the player stands. False if no part of it is in sight and reach.
bool aimAt(Object target, float reach);
/// Presses the Open button for the object in view, and waits until it has come to rest.
void pressOpen(Object target);

}  // namespace playtest
