#pragma once

#include "art/kit/mesh_builder.h"

/// What lies outside the front door. Everything stands on its origin and faces +z.
namespace art {

inline const Vec2 frontWindowSize{1.9f, 3};
inline constexpr float doorstepHeight = 0.6f;

/// The parsonage's front, with its roof, its porch and its door standing open. Windows are put on afterwards.
Mesh houseFront();
/// It runs from the origin along z, through open fields.
Mesh countryRoad();
/// Grass, and a gravel path that runs from the origin along z.
Mesh frontLawn();
/// A shut iron gate between pillars, and railings on a low wall to both sides.
Mesh gateAndRailings();
Mesh gravestone(int kind);
/// A mound before a small stone, with a candle.
Mesh childsGrave();
Mesh deadTree(int seed);
/// Hangs from its origin.
Mesh gateLantern();

}  // namespace art
