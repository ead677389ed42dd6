#pragma once

#include "art/kit/mesh_builder.h"

/// Beds are 5 long and 3 wide, with the head at -x and room to lie underneath.
namespace art {

inline constexpr float mattressTop = 1.3f;

enum class Bedstead { iron, wood, brass };

Mesh bed(Bedstead bedstead, Color blanket);
/// The player's own legs, lying along x from the hips at the origin.
Mesh sleeper();
Mesh bloodOnBed();

}  // namespace art
