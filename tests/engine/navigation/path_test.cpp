/*
 * Compares the path finder with Detour on the same baked mesh, and checks that damaged mesh data
 * is refused. The Oracle translates the mesh into Detour's input once and then answers with a path
 * length, or with nothing if the goal cannot be reached. Random pairs of points must agree on
 * reachability, and their lengths must agree on average. Each path is also sampled to see that it
 * stays on the polygons of its own corridor.
 */
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include "building.h"
#include "engine/navigation/path_finder.h"
#include "navigation_baker/navigation_baker.h"
#include "support/world_test.h"

namespace {

using namespace engine;

// The start is not among the legs to be added separately: exchange hands over the previous point
// and moves on to the corner. Both finders are measured this way, and an empty list gives 0.
float lengthOf(Vec3 from, const std::vector<Vec3>& corners) {
    float length = 0;
    for (Vec3 corner : corners) length += levelDistance(std::exchange(from, corner), corner);
    return length;
}

/// Detour, searching the same polygons.
class Oracle {
public:
    explicit Oracle(const NavMesh& mesh) {
        // Detour takes whole-number coordinates, counted in grains from low: 12 becomes (12 + 5) /
        // 0.01 = 1700. The mesh must lie between -5 and 60; the top, 6500, fits 16 bits, but
        // anything below low would wrap.
        constexpr float grain = 0.01f, low = -5, high = 60;
        std::vector<unsigned short> vertices, polygons;
        for (const auto& polygon : mesh.polygons) {
            for (int i = 0; i < NavMesh::mostCorners; ++i) {
                // The index is taken before this corner's three numbers are added, so it points at
                // them. Polygons share no vertices here, so their connections come solely from the
                // neighbour list. Slots past the last corner are marked 0xffff.
                polygons.push_back(i < polygon.cornerCount ? std::uint16_t(vertices.size() / 3) : 0xffff);
                for (int k = 0; k < 3; ++k)
                    vertices.push_back(std::uint16_t(std::lround((polygon.corner(i)[k] - low) / grain)));
            }
            // Detour reads each polygon as its corner slots followed by as many neighbour slots,
            // so this must come after the corner loop.
            for (int neighbour : polygon.neighbours) polygons.push_back(std::uint16_t(neighbour));
        }
        // Detour's default filter skips polygons without any flag set, so each gets 1. The areas
        // stay 0, so all ground costs the same.
        std::vector<unsigned short> flags(mesh.polygons.size(), 1);
        std::vector<unsigned char> areas(mesh.polygons.size());
        dtNavMeshCreateParams input{.verts = vertices.data(),
                                    .vertCount = int(vertices.size() / 3),
                                    .polys = polygons.data(),
                                    .polyFlags = flags.data(),
                                    .polyAreas = areas.data(),
                                    .polyCount = int(flags.size()),
                                    .nvp = NavMesh::mostCorners,
                                    .bmin = {low, low, low},
                                    .bmax = {high, high, high},
                                    .cs = grain,
                                    .ch = grain};
        unsigned char* data = nullptr;
        int size = 0;
        EXPECT_TRUE(dtCreateNavMeshData(&input, &data, &size));
        // With this flag the mesh takes over the data and frees it.
        mesh_.init(data, size, DT_TILE_FREE_DATA);
        query_.init(&mesh_, 4096);
    }

    std::optional<float> distance(NavMesh::Spot from, NavMesh::Spot to) const {
        // A reference is the tile's base combined with the polygon's index; there is only one
        // tile, so one base serves both ends.
        dtPolyRef base = mesh_.getPolyRefBase(mesh_.getTile(0)), corridor[512];
        dtQueryFilter filter;
        int steps = 0, count = 0;
        dtStatus status = query_.findPath(base | dtPolyRef(from.polygon), base | dtPolyRef(to.polygon), &from.point.x,
                                          &to.point.x, &filter, corridor, &steps, 512);
        // Detour also gives a path towards an unreachable goal, marked as partial. That counts as
        // no path here.
        if (dtStatusDetail(status, DT_PARTIAL_RESULT)) return {};
        std::vector<Vec3> corners(512);
        query_.findStraightPath(&from.point.x, &to.point.x, corridor, steps, &corners[0].x, nullptr, nullptr, &count,
                                512);
        // The list was sized as a buffer for 512 corners and is cut to those written. The first is
        // the start itself, which adds no length.
        corners.resize(std::size_t(count));
        return lengthOf(from.point, corners);
    }

private:
    // The query keeps a pointer to the mesh, so the mesh is declared first and destroyed last.
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
};

class PathTest : public WorldTest {
protected:
    static NavMesh bakeBuilding() {
        building::build();
        return tools::bakeNavMesh(gatherNavGeometry({}));
    }
    NavMesh::Spot anywhere() const {
        // nearest moves the random point onto the mesh, so a point inside furniture still gives a
        // usable spot.
        return mesh.nearest({randomFloat(0, 36), float(6 * randomInt(0, 3)), randomFloat(0, 24)});
    }

    NavMesh mesh = bakeBuilding();
};

TEST_F(PathTest, AgreesWithDetourAndNeverLeavesItsCorridor) {
    Oracle oracle(mesh);
    PathFinder finder;
    NavPath path;
    int reached = 0;
    float ratios = 0;
    for (int i = 0; i < 1000; ++i) {
        NavMesh::Spot from = anywhere(), to = anywhere();
        finder.find(mesh, from, to.point, {}, path);
        auto expected = oracle.distance(from, to);
        ASSERT_EQ(path.reachesGoal, expected.has_value()) << i;
        if (!expected) continue;
        ++reached;
        ratios += lengthOf(from.point, path.corners) / *expected;

        Vec3 last = from.point;
        for (Vec3 corner : path.corners) {
            // Twenty samples along each leg; its end is left to the next leg, which starts there.
            for (float t = 0; t < 1; t += 0.05f) {
                Vec3 point = glm::mix(last, corner, t);
                auto isUnderfoot = [&](int index) {
                    return levelDistance(mesh.nearestPointOn(index, point), point) < 0.01f;
                };
                ASSERT_TRUE(std::any_of(path.corridor.begin(), path.corridor.end(), isUnderfoot)) << i;
            }
            last = corner;
        }
    }
    // With the top east room walled up, some pairs must fail. These bounds make sure that both
    // outcomes were tried often.
    EXPECT_GT(reached, 700);
    EXPECT_LT(reached, 950);
    // Only the average has to be within 5%, so a single path may differ more.
    EXPECT_NEAR(ratios / float(reached), 1, 0.05f);
    RecordProperty("LengthOverDetours", std::to_string(ratios / float(reached)));
}

TEST_F(PathTest, DamagedBytesGiveAnEmptyMesh) {
    EXPECT_EQ(NavMesh::fromBytes(mesh.toBytes()).polygons.size(), mesh.polygons.size());
    BlobData cut = mesh.toBytes();
    cut.pop_back();
    EXPECT_TRUE(NavMesh::fromBytes(cut).polygons.empty());
    // Valid indices end at size - 1, so this is the first one out of range, and a single bad link
    // makes the whole mesh be refused.
    mesh.polygons[3].neighbours[0] = int(mesh.polygons.size());
    EXPECT_TRUE(NavMesh::fromBytes(mesh.toBytes()).polygons.empty());
}

}  // namespace
