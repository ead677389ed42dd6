#pragma once

#include <array>
#include <bitset>

#include "engine/core/math.h"

namespace engine {

/// Rooms are numbered in the order of their declaration, after the outdoors.
using RoomId = std::uint8_t;
inline constexpr RoomId outdoors = 0;
inline constexpr std::size_t mostRooms = 256;
using RoomSet = std::bitset<mostRooms>;

/// The light on faces turned to +x, -x, +y, -y, +z and -z. 1 shows a colour as it is.
using LightCube = std::array<Vec3, 6>;

inline Vec3 cubeDirection(int side) {
    Vec3 direction{0};
    direction[side / 2] = side % 2 ? -1 : 1;
    return direction;
}

inline Vec3 rgbOf(Color color) { return {color.r, color.g, color.b}; }

}  // namespace engine
