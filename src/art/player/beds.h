#pragma once

#include "art/kit/mesh_builder.h"

/// Beds are 5 long and 3 wide, with the head at -x and room to lie underneath.
namespace art {

inline constexpr float mattressTop = 1.3f;
inline constexpr Color playersBlanket = rgb(0x56657c);

enum class Bedstead { iron, wood, brass };

Mesh bed(Bedstead bedstead, Color blanket);
/// The shape of two legs under the blanket.
Mesh sleeper(Color blanket);
Mesh bloodOnBed();

}  // namespace art
