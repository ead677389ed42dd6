/*
 * Copies the stage's fixed renderers and its door leaves into shared lists of vertices, triangles
 * and surfaces for the light baker. Each mesh is placed in the world, its material is folded into
 * its vertices, and its indices are shifted to fit the shared list. The mean colours of the
 * surfaces are worked out last, once the list of surfaces is complete; albedoOf needs them.
 */
#include "bake/light/soup.h"

#include <algorithm>

#include "bake/parallel.h"
#include "engine/core/boxes.h"
#include "engine/render/mesh_merge.h"

namespace tools {
namespace {

Vec3 colorOf(Pixel pixel) { return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f; }

/// Rounded, so that a touch to a picture does not call for a new bake.
Vec3 meanColor(const PictureData& picture) {
    // White leaves the tint as it is when albedoOf multiplies the two.
    if (picture.pixels.empty()) return Vec3(1);
    Vec3 sum{0};
    for (Pixel pixel : picture.pixels) sum += colorOf(pixel);
    // Steps of a sixteenth: a mean of 0.47 becomes 7.52, then 8, then 0.5.
    return glm::round(sum / float(picture.pixels.size()) * 16.0f) / 16.0f;
}

}  // namespace

Soup::Soup(const Stage& stage) : bounds(emptyBox()) {
    std::uint32_t number = 0;
    for (const Ref<Renderer>& renderer : stage.fixedRenderers()) {
        if (renderer) add(*renderer, number);
        // Empty entries are counted too, so that a triangle's number stays the index of its
        // renderer in fixedRenderers().
        ++number;
    }
    for (const RoomMap::Opening& opening : stage.setting.rooms.openings())
        for (const RoomMap::Leaf& leaf : opening.leaves)
            leaf.object.forEachInTree([&](Object part) {
                if (const auto* renderer = part.get<Renderer>()) add(*renderer, doorLeaf);
            });
    if (vertices.empty()) bounds = {};
    surfaceColors.resize(surfaces.size());
    // The list has its full size by now, so each call writes an element of its own and needs no
    // lock.
    inParallel(surfaces.size(), 1, [&](std::size_t i) { surfaceColors[i] = meanColor(surfaces[i].data()); });
}

std::uint8_t Soup::indexOf(Texture surface) {
    const auto index = std::find(surfaces.begin(), surfaces.end(), surface) - surfaces.begin();
    // The index has to fit in a byte. A new surface gets the list's present size as its index, so
    // the 257th throws.
    if (index > 255) throw std::runtime_error("A scene's fixed meshes have more than 256 surfaces");
    if (index == std::ssize(surfaces)) surfaces.push_back(surface);
    return std::uint8_t(index);
}

void Soup::add(const Renderer& renderer, std::uint32_t number) {
    const PlacedMesh placedMesh{renderer.mesh, renderer.object().pose()};
    const MeshData mesh = mergeMeshData({&placedMesh, 1});
    const Material& material = renderer.material;
    const auto base = std::uint32_t(vertices.size());
    for (Vertex vertex : mesh.vertices) {
        const Vec3 tint = colorOf(vertex.tint) * rgbOf(material.color);
        vertex.tint = toPixel({tint.r, tint.g, tint.b});
        vertex.uv += material.textureOffset;
        // The material's texture takes the place of the mesh's own. Either way the index changes
        // from one into the mesh's list to one into the soup's.
        vertex.surface = indexOf(material.texture ? material.texture : mesh.surfaces[vertex.surface]);
        if (material.shader == Shading::unlit) vertex.glow = 255;
        include(bounds, vertex.position);
        vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // With 100 vertices already in the soup, the mesh's index 2 becomes 102.
        Triangle triangle{{base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]}};
        const Vec3 across =
            glm::cross(corner(triangle, 1) - corner(triangle, 0), corner(triangle, 2) - corner(triangle, 0));
        triangle.area = glm::length(across) / 2;
        // Written as a negation so that an area that is not a number is dropped as well, before
        // normalize divides by the length.
        if (!(triangle.area > 1e-8f)) continue;
        triangle.normal = glm::normalize(across);
        triangle.renderer = number;
        // The first corner's glow speaks for the whole triangle. Unlit materials set it to 255
        // above, so their triangles let light through.
        triangle.blocksLight = renderer.castsShadow && vertices[triangle.corners[0]].glow < 100;
        triangles.push_back(triangle);
    }
}

Vec3 Soup::albedoOf(const Triangle& triangle) const {
    // The first corner's tint stands for the whole triangle. A product of 0.5 gives 0.5^1.3 =
    // 0.41, times 0.8 = 0.32; the last factor makes even white lose a fifth of the light at each
    // bounce.
    const Vertex& vertex = vertices[triangle.corners[0]];
    // Nearer to the colour as seen than to its linear value: true bounce off such dark rooms would hardly show.
    return glm::pow(colorOf(vertex.tint) * surfaceColors[vertex.surface], Vec3(1.3f)) * 0.8f;
}

}  // namespace tools
