/*
 * Joins the patches and their light samples into one scenery: shared vertices and indices, a light
 * map, and clusters of triangles listed by room. The charts get their places in the atlas first,
 * since light map coordinates depend on them. Triangles then gather by rooms, detail and cell
 * until one of another renderer comes, when the gathered clusters are written out. Patches of one
 * renderer should therefore follow one another, or its clusters come out in more pieces.
 */
#include "bake/light/assembly.h"

#include <algorithm>
#include <map>
#include <set>

#include "bake/encoders.h"
#include "bake/light/probes.h"
#include "engine/core/boxes.h"
#include "engine/core/grid.h"

namespace tools {
namespace {

// Fills the light map between the charts, and stands in for the light of charted vertices, which
// have theirs in the map.
constexpr Pixel neutralLight{128, 128, 128, 255};
/// A large mesh is cut into clusters about this wide.
constexpr float clusterSize = 4;

/// The rooms that a triangle faces into. One that lines an opening shows from both its sides, even past a shut door.
std::set<RoomId> roomsOf(const Soup::Triangle& triangle, const Soup& soup, const RoomMap& map) {
    const Vec3 a = soup.corner(triangle, 0), b = soup.corner(triangle, 1), c = soup.corner(triangle, 2);
    const Vec3 center = soup.centerOf(triangle);
    const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    // A longest edge of 3.1 gives 6 steps and so 28 points to try. The cap of 60 bounds the work,
    // and past an edge of about 36 the points simply lie farther apart.
    const int steps = std::min(int(longest / 0.6f) + 1, 60);
    // The margin of 0.1 exceeds the 0.03 by which points are lifted plus the 0.02 by which holes
    // are grown below, so no opening that matters is left out.
    const Bounds box = grown({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}, 0.1f);
    std::vector<const RoomMap::Opening*> doors;
    for (const RoomMap::Opening& opening : map.openings())
        if (overlap(opening.hole, box)) doors.push_back(&opening);

    std::set<RoomId> rooms;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; i + j <= steps; ++j) {
            const Vec3 onFace = a + ((b - a) * float(i) + (c - a) * float(j)) / float(steps);
            // Drawn in from the edges, a point does not fall into a neighbouring room or wall, and
            // lifted along the normal it lies in the room that the face looks into.
            const Vec3 point = moveTowards(onFace, center, 0.1f) + triangle.normal * 0.03f;
            rooms.insert(map.roomAt(point));
            for (const RoomMap::Opening* door : doors)
                if (grown(door->hole, 0.02f).contains(point)) rooms.insert(door->sides.begin(), door->sides.end());
        }
    }
    return rooms;
}

// Holds the soup, samples and map by reference, so they must outlive it. Patches are added one at
// a time, and finishing moves the result out, so it is done once, at the end.
class Assembler {
public:
    Assembler(const Soup& soup, std::span<const Sample> samples, const RoomMap& map, glm::ivec2 atlas)
        : soup_(soup), samples_(samples), map_(map), atlas_(atlas) {
        scenery_.lightmap = {atlas.x, atlas.y, std::vector<Pixel>(std::size_t(atlas.x * atlas.y), neutralLight)};
        scenery_.rooms.resize(map.rooms().size());
        for (Texture surface : soup.surfaces) scenery_.surfaces.emplace_back(surface.name());
    }

    void add(const Patch& patch) {
        const auto base = std::uint32_t(scenery_.vertices.size());
        // The vertices go in before the triangles, because a new renderer takes its origin from
        // the last vertex added.
        for (std::size_t rank = 0; rank < patch.vertices.size(); ++rank) addVertex(patch, rank);
        if (patch.isCharted) paintChart(patch);
        for (std::uint32_t index : patch.triangles) {
            const Soup::Triangle& triangle = soup_.triangles[index];
            if (triangle.renderer != renderer_) startRenderer(triangle.renderer);
            const glm::ivec3 cell((soup_.centerOf(triangle) - origin_) / clusterSize);
            // Uncharted faces share the order 0, and the stable sort then leaves them as they
            // came.
            Face face{patch.isCharted ? depthOrderOf(triangle) : 0};
            for (int i = 0; i < 3; ++i) face.corners[i] = base + std::uint32_t(patch.rankOf(triangle.corners[i]));
            clusters_[{roomsOf(triangle, soup_, map_), detailOf(patch, triangle), {cell.x, cell.y, cell.z}}].push_back(
                face);
        }
    }

    Scenery finish() {
        // The last renderer's faces are still waiting, as no other renderer has come to push them
        // out.
        flushClusters();
        return std::move(scenery_);
    }

private:
    struct Face {
        float order;
        std::array<std::uint32_t, 3> corners{};
    };

