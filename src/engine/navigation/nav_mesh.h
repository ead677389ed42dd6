#pragma once

#include <array>
#include <span>

#include "engine/assets/asset.h"

namespace engine {

/// Convex polygons that cover where a walker's feet may be.
struct NavMesh {
    static constexpr int mostCorners = 6;
    static constexpr int none = -1;

    struct Polygon {
        /// Clockwise, seen from above. Edge i runs from corner i to the next.
        std::array<Vec3, mostCorners> corners{};
        std::array<int, mostCorners> neighbours{};
        int cornerCount = 0;
        /// Its stretch of `ground`.
        int firstTriangle = 0, triangleCount = 0;
        Bounds bounds;

        Vec3 corner(int i) const { return corners[std::size_t(i % cornerCount)]; }
        int neighbour(int edge) const { return neighbours[std::size_t(edge)]; }
        Vec3 center() const;
        /// Whether the point is over or under it.
        bool covers(Vec3 point) const;
    };
    using Triangle = std::array<Vec3, 3>;

    /// A point on the mesh.
    struct Spot {
        int polygon = none;
        Vec3 point{0};

        explicit operator bool() const { return polygon != none; }
    };

    const Polygon& polygon(int index) const { return polygons[std::size_t(index)]; }
    Vec3 nearestPointOn(int index, Vec3 point) const;
    /// Polygons whose entry in `closed` is not zero are left out; an empty list leaves out none.
    Spot nearest(Vec3 point, std::span<const int> closed = {}) const;

    BlobData toBytes() const;
    /// An empty mesh if the bytes are not a sound one.
    static NavMesh fromBytes(const BlobData& bytes);

    std::vector<Polygon> polygons;
    /// A polygon can span both a floor and a stair, so heights come from these finer triangles.
    std::vector<Triangle> ground;
};

/// Like the squared distance, but height counts double: across the room is nearer than through the floor.
inline float remoteness(Vec3 a, Vec3 b) {
    Vec3 apart = (a - b) * Vec3(1, 2, 1);
    return glm::dot(apart, apart);
}

/// Positive if `point` is to the right of the line from `from` to `to`, seen from above.
inline float rightOf(Vec3 from, Vec3 to, Vec3 point) {
    return (to.z - from.z) * (point.x - from.x) - (to.x - from.x) * (point.z - from.z);
}

/// The point of a segment that is nearest, seen from above.
Vec3 nearestOnSegment(Vec3 from, Vec3 to, Vec3 point);

inline float levelDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace engine
