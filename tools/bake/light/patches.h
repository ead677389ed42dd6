#pragma once

#include "bake/light/soup.h"

namespace tools {

/// Triangles that are lit together. A large patch is flat and has a rectangle of the lightmap, its chart; a small one
/// is lit at its vertices.
struct Patch {
    std::vector<std::uint32_t> triangles;
    bool isCharted = false;

    // The texels lie on a grid that is fixed in the world, so charts that adjoin in one plane meet without a seam.
    Vec3 across, along;  ///< Unit length.
    float texelsPerUnit = 0;
    glm::ivec2 firstTexel{0}, size{0};
    glm::ivec2 placeInAtlas{0};

    std::vector<std::uint32_t> vertices;  ///< In rising order.
    std::size_t firstSample = 0;          ///< Its samples are its texels, row by row, or else its vertices.
    bool isHidden = false;                ///< Wholly inside other solids.

    /// Whole numbers are the middles of the chart's texels.
    Vec2 texelAt(Vec3 point) const {
        return Vec2(glm::dot(point, across), glm::dot(point, along)) * texelsPerUnit - 0.5f - Vec2(firstTexel);
    }
    std::size_t sampleCount() const { return isCharted ? std::size_t(size.x * size.y) : vertices.size(); }
    /// The place of a vertex among `vertices`.
    std::size_t rankOf(std::uint32_t vertex) const;
};

/// Door leaves get no patch. The patches of one renderer follow each other.
std::vector<Patch> findPatches(const Soup& soup, const RoomMap& rooms, float texelsPerUnit);

/// Gives each chart that is not hidden its place, and returns the size of the atlas. The texels up to (1, 1) stay free.
glm::ivec2 arrangeCharts(std::vector<Patch>& patches);

}  // namespace tools