    /// Of parallel faces, the one that stands farthest out hides the others from wherever they can be seen.
    float depthOrderOf(const Soup::Triangle& triangle) const {
        // Negated so that the farthest out sorts first: distances of 2 and 1 give -128 and -64.
        // Rounding to 1/64 makes faces in nearly the same plane tie.
        return -std::round(glm::dot(triangle.normal, soup_.centerOf(triangle) - origin_) * 64);
    }

    SceneryDetail detailOf(const Patch& patch, const Soup::Triangle& triangle) const {
        if (patch.isCharted) return SceneryDetail::lightmapped;
        return soup_.surfaces[soup_.vertices[triangle.corners[0]].surface] ? SceneryDetail::textured
                                                                           : SceneryDetail::plain;
    }

    Vec3 lightOf(const Patch& patch, std::size_t sample) const {
        // A charted patch has a sample for each texel, row by row, and any other has one for each
        // vertex, by rank.
        return samples_[patch.firstSample + sample].direct + samples_[patch.firstSample + sample].indirect;
    }

    void addVertex(const Patch& patch, std::size_t rank) {
        const Vertex& source = soup_.vertices[patch.vertices[rank]];
        const Vec2 texel = patch.isCharted ? patch.texelAt(source.position) + Vec2(patch.placeInAtlas) + 0.5f : Vec2(1);
        // Stretches the atlas over 16 bits: texel 256 of 1024 becomes 16384. The half added above
        // aims at the middle of a texel.
        const Vec2 lightmapUv = glm::round(texel / Vec2(atlas_) * 65535.0f);
        scenery_.vertices.push_back(
            {snapped(source.position),
             snapped(source.uv / 4.0f) * 4.0f,
             {std::uint16_t(lightmapUv.x), std::uint16_t(lightmapUv.y)},
             {source.tint.r, source.tint.g, source.tint.b, source.surface},
             patch.isCharted ? neutralLight : toBakedLight(lightOf(patch, rank), source.glow / 255.0f)});
    }

    void paintChart(const Patch& patch) {
        for (int y = 0; y < patch.size.y; ++y)
            for (int x = 0; x < patch.size.x; ++x)
                scenery_.lightmap.pixels[gridIndex(patch.placeInAtlas.x + x, patch.placeInAtlas.y + y, atlas_.x)] =
                    toBakedLight(lightOf(patch, gridIndex(x, y, patch.size.x)));
    }

    void startRenderer(std::uint32_t renderer) {
        // Must come before the renderer changes, since the clusters written here are marked with
        // the current one.
        flushClusters();
        renderer_ = renderer;
        origin_ = scenery_.vertices.back().position;
    }

    void flushClusters() {
        for (auto& [key, faces] : clusters_) {
            std::stable_sort(faces.begin(), faces.end(),
                             [](const Face& a, const Face& b) { return a.order < b.order; });
            // The cluster starts at the present end of the indices, so its faces must be appended
            // right after: 10 faces take the next 30.
            SceneryCluster cluster{emptyBox(), std::uint32_t(scenery_.indices.size()), std::uint32_t(faces.size() * 3),
                                   renderer_, std::get<SceneryDetail>(key)};
            for (const Face& face : faces) {
                for (std::uint32_t corner : face.corners) {
                    include(cluster.bounds, scenery_.vertices[corner].position);
                    scenery_.indices.push_back(corner);
                }
            }
            // A cluster seen from several rooms is listed in each of them but stored once. The
            // number is its index to be, so it is appended only afterwards.
            for (RoomId room : std::get<0>(key))
                scenery_.rooms[room].clusters.push_back(std::uint32_t(scenery_.clusters.size()));
            scenery_.clusters.push_back(cluster);
        }
        clusters_.clear();
    }

    const Soup& soup_;
    std::span<const Sample> samples_;
    const RoomMap& map_;
    glm::ivec2 atlas_;
    Scenery scenery_;

    std::uint32_t renderer_ = Soup::doorLeaf;
    Vec3 origin_{0};
    /// The current renderer's faces, by their rooms, detail and cell.
    std::map<std::tuple<std::set<RoomId>, SceneryDetail, std::array<int, 3>>, std::vector<Face>> clusters_;
};

}  // namespace

Scenery assembleScenery(const Soup& soup, std::vector<Patch>& patches, std::span<const Sample> samples,
                        const RoomMap& map) {
    // Runs before any patch is added, as it settles the charts' places and the size of the atlas.
    Assembler assembler(soup, samples, map, arrangeCharts(patches));
    // Hidden patches leave neither vertices nor faces behind.
    for (const Patch& patch : patches)
        if (!patch.isHidden) assembler.add(patch);
    return assembler.finish();
}

}  // namespace tools
