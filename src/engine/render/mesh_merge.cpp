/*
 * Bakes several placed meshes into one. Each part's vertices are moved by its pose, its surface
 * numbers are translated into the merged list, and its triangles are renumbered to follow the
 * vertices already there. The asset form only derives a name and hands over a function that does
 * this merging on a copy of the parts.
 */
#include "engine/render/mesh_merge.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/bytes.h"
#include "engine/core/boxes.h"

namespace engine {
namespace {

std::uint8_t surfaceIndex(MeshData& mesh, Texture surface) {
    const auto index = std::find(mesh.surfaces.begin(), mesh.surfaces.end(), surface) - mesh.surfaces.begin();
    if (index == std::ssize(mesh.surfaces)) mesh.surfaces.push_back(surface);
    return std::uint8_t(index);
}

void append(MeshData& merged, const MeshData& part, const Pose& pose) {
    // Taken before the loop adds vertices: with 100 already merged, the part's index 3 becomes
    // 103.
    const auto base = std::uint32_t(merged.vertices.size());
    for (Vertex vertex : part.vertices) {
        vertex.position = pose.apply(vertex.position);
        // Dividing by the scale keeps a normal upright on its face when the scale is uneven: under
        // scale (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0) before it is turned and normalized.
        vertex.normal = normalizedOrZero(pose.rotation * (vertex.normal / pose.scale));
        vertex.surface = surfaceIndex(merged, part.surfaces.empty() ? Texture() : part.surfaces[vertex.surface]);
        include(merged.bounds, vertex.position);
        merged.vertices.push_back(vertex);
    }
    // With `turn` at 1 the corners are taken as i, i + 2, i + 1, which restores the winding that a
    // negative scale reverses. Two negative axes cancel out and need no swap.
    const std::size_t turn = pose.scale.x * pose.scale.y * pose.scale.z < 0 ? 1 : 0;  // a mirror turns faces over
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3)
        for (std::size_t corner : {i, i + 1 + turn, i + 2 - turn})
            merged.indices.push_back(base + part.indices[corner]);
}

}  // namespace

MeshData mergeMeshData(std::span<const PlacedMesh> parts) {
    MeshData merged;
    // An empty box lets the first vertex set the bounds; starting from a zero box would always
    // include the origin.
    merged.bounds = emptyBox();
    for (const PlacedMesh& part : parts) append(merged, part.mesh.data(), part.pose);
    if (merged.vertices.empty()) merged.bounds = {};
    return merged;
}

Mesh mergeMeshes(std::span<const PlacedMesh> parts) {
    // The digest covers names and poses in order, so the same parts in another order give another
    // identity.
    ByteWriter identity;
    for (const PlacedMesh& part : parts) {
        identity.text(part.mesh.name());
        identity.value(part.pose);
    }
    return Mesh::declare(fmt::format("{}merged/{:x}", runTimePrefix, digestOf(identity.bytes())),
                         [kept = std::vector(parts.begin(), parts.end())] { return mergeMeshData(kept); });
}

}  // namespace engine
