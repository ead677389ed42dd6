#pragma once

#include "art/paints.h"

namespace art {

/// Clouds, stars and a moon in the given direction, round the origin.
Mesh nightSky(Vec3 towardsMoon);
/// A slate roof on its origin, with the ridge along z and a gable at each end.
Mesh gabledRoof(Vec3 size, const Paint& gables);

}  // namespace art
