#pragma once

#include "bake/light/light_solver.h"

namespace tools {

/// Linear light as it is stored.
Pixel toBakedLight(Vec3 linear, float glow = 0);

/// Fills in a room's light for moving things, and whether the sky can be seen from it.
void bakeProbes(SceneryRoom& room, RoomId id, const RoomMap& map, const Soup& soup, const Tracer& tracer,
                const LightSolver& solver, const LightQuality& quality);

}  // namespace tools
