/*
 * Turns a baked scenery into a blob and back. The encoder writes bare values with nothing to name
 * them, and the decoder reads them in the same order, so a field added or moved in one must be
 * added or moved in the other. The decoder ends with checks that tie the parts together: triangles
 * to vertices, vertices to surfaces, clusters to indices, and rooms to clusters.
 */
#include "engine/render/scenery.h"

#include <algorithm>

namespace engine {
namespace {

// The limit itself is refused: with 4 vertices, 3 is the highest index that passes. An empty list
// passes under any limit.
bool allBelow(const std::vector<std::uint32_t>& indices, std::size_t limit) {
    return std::all_of(indices.begin(), indices.end(), [&](std::uint32_t index) { return index < limit; });
}

void check(const ProbeGrid& grid) {
    const glm::ivec3 counts = grid.counts;
    // The range test comes first and cuts off the rest when it fails. With each count from 1 to
    // 256 the product is at most 16,777,216, so it cannot overflow an int.
    expectData(counts == glm::clamp(counts, 1, 256) && std::ssize(grid.probes) == counts.x * counts.y * counts.z,
               "a room's light does not fill its grid");
}

void check(const Scenery& scenery) {
    expectData(allBelow(scenery.indices, scenery.vertices.size()), "a triangle lacks a corner");
    for (const SceneryVertex& vertex : scenery.vertices)
        expectData(vertex.tint.a < scenery.surfaces.size(), "a vertex lacks its surface");
    for (const SceneryCluster& cluster : scenery.clusters) {
        expectData(std::size_t(cluster.detail) < sceneryDetailCount, "a cluster is of no known kind");
        // Summed in 64 bits, because in 32 a first index of 4,294,967,295 and a count of 2 would
        // wrap round to 1 and pass.
        expectData(std::uint64_t(cluster.firstIndex) + cluster.indexCount <= scenery.indices.size(),
                   "a cluster lacks its triangles");
    }
    for (const SceneryRoom& room : scenery.rooms) {
        expectData(allBelow(room.clusters, scenery.clusters.size()), "a room lacks a cluster");
        check(room.light);
    }
    const PictureData& lightmap = scenery.lightmap;
    // A negative height gives a negative product, which equals no array size. A height of 0 passes
    // if there are no pixels.
    expectData(lightmap.width > 0 && std::int64_t(lightmap.width) * lightmap.height == std::ssize(lightmap.pixels),
               "the lightmap is not whole");
}

}  // namespace

std::string sceneryName(std::string_view scene) { return "scenery/" + std::string(scene); }

BlobData encodeScenery(const Scenery& scenery) {
    ByteWriter out;
    out.value(scenery.fingerprint);
    out.value(std::uint32_t(scenery.surfaces.size()));
    for (const std::string& surface : scenery.surfaces) out.text(surface);
    out.array(scenery.vertices);
    out.array(scenery.indices);
    out.array(scenery.clusters);
    out.value(std::uint32_t(scenery.rooms.size()));
    for (const SceneryRoom& room : scenery.rooms) {
        out.array(room.clusters);
        out.value(room.light.bounds);
        out.value(room.light.counts);
        out.array(room.light.probes);
    }
    out.value(scenery.lightmap.width);
    out.value(scenery.lightmap.height);
    out.array(scenery.lightmap.pixels);
    return out.take();
}

Scenery decodeScenery(Bytes bytes) {
    ByteReader in(bytes);
    Scenery scenery;
    scenery.fingerprint = in.value<std::uint64_t>();
    scenery.surfaces.resize(in.count(4));
    for (std::string& surface : scenery.surfaces) surface = in.text();
    scenery.vertices = in.array<SceneryVertex>();
    scenery.indices = in.array<std::uint32_t>();
    scenery.clusters = in.array<SceneryCluster>();
    scenery.rooms.resize(in.count(sizeof(Bounds)));
    for (SceneryRoom& room : scenery.rooms) {
        room.clusters = in.array<std::uint32_t>();
        room.light.bounds = in.value<Bounds>();
        room.light.counts = in.value<glm::ivec3>();
        room.light.probes = in.array<ProbeGrid::Probe>();
    }
    scenery.lightmap.width = in.value<int>();
    scenery.lightmap.height = in.value<int>();
    scenery.lightmap.pixels = in.array<Pixel>();
    // This has to wait until everything is read, since the checks compare the arrays with one
    // another.
    check(scenery);
    return scenery;
}

}  // namespace engine
