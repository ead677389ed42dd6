#pragma once

#include <cmath>

#include "art/kit/canvas.h"

/// What the pictures of surfaces have in common.
namespace art::surfaces {

inline Color grey(float value) { return {value, value, value}; }
inline float fraction(float value) { return value - std::floor(value); }
/// Rises smoothly from 0 at `from` to 1 at `to`.
inline float ramp(float from, float to, float value) { return glm::smoothstep(from, to, value); }

/// A point's place in courses of blocks.
struct Block {
    Vec2 within;    ///< From 0 to 1 across the block.
    float toJoint;  ///< As a part of the whole picture.
    float id;       ///< From 0 to 1, the same all over one block.
    int column, row;
};

/// Each row is shifted by `bond` blocks against the one below.
inline Block blockAt(Vec2 uv, int columns, int rows, float bond) {
    const int row = int(std::floor(uv.y * float(rows)));
    const float along = uv.x * float(columns) + bond * float(row);
    const int column = int(std::floor(along)) % columns;
    const Vec2 within{fraction(along), fraction(uv.y * float(rows))};
    const Vec2 toEdge = glm::min(within, 1.0f - within) / Vec2(columns, rows);
    return {within, std::min(toEdge.x, toEdge.y), hashNoise(column, row, 7), column, row};
}

}  // namespace art::surfaces
