/*
 * Answers where on the mesh a point belongs, and turns a mesh into bytes and back. Queries first
 * work seen from above, with the polygons' edges, then take the height from the finer ground
 * triangles. fromBytes checks sizes and indices before it hands out a mesh, because the queries
 * index without checks.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr float endless = std::numeric_limits<float>::max();

using Counts = std::array<std::uint32_t, 2>;

/// The height of the triangle that the point is over, or most nearly over.
float heightOver(std::span<const NavMesh::Triangle> triangles, Vec3 point) {
    // The least barycentric weight tells how deep inside a triangle the point is: weights 0.5, 0.3
    // and 0.2 give 0.2, while a point outside has a negative one. The greatest depth wins; with no
    // usable triangle the point keeps its own height.
    float height = point.y, deepest = -endless;
    for (const auto& [a, b, c] : triangles) {
        float area = rightOf(a, b, c);
        // Upright or collapsed triangles have no area from above and would divide by nearly zero.
        if (std::abs(area) < 1e-6f) continue;
        Vec3 weights = Vec3(rightOf(b, c, point), rightOf(c, a, point), rightOf(a, b, point)) / area;
        float depth = std::min({weights.x, weights.y, weights.z});
        if (depth <= deepest) continue;
        deepest = depth;
        height = glm::dot(weights, Vec3(a.y, b.y, c.y));
    }
    return height;
}

bool isSound(const NavMesh::Polygon& polygon, const NavMesh& mesh) {
    if (polygon.cornerCount < 3 || polygon.cornerCount > NavMesh::mostCorners) return false;
    if (polygon.firstTriangle < 0 || polygon.triangleCount < 0) return false;
    if (std::uint64_t(polygon.firstTriangle) + std::uint64_t(polygon.triangleCount) > mesh.ground.size()) return false;
    return std::all_of(polygon.neighbours.begin(), polygon.neighbours.end(),
                       [&](int index) { return index >= NavMesh::none && index < int(mesh.polygons.size()); });
}

}  // namespace

// The share along the segment is measured without height, which is then blended in: from (0, 0, 0)
// to (4, 2, 0), the point (1, 9, 3) gives 0.25 and so (1, 0.5, 0). A segment without level length
// yields its start.
Vec3 nearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    Vec2 along(to.x - from.x, to.z - from.z), towards(point.x - from.x, point.z - from.z);
    float squaredLength = glm::dot(along, along);
    return squaredLength > 0 ? glm::mix(from, to, clamp01(glm::dot(along, towards) / squaredLength)) : from;
}

Vec3 NavMesh::Polygon::center() const {
    Vec3 sum(0);
    for (int i = 0; i < cornerCount; ++i) sum += corner(i);
    return sum / float(cornerCount);
}

bool NavMesh::Polygon::covers(Vec3 point) const {
    // Corners run clockwise, so inside is to the right of the edges; the small tolerance lets a
    // point on a shared edge count for both polygons.
    for (int i = 0; i < cornerCount; ++i)
        if (rightOf(corner(i), corner(i + 1), point) < -1e-4f) return false;
    return true;
}

Vec3 NavMesh::nearestPointOn(int index, Vec3 point) const {
    const Polygon& shape = polygon(index);
    Vec3 nearest = point;
    if (!shape.covers(point)) {
        float least = endless;
        for (int i = 0; i < shape.cornerCount; ++i) {
            Vec3 onEdge = nearestOnSegment(shape.corner(i), shape.corner(i + 1), point);
            if (float distance = levelDistance(onEdge, point); distance < least) least = distance, nearest = onEdge;
        }
    }
    nearest.y = heightOver({ground.data() + shape.firstTriangle, std::size_t(shape.triangleCount)}, nearest);
    return nearest;
}

NavMesh::Spot NavMesh::nearest(Vec3 point, std::span<const int> closed) const {
    Spot best;
    float least = endless;
    // A first round among the polygons close by spares nearly all others the exact test.
    for (float limit : {16.0f, endless}) {
        for (std::size_t i = 0; i < polygons.size(); ++i) {
            const Bounds& box = polygons[i].bounds;
            // Remoteness is squared, so the limit of 16 means 4 units level or 2 in height. The
            // box's distance is a lower bound for the polygon inside it.
            if (remoteness(glm::clamp(point, box.min, box.max), point) >= std::min(least, limit)) continue;
            if (!closed.empty() && closed[i]) continue;
            Vec3 candidate = nearestPointOn(int(i), point);
            if (float away = remoteness(candidate, point); away < least) least = away, best = {int(i), candidate};
        }
        // An open polygon that was skipped is no nearer than the limit or the best so far, so a
        // find within the limit is final.
        if (least <= limit) break;
    }
    return best;
}

BlobData NavMesh::toBytes() const {
    BlobData bytes;
    auto append = [&](const auto& list) {
        auto view = std::as_bytes(std::span(list.data(), list.size()));
        bytes.insert(bytes.end(), view.begin(), view.end());
    };
    // The counts come first, then both lists as raw memory, so a change to the members of Polygon
    // changes the format.
    append(Counts{std::uint32_t(polygons.size()), std::uint32_t(ground.size())});
    append(polygons);
    append(ground);
    return bytes;
}

NavMesh NavMesh::fromBytes(const BlobData& bytes) {
    Counts counts;
    if (bytes.size() < sizeof counts) return {};
    std::memcpy(counts.data(), bytes.data(), sizeof counts);
    std::uint64_t polygonBytes = std::uint64_t(counts[0]) * sizeof(Polygon);
    std::uint64_t groundBytes = std::uint64_t(counts[1]) * sizeof(Triangle);
    // Demands the exact size, so that the copies below stay in range; a mesh without polygons or
    // without ground counts as empty.
    if (!polygonBytes || !groundBytes || bytes.size() != sizeof counts + polygonBytes + groundBytes) return {};

    NavMesh mesh{std::vector<Polygon>(counts[0]), std::vector<Triangle>(counts[1])};
    std::memcpy(static_cast<void*>(mesh.polygons.data()), bytes.data() + sizeof counts, std::size_t(polygonBytes));
    std::memcpy(static_cast<void*>(mesh.ground.data()), bytes.data() + sizeof counts + polygonBytes,
                std::size_t(groundBytes));
    // Comes last, since isSound compares indices with the sizes of the finished lists. One bad
    // polygon rejects the whole mesh.
    for (const Polygon& polygon : mesh.polygons)
        if (!isSound(polygon, mesh)) return {};
    return mesh;
}

}  // namespace engine
