/*
 * Turns triangles and footprints into a navigation mesh by running Recast's stages in order. Bake
 * turns the triangles into cells and keeps the floor where the walker fits, marks the cells inside
 * footprints, traces regions, contours and polygons, and converts the result. The stages hand
 * their work on through open_, polygons_ and detail_, so the order in run is fixed. A stage that
 * reports failure ends the bake with an exception, while geometry without triangles gives an empty
 * mesh before any stage is reached.
 */
#include "navigation_baker/navigation_baker.h"

#include <Recast.h>

#include <map>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace tools {
namespace {

using namespace engine;

constexpr int cellsPerRadius = 4;
constexpr float cellHeight = 0.05f;
/// Smaller islands, such as the tops of tables and beds, are dropped.
constexpr float smallestIsland = 5;

// Recast's objects must go back through its own free functions, so each pointer carries the
// matching one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked");
}

class Bake {
public:
    // Height is rounded up and climb down, so both err on the strict side: a height of 1.83
    // becomes 37 cells and a climb of 0.42 becomes 8.
    explicit Bake(const NavGeometry& geometry)
        : geometry_(geometry),
          cell_(geometry.walker.radius / cellsPerRadius),
          height_(int(std::ceil(geometry.walker.height / cellHeight))),
          climb_(int(geometry.walker.climb / cellHeight)) {}

    NavMesh run() {
        rasterize();
        markFootprints();
        buildPolygons();
        return convert();
    }

private:
    void rasterize() {
        // Reads the corners as one run of floats, three to a corner. front() needs at least one
        // triangle, which bakeNavMesh checks.
        const float* corners = &geometry_.triangles.front().x;
        const int cornerCount = int(geometry_.triangles.size()), triangleCount = cornerCount / 3;
        Vec3 low, high;
        rcCalcBounds(corners, cornerCount, &low.x, &high.x);
        // Floors at round heights then lie just below the top of a cell, which is where the mesh will be.
        low = glm::floor(low) - Vec3(1, 1 - cellHeight / 10, 1);
        high += 1;
        int width = 0, depth = 0;
        rcCalcGridSize(&low.x, &high.x, cell_, &width, &depth);
        Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        require(rcCreateHeightfield(&context_, *solid, width, depth, &low.x, &high.x, cell_, cellHeight));

        // Corners are not shared between triangles, so each is its own index: 0, 1, 2 make the
        // first triangle.
        std::vector<int> indices(geometry_.triangles.size());
        std::iota(indices.begin(), indices.end(), 0);
        // Starts at zero, Recast's null area. The marking below writes just the triangles that are
        // not too steep, so the others stay unwalkable but still take up space.
        std::vector<unsigned char> areas(indices.size() / 3);
        rcMarkWalkableTriangles(&context_, geometry_.walker.steepestSlope, corners, cornerCount, indices.data(),
                                triangleCount, areas.data());
        require(rcRasterizeTriangles(&context_, corners, areas.data(), triangleCount, *solid, climb_));

        // Comes before the other two filters because it can make spans walkable again, while they
        // take away ledges and spans without headroom.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *solid);
        // This filter compares the cells on both sides of each cell, so with the plain climb it would cut stairs off.
        rcFilterLedgeSpans(&context_, height_, 2 * climb_, *solid);
        rcFilterWalkableLowHeightSpans(&context_, height_, *solid);
        require(rcBuildCompactHeightfield(&context_, height_, climb_, *solid, *open_));
        // Pulls the floor's edge in by cellsPerRadius cells, which is one walker radius, so the
        // mesh describes where the walker's centre may be.
        require(rcErodeWalkableArea(&context_, cellsPerRadius, *open_));
    }

    /// Recast never lets a polygon span two kinds of area, so each combination of footprints is made a kind.
    void markFootprints() {
        // Footprints are visited in rising order, so spans inside the same footprints get equal
        // lists, which can then serve as keys below.
        std::map<int, std::vector<std::size_t>> footprintsOfSpan;
        for (std::size_t i = 0; i < geometry_.footprints.size(); ++i)
            forEachSpanIn(geometry_.footprints[i], [&](int span) { footprintsOfSpan[span].push_back(i); });

        std::map<std::vector<std::size_t>, std::size_t> kinds;
        for (const auto& [span, footprints] : footprintsOfSpan) {
            std::size_t kind = kinds.emplace(footprints, kinds.size()).first->second;
            // Zero is the null area and RC_WALKABLE_AREA, 63, stays with floor outside the
            // footprints, so kinds run from 1 to 62. The 63rd combination, numbered 62, shares 1
            // with the first.
            open_->areas[span] = static_cast<unsigned char>(1 + kind % (RC_WALKABLE_AREA - 1));
        }
    }

