#pragma once

#include <functional>

#include "engine/assets/asset.h"

/// Pictures are functions of a point: u runs to the right and v upwards, both from 0 to 1.
namespace art {

using namespace engine;

/// The side, in pixels, of every picture that is used as a mesh's surface.
inline constexpr int surfaceSize = 256;

using Shader = std::function<Color(Vec2 uv)>;

/// Declares a picture. The shader runs later, in the baker: capture by value.
Texture makeTexture(std::string_view name, int width, int height, Shader shader);
inline Texture makeSurface(std::string_view name, Shader shader) {
    return makeTexture(name, surfaceSize, surfaceSize, std::move(shader));
}

// Noise runs from 0 to 1 and tiles, as long as the cell counts are whole numbers.
float hashNoise(int x, int y, int seed = 0);
float smoothNoise(Vec2 uv, Vec2 cells, int seed = 0);
float fractalNoise(Vec2 uv, Vec2 cells, int octaves = 4, int seed = 0);

/// A point's place in a tiling of scattered cells: stones, gravel, cracks.
struct Cell {
    float toCenter;  ///< In cell widths.
    float toEdge;
    float id;  ///< From 0 to 1, the same all over one cell.
};
Cell cellNoise(Vec2 uv, int cells, int seed = 0);

// Signed distances, negative inside.
float toCircle(Vec2 p, Vec2 center, float radius);
float toEllipse(Vec2 p, Vec2 center, Vec2 radii);
float toBox(Vec2 p, Vec2 center, Vec2 halfSize, float rounding = 0);
float toSegment(Vec2 p, Vec2 from, Vec2 to);
float toPolygon(Vec2 p, const std::vector<Vec2>& corners);
/// 1 inside a shape and 0 outside, with an edge `softness` wide.
float coverage(float distance, float softness = 1.0f / surfaceSize);

}  // namespace art
