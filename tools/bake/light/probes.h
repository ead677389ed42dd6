#pragma once

#include "bake/light/light_solver.h"

namespace tools {

/// Linear light as it is stored.
Pixel toBakedLight(Vec3 linear, float glow = 0);

/// A room's light for moving things.
ProbeGrid bakeProbes(RoomId id, const RoomMap& map, const Soup& soup, const Tracer& tracer, const LightSolver& solver,
                     const LightQuality& quality);

}  // namespace tools
