#pragma once

#include "engine/render/stage.h"

namespace tools {

using namespace engine;

/// A scene's fixed meshes as one heap of triangles, in the world's space.
struct Soup {
    /// The renderer of a shut door's triangles, which keep light in its room but are not part of the scenery.
    static constexpr std::uint32_t doorLeaf = ~0u;

    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        Vec3 normal;
        float area;
        std::uint32_t renderer;
        bool blocksLight;
    };

    explicit Soup(const Stage& stage);

    Vec3 corner(const Triangle& triangle, int index) const { return vertices[triangle.corners[index]].position; }
    Vec3 centerOf(const Triangle& triangle) const {
        return (corner(triangle, 0) + corner(triangle, 1) + corner(triangle, 2)) / 3.0f;
    }
    /// The share of light that it throws back.
    Vec3 albedoOf(const Triangle& triangle) const;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::vector<Texture> surfaces;
    std::vector<Vec3> surfaceColors;  ///< Each surface's mean colour.
    Bounds bounds;

private:
    void add(const Renderer& renderer, std::uint32_t number);
    std::uint8_t indexOf(Texture surface);
};

}  // namespace tools
