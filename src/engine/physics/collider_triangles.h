#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;

/// Adds a collider's surface in the world, three corners to a triangle. Spheres and capsules count as boxes.
void appendTriangles(const Collider& collider, std::vector<Vec3>& corners);

}  // namespace engine