    template <class Visit>
    void forEachSpanIn(const Footprint& footprint, Visit&& visit) const {
        const Vec3 origin(open_->bmin[0], open_->bmin[1], open_->bmin[2]);
        // Bounds the search however the frame is turned, provided that no corner of the area lies
        // further out than max. The exact test is contains, below.
        float reach = glm::length(footprint.area.max);
        glm::ivec3 low((footprint.frame.position - reach - origin) / cell_);
        glm::ivec3 high((footprint.frame.position + reach - origin) / cell_);
        for (int z = std::max(low.z, 0); z <= std::min(high.z, open_->height - 1); ++z) {
            for (int x = std::max(low.x, 0); x <= std::min(high.x, open_->width - 1); ++x) {
                const rcCompactCell& column = open_->cells[x + z * open_->width];
                for (int span = int(column.index); span < int(column.index + column.count); ++span) {
                    // Tests the middle of the cell, at the height of the span's floor.
                    Vec3 point = origin + Vec3(x + 0.5, open_->spans[span].y, z + 0.5) * Vec3(cell_, cellHeight, cell_);
                    if (open_->areas[span] != RC_NULL_AREA && footprint.contains(point)) visit(span);
                }
            }
        }
    }

    void buildPolygons() {
        constexpr float edgeError = 1.1f;  // In cells.
        // These are in world units. Recast takes the two heights as they are, but wants the edge
        // in cells, so that one is converted below.
        constexpr float longestEdge = 8, heightSampling = 0.6f, heightError = 0.06f;
        // With a radius of 0.5 a cell is 0.125 wide, so an island needs 5 / 0.015625 = 320 cells.
        // Regions under twice that are merged with a neighbour where possible.
        int islandCells = int(smallestIsland / (cell_ * cell_));
        require(rcBuildDistanceField(&context_, *open_));
        require(rcBuildRegions(&context_, *open_, 0, islandCells, 2 * islandCells));
        Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        require(rcBuildContours(&context_, *open_, edgeError, int(longestEdge / cell_), *contours));
        require(rcBuildPolyMesh(&context_, *contours, NavMesh::mostCorners, *polygons_));
        require(rcBuildPolyMeshDetail(&context_, *polygons_, *open_, heightSampling, heightError, *detail_));
    }

    NavMesh convert() const {
        NavMesh mesh;
        for (int i = 0; i < polygons_->npolys; ++i) {
            NavMesh::Polygon polygon = outlineOf(i);
            // Four numbers for each polygon: first vertex, vertex count, first triangle, triangle
            // count. The triangles' corner indices count from that first vertex.
            const unsigned* part = &detail_->meshes[i * 4];
            polygon.firstTriangle = int(mesh.ground.size());
            polygon.triangleCount = int(part[3]);
            // Begins as a box around one real corner, so that the growth below does not take in a
            // point outside the polygon.
            polygon.bounds = {polygon.corner(0), polygon.corner(0)};
            for (unsigned triangle = part[2]; triangle < part[2] + part[3]; ++triangle) {
                NavMesh::Triangle& corners = mesh.ground.emplace_back();
                for (unsigned k = 0; k < 3; ++k) {
                    const float* vertex = &detail_->verts[(part[0] + detail_->tris[triangle * 4 + k]) * 3];
                    // Recast lifts its detail by a cell.
                    corners[k] = {vertex[0], vertex[1] - cellHeight, vertex[2]};
                    polygon.bounds = {glm::min(polygon.bounds.min, corners[k]),
                                      glm::max(polygon.bounds.max, corners[k])};
                }
            }
            mesh.polygons.push_back(polygon);
        }
        return mesh;
    }

    NavMesh::Polygon outlineOf(int index) const {
        // An entry holds mostCorners vertex indices and then as many neighbours, so with six
        // corners polygon 2 would start at 24. Unused corners at the end are RC_MESH_NULL_IDX.
        const unsigned short* entry = &polygons_->polys[index * 2 * NavMesh::mostCorners];
        const Vec3 origin(polygons_->bmin[0], polygons_->bmin[1], polygons_->bmin[2]);
        NavMesh::Polygon polygon;
        polygon.neighbours.fill(NavMesh::none);
        for (std::size_t k = 0; k < NavMesh::mostCorners && entry[k] != RC_MESH_NULL_IDX; ++k, ++polygon.cornerCount) {
            const unsigned short* vertex = &polygons_->verts[entry[k] * 3];
            polygon.corners[k] = origin + Vec3(vertex[0], vertex[1], vertex[2]) * Vec3(cell_, cellHeight, cell_);
            // An edge without a neighbour holds a number beyond the polygon count and keeps none.
            // A real neighbour's number is valid as it stands, because convert adds the polygons
            // in Recast's order.
            if (int neighbour = entry[NavMesh::mostCorners + k]; neighbour < polygons_->npolys)
                polygon.neighbours[k] = neighbour;
        }
        return polygon;
    }

    // Not a copy, so the geometry must outlive the Bake.
    const NavGeometry& geometry_;
    float cell_;
    int height_, climb_;  ///< In cells.
    // False turns off Recast's log and timers.
    rcContext context_{false};
    Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

NavMesh bakeNavMesh(const NavGeometry& geometry) {
    return geometry.triangles.empty() ? NavMesh() : Bake(geometry).run();
}

}  // namespace tools
