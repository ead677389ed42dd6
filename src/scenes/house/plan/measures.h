#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace scenes::plan {

using namespace engine;

inline constexpr float cellarY = -6, groundY = 0, upperY = 6, atticY = 12;
inline constexpr float storeyHeight = 6;
/// Of every wall and floor.
inline constexpr float thickness = 0.5f;
inline constexpr float crawlHeight = 2.1f;

/// Yaws, by the way that something faces.
inline constexpr float north = 0, east = 90, south = 180, west = 270;

/// An upright place and the box kept free for what stands there.
///
/// The origin is the middle of the box's underside. Forward (local +z) is the way the thing's front faces: into the
/// room, towards whoever uses it. `size` is width (local x), height and depth (local z), so a thing against a wall has
/// its back on the wall at local z = -size.z / 2.
struct Spot {
    Vec3 position;
    float yaw = north;
    Vec3 size{0, 0, 0};

    Pose pose() const { return at(position, yaw); }
    operator Pose() const { return pose(); }

    /// A point given in the spot's own frame.
    constexpr Vec3 point(float x, float y, float z) const {
        const float sine = yaw == east ? 1.0f : yaw == west ? -1.0f : 0.0f;
        const float cosine = yaw == north ? 1.0f : yaw == south ? -1.0f : 0.0f;
        return {position.x + x * cosine + z * sine, position.y + y, position.z - x * sine + z * cosine};
    }
    constexpr Vec3 center() const { return point(0, size.y / 2, 0); }
    /// A point on the thing's top.
    constexpr Vec3 top(float x = 0, float z = 0) const { return point(x, size.y, z); }
    /// A point `distance` in front of the thing, level with its underside.
    constexpr Vec3 inFront(float distance) const { return point(0, 0, size.z / 2 + distance); }
    /// The middle of the box's back: where a thing hangs on its wall.
    Pose onWall() const { return at(point(0, size.y / 2, -size.z / 2), yaw); }
    Bounds bounds() const {
        const Vec3 a = point(-size.x / 2, 0, -size.z / 2), b = point(size.x / 2, size.y, size.z / 2);
        return {glm::min(a, b), glm::max(a, b)};
    }
};

/// A box of air. Its sides are given by the middle lines of its walls, so neighbours share a number.
struct Room {
    std::string_view name;
    float floor;
    float fromX, toX, fromZ, toZ;
    float height = storeyHeight - thickness;

    // The faces of its walls.
    constexpr float westX() const { return fromX + thickness / 2; }
    constexpr float eastX() const { return toX - thickness / 2; }
    constexpr float southZ() const { return fromZ + thickness / 2; }
    constexpr float northZ() const { return toZ - thickness / 2; }
    constexpr float ceiling() const { return floor + height; }
    Bounds inside() const { return {{westX(), floor, southZ()}, {eastX(), ceiling(), northZ()}}; }

    /// World x and z, `up` above the floor.
    constexpr Vec3 point(float x, float z, float up = 0) const { return {x, floor + up, z}; }
    constexpr Vec3 middle(float up = 0) const { return point((fromX + toX) / 2, (fromZ + toZ) / 2, up); }
    constexpr Spot spot(float x, float z, float yaw = north, Vec3 size = {0, 0, 0}) const {
        return {point(x, z), yaw, size};
    }

    // A spot with its back against a wall, at a world x or z along it, its underside `up` above the floor.
    constexpr Spot northWall(float x, Vec3 size, float up = 0) const {
        return {point(x, northZ() - size.z / 2, up), south, size};
    }
    constexpr Spot southWall(float x, Vec3 size, float up = 0) const {
        return {point(x, southZ() + size.z / 2, up), north, size};
    }
    constexpr Spot eastWall(float z, Vec3 size, float up = 0) const {
        return {point(eastX() - size.z / 2, z, up), west, size};
    }
    constexpr Spot westWall(float z, Vec3 size, float up = 0) const {
        return {point(westX() + size.z / 2, z, up), east, size};
    }
};

}  // namespace scenes::plan
