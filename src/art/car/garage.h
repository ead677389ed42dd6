#pragma once

#include "art/paints.h"

/// What stands between the car and the lane. Each has its origin in the middle of its lower edge and faces +z.
namespace art::garage {

Mesh door(Vec2 size);
/// It hangs from its origin.
Mesh padlock();
Mesh hasp();

/// The wall's picture after so many rams, from 0 to 2.
Texture bricks(int rams);
Mesh wall(Vec2 size);
/// What is left round the hole.
Mesh wallRemains(Vec2 size);
/// A few bricks that fly together.
Mesh rubble(int seed);

}  // namespace art::garage
