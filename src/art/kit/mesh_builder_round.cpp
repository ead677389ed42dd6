/*
 * Shapes round and skinned solids, mostly by reducing one shape to another until only rings of
 * points are left. A cylinder is a cone, a cone is a lathed profile, and ellipsoids and tubes are
 * lofted rings. The skin step then turns rows of points into shared vertices, averaged normals,
 * texture coordinates and triangles. Point order decides which side faces out: oval rings stacked
 * upwards face outwards, and loft alone turns round rings that are listed the other way.
 */
#include <algorithm>
#include <numeric>

#include "art/kit/mesh_builder.h"
#include "art/kit/polygon.h"

namespace art {

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = glm::distance(from, to);
    return group({from, lookRotation(to - from) * euler(90, 0, 0)}, [&] {
        // Starting and ending on the axis closes both ends. A radius of 0 merely repeats an axis
        // point, which lathe drops, so a pointed cone needs no case of its own.
        lathe(Vec3(0), {{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}}, sides);
    });
}

MeshBuilder& MeshBuilder::sphere(Vec3 center, float radius, int sides) {
    return ellipsoid(center, Vec3(radius), sides);
}

MeshBuilder& MeshBuilder::ellipsoid(Vec3 center, Vec3 radii, int sides) {
    const int bands = std::max(3, sides * 2 / 3);
    std::vector<Points3> rings;
    for (int i = 0; i <= bands; ++i) {
        // The sine of pi is not exactly 0 in floats, so the top ring is forced to 0 to collapse
        // into one point as the bottom one does.
        const float angle = pi * float(i) / float(bands), reach = i == bands ? 0 : std::sin(angle);
        rings.push_back(oval(center - Vec3(0, radii.y * std::cos(angle), 0), radii.x * reach, radii.z * reach, sides));
    }
    return loft(rings);
}

MeshBuilder& MeshBuilder::ring(Vec3 center, Vec3 normal, float radius, float thickness, int sides) {
    constexpr int facets = 6;
    std::vector<Points3> rings;
    // The last ring repeats the first and so closes the tube; with no ends to cap, skin is called
    // directly and not loft.
    for (int i = 0; i <= facets; ++i) {
        const float angle = 2 * pi * float(i) / facets, reach = radius + thickness * std::cos(angle);
        rings.push_back(oval({0, thickness * std::sin(angle), 0}, reach, reach, sides));
    }
    return group({center, lookRotation(normal) * euler(90, 0, 0)}, [&] { skin(rings, true, Sides::front); });
}

MeshBuilder& MeshBuilder::lathe(Vec3 base, const Points2& profile, int sides) {
    // The profile is cut at its sharp corners, and each stretch is skinned by itself.
    std::vector<Points3> stretch;
    // Keeps the last ring as the start of the next stretch. Each stretch thus has its own vertices
    // there, and normals are not averaged over the corner.
    const auto flush = [&] {
        const bool level = stretch.size() == 2 && stretch[0][0].y == stretch[1][0].y;
        const bool fromAxis = stretch[0][0] == stretch[0][1], toAxis = stretch.back()[0] == stretch.back()[1];
        // A level pair with one end on the axis is a flat disc. Leaving the axis it is a bottom
        // and faces away from a point above; reaching the axis it is a top.
        if (level && fromAxis != toAxis) {
            faceAwayFrom(middleOf(stretch[0]) + (fromAxis ? axis::up : axis::down), stretch[fromAxis ? 1 : 0]);
        } else {
            skin(stretch, true, Sides::front);
        }
        stretch.erase(stretch.begin(), stretch.end() - 1);
    };
    Points2 points = profile;
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (std::size_t i = 0; i < points.size(); ++i) {
        stretch.push_back(oval(base + Vec3(0, points[i].y, 0), points[i].x, points[i].x, sides));
        if (i == 0) continue;
        // A dot below 0.6 is a bend of more than about 53 degrees. The end test comes first
        // because it guards points[i + 1]. A cylinder's profile bends twice by 90 degrees, so it
        // flushes as disc, wall, disc.
        if (i + 1 == points.size() ||
            glm::dot(glm::normalize(points[i] - points[i - 1]), glm::normalize(points[i + 1] - points[i])) < 0.6f)
            flush();
    }
    return *this;
}

