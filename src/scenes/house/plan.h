#pragma once

// The single source of the house's coordinates. North is +z and east +x; the yard lies south of the house.
// Start with `plan/measures.h`, which says what a spot's origin and forward mean.

#include "scenes/house/plan/furniture.h"
#include "scenes/house/plan/measures.h"
#include "scenes/house/plan/openings.h"
#include "scenes/house/plan/points.h"
#include "scenes/house/plan/puzzles.h"
#include "scenes/house/plan/rooms.h"
