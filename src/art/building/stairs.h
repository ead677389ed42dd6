#pragma once

#include <optional>

#include "art/paints.h"

namespace art {

inline constexpr float banisterHeight = 1.7f;

/// Climbs towards +z from the middle of its footprint. Its closed sides run on for `overrun` past the top step.
Mesh flightOfStairs(Vec3 size, float overrun, const Paint& steps, const Paint& sides,
                    const std::optional<Paint>& runner);
/// Stands on the line between two points. It ends in a newel post, and starts with one unless it joins another.
Mesh banister(Vec3 from, Vec3 to, bool joins);
/// The four cut edges of a hole through a floor.
Mesh holeRim(Vec3 size);

}  // namespace art