MeshBuilder& MeshBuilder::tube(const Points3& path, float radius, int sides, float endRadius) {
    std::vector<Points3> rings;
    Vec3 across(0);
    for (std::size_t i = 0, last = path.size() - 1; i <= last; ++i) {
        // At either end of the path one of the two directions is zero, which unit lets through, so
        // the other decides alone.
        const Vec3 along = unit(unit(path[std::min(i + 1, last)] - path[i]) + unit(path[i] - path[i ? i - 1 : 0]));
        // Carrying the last ring's direction along keeps the rod from twisting.
        across = unit(across - along * glm::dot(across, along));
        if (across == Vec3(0)) across = lookRotation(along) * axis::right;
        const float reach = endRadius < 0 ? radius : blend(radius, endRadius, float(i) / float(last));
        Points3& points = rings.emplace_back(oval(Vec3(0), reach, reach, sides));
        for (Vec3& p : points) p = path[i] + across * p.x + glm::cross(across, along) * p.z;
    }
    return loft(rings);
}

MeshBuilder& MeshBuilder::loft(const std::vector<Points3>& givenRings) {
    std::vector<Points3> rings = givenRings;
    float outwards = 0;
    // Adds up whether the ring normals point the way the rings advance. A negative sum means that
    // the points run the wrong way round.
    for (std::size_t i = 1; i < rings.size(); ++i)
        outwards +=
            glm::dot(areaNormal(rings[i - 1]) + areaNormal(rings[i]), middleOf(rings[i]) - middleOf(rings[i - 1]));
    if (outwards < 0)
        for (Points3& points : rings) std::reverse(points.begin(), points.end());
    skin(rings, true, Sides::front);
    face(rings.back());
    return face({rings.front().rbegin(), rings.front().rend()});
}

MeshBuilder& MeshBuilder::sheet(const std::vector<Points3>& rows) {
    skin(rows, false, Sides::both);
    return *this;
}

void MeshBuilder::skin(const std::vector<Points3>& rows, bool closed, Sides sides) {
    // Ten closed points make 11 columns: the last repeats the first position with its own texture
    // coordinate, while the modulo gives both the same normal and hides the seam.
    const std::size_t count = rows.front().size(), columns = closed ? count + 1 : count;
    const auto point = [&](std::size_t row, std::size_t column) { return rows[row][column % count]; };

    std::vector<Vec3> normals(rows.size() * count);
    std::vector<float> across(columns), along(rows.size());
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (std::size_t c = 0; c + 1 < columns; ++c) {
            const Vec3 normal = unit(areaNormal({point(r, c), point(r, c + 1), point(r + 1, c + 1), point(r + 1, c)}));
            for (std::size_t row : {r, r + 1}) {
                for (std::size_t column : {c, c + 1}) normals[row * count + column % count] += normal;
                // The widest gap in any row sets the column's width, so u stays constant along a
                // column.
                across[c + 1] = std::max(across[c + 1], glm::distance(point(row, c), point(row, c + 1)));
            }
            along[r + 1] += glm::distance(point(r, c), point(r + 1, c)) / float(columns - 1);
        }
    }
    std::partial_sum(across.begin(), across.end(), across.begin());
    std::partial_sum(along.begin(), along.end(), along.begin());

    for (float side : {1.0f, -1.0f}) {
        if (side < 0 && sides == Sides::front) break;
        const auto first = std::uint32_t(mesh_.vertices.size()), stride = std::uint32_t(columns);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < columns; ++c)
                addVertex(point(r, c), normals[r * count + c % count] * side,
                          Vec2(across[c], along[r]) / paint_.repeat);
        for (std::uint32_t r = 0; r + 1 < rows.size(); ++r) {
            for (std::uint32_t c = 0; c + 1 < stride; ++c) {
                // With 11 columns, row 1 and column 2 give first + 13, and first + 25 opposite.
                // Swapping the other two corners reverses the winding for the back.
                const std::uint32_t corner = first + r * stride + c, opposite = corner + stride + 1;
                const std::uint32_t before = side > 0 ? corner + 1 : corner + stride;
                const std::uint32_t after = side > 0 ? corner + stride : corner + 1;
                addTriangle(corner, before, opposite);
                addTriangle(corner, opposite, after);
            }
        }
    }
}

MeshBuilder::Points3 oval(Vec3 center, float radiusX, float radiusZ, int sides) {
    MeshBuilder::Points3 points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * float(i) / float(sides);
        points.push_back(center + Vec3(radiusX * std::sin(angle), 0, radiusZ * std::cos(angle)));
    }
    return points;
}

}  // namespace art
