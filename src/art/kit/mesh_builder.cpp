/*
 * Collects vertices and triangles for one mesh, shape by shape. The shapes break down into flat
 * faces, which go through addFlat() to addVertex() and addTriangle(), where the current pose and
 * paint are applied, so both must be set before a shape is added. Faces do not share vertices with
 * their neighbours, which keeps edges hard. finish() measures the result and hands it over.
 */
#include "art/kit/mesh_builder.h"

#include <algorithm>
#include <numeric>

#include "art/kit/polygon.h"

namespace art {

namespace {

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0,0), (1,0), (0,1)
// gives 1.
float turnOf(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The points must not be empty, since both ends of the range are dereferenced.
float extentAlong(Vec3 direction, const MeshBuilder::Points3& points) {
    const auto isBefore = [&](Vec3 a, Vec3 b) { return glm::dot(a - b, direction) < 0; };
    const auto [first, last] = std::minmax_element(points.begin(), points.end(), isBefore);
    return glm::dot(*last - *first, direction);
}

/// Ear clipping. The outline runs anticlockwise in the x-y plane, and so do the triangles.
std::vector<std::uint32_t> triangulate(const MeshBuilder::Points2& outline) {
    // Holds the corners not yet cut off. Each cut removes one, so an outline of n corners yields n
    // - 2 triangles.
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t i = 0, misses = 0; left.size() >= 3; i %= left.size()) {
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto inside = [&](std::uint32_t p) {
            return p != a && p != b && p != c && turnOf(outline[a], outline[b], outline[p]) >= 0 &&
                   turnOf(outline[b], outline[c], outline[p]) >= 0 && turnOf(outline[c], outline[a], outline[p]) >= 0;
        };
        // An ear turns left and has no other remaining corner in it or on its border. Corners on a
        // straight line are not ears either; if one is cut by the rule below, addTriangle() drops
        // its empty triangle.
        const bool isEar =
            turnOf(outline[a], outline[b], outline[c]) > 0 && std::none_of(left.begin(), left.end(), inside);
        // An outline that crosses itself has no ear left at some point: cut anyway, rather than go round for ever.
        if (isEar || misses > left.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + std::ptrdiff_t(i));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace

MeshBuilder& MeshBuilder::paint(const Paint& paint) {
    paint_ = paint;
    return *this;
}

Pose MeshBuilder::within(Pose inner) const {
    // In a mirror, turns about the axes that lie in the mirror run the other way.
    const Vec3 mirror = glm::sign(pose_.scale);
    const Quat turn = inner.rotation;
    // For a mirror in x, the factors come to (1, -1, -1): the turn about x stays and those about y
    // and z are reversed. Without a mirror they are all 1.
    inner.rotation = Quat(turn.w, Vec3(turn.x, turn.y, turn.z) * mirror * (mirror.x * mirror.y * mirror.z));
    return pose_ * inner;
}

std::uint32_t MeshBuilder::addVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    auto& surfaces = mesh_.surfaces;
    // Surfaces are listed once per mesh and found again by comparison. The vertex keeps the index
    // in one byte, which allows 256 surfaces.
    const auto surface = std::size_t(std::find(surfaces.begin(), surfaces.end(), paint_.surface) - surfaces.begin());
    if (surface == surfaces.size()) surfaces.push_back(paint_.surface);
    // Normals are divided by the scale, not multiplied, so that they stay square to a stretched
    // face; no scale may be 0. The glow is stored as a byte, so 0.45 becomes 114.
    mesh_.vertices.push_back({pose_.apply(position), unit(pose_.rotation * (normal / pose_.scale)), uv,
                              toPixel(paint_.tint), std::uint8_t(surface), std::uint8_t(clamp01(paint_.glow) * 255)});
    return std::uint32_t(mesh_.vertices.size() - 1);
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh_.vertices;
    // Triangles with no area are dropped here, after posing, so callers may pass corners that
    // coincide. Their vertices stay in the mesh.
    if (glm::length(glm::cross(v[b].position - v[a].position, v[c].position - v[a].position)) < 1e-9f) return;
    // An odd number of mirrored axes turns a triangle inside out, and swapping two corners turns
    // it back.
    const bool mirrored = pose_.scale.x * pose_.scale.y * pose_.scale.z < 0;
    mesh_.indices.insert(mesh_.indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
}

void MeshBuilder::addFlat(const Points3& corners, Vec3 normal, std::span<const std::uint32_t> triangles) {
    // The picture stands upright on walls and lies along x and z on floors.
    Vec3 across = std::abs(normal.y) > 0.99f ? axis::right : unit(glm::cross(normal, axis::up));
    Vec3 upwards = glm::cross(across, normal);
    // The picture is turned so that its v axis follows the longer side. The margin leaves nearly
    // square faces alone: 1.2 by 1 stays, 2 by 1 is turned.
    if (paint_.grained && extentAlong(across, corners) > 1.3f * extentAlong(upwards, corners))
        std::swap(across, upwards);
    const auto first = std::uint32_t(mesh_.vertices.size());
    // The picture's place comes from the corner's position before posing, so faces side by side in
    // one plane continue the same pattern.
    for (Vec3 corner : corners)
        addVertex(corner, normal, Vec2(glm::dot(corner, across), glm::dot(corner, upwards)) / paint_.repeat);
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        addTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
}

// The fan from corner 0 is right only for convex outlines, and the order of the corners decides
// which way the face looks. A face without area adds nothing.
MeshBuilder& MeshBuilder::face(const Points3& corners) {
    const Vec3 normal = unit(areaNormal(corners));
    if (normal == Vec3(0)) return *this;
    std::vector<std::uint32_t> fan;
    for (std::uint32_t i = 2; i < corners.size(); ++i) fan.insert(fan.end(), {0, i - 1, i});
    addFlat(corners, normal, {fan.data(), fan.size()});
    return *this;
}

// Lays several convex pieces of one plane as a single face, so that the grain is judged over the
// whole. Equal corners are merged, and the first piece gives the normal for all, so it needs an
// area and the others must run the same way round.
MeshBuilder& MeshBuilder::faces(const std::vector<Points3>& pieces) {
    Points3 corners;
    std::vector<std::uint32_t> fans;
    const auto indexOf = [&](Vec3 corner) {
        const auto index = std::size_t(std::find(corners.begin(), corners.end(), corner) - corners.begin());
        if (index == corners.size()) corners.push_back(corner);
        return std::uint32_t(index);
    };
    for (const Points3& piece : pieces)
        for (std::size_t i = 2; i < piece.size(); ++i)
            fans.insert(fans.end(), {indexOf(piece[0]), indexOf(piece[i - 1]), indexOf(piece[i])});
    if (!pieces.empty()) addFlat(corners, unit(areaNormal(pieces.front())), {fans.data(), fans.size()});
    return *this;
}

// Lets callers list corners in either direction: if the normal points towards inside, the order is
// reversed.
void MeshBuilder::faceAwayFrom(Vec3 inside, Points3 corners) {
    if (glm::dot(areaNormal(corners), middleOf(corners) - inside) < 0) std::reverse(corners.begin(), corners.end());
    face(corners);
}

// Shows the whole picture once, stretched to the size, and looks one way only.
MeshBuilder& MeshBuilder::panel(Vec3 center, Vec2 size) {
    const auto first = std::uint32_t(mesh_.vertices.size());
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        addVertex(center + Vec3((uv - 0.5f) * size, 0), axis::back, uv);
    addTriangle(first, first + 1, first + 2);
    addTriangle(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::box(Vec3 center, Vec3 size, float bevel) {
    // Sizes may be negative, as boxBetween() passes a plain difference of corners.
    const Vec3 half = glm::abs(size) / 2.0f;
    // The limit keeps a tenth of each half side flat: a side of 0.04 cuts a bevel of 0.02 to
    // 0.018.
    bevel = std::min({bevel, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
    // Each corner of the box is cut into three points, one on each of its faces.
    const auto point = [&](Vec3 corner, int onFace) {
        Vec3 offset = half - bevel;
        offset[onFace] = half[onFace];
        return center + corner * offset;
    };
    // Each axis gives its two faces and the four edges it shares with the next axis, which makes 6
    // faces and 12 edges without repeats.
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const auto corner = [&](float signA, float signB, float signC) {
            Vec3 signs;
            signs[a] = signA, signs[b] = signB, signs[c] = signC;
            return signs;
        };
        for (float s : {-1.0f, 1.0f}) {
            faceAwayFrom(center, {point(corner(s, -1, -1), a), point(corner(s, 1, -1), a), point(corner(s, 1, 1), a),
                                  point(corner(s, -1, 1), a)});
            if (bevel <= 0) continue;
            for (float t : {-1.0f, 1.0f}) {
                const Vec3 low = corner(s, t, -1), high = corner(s, t, 1);
                faceAwayFrom(center, {point(low, a), point(high, a), point(high, b), point(low, b)});
                // The 8 corner triangles belong to all three axes, so only the first one adds
                // them.
                if (a != 0) continue;
                for (Vec3 end : {low, high}) faceAwayFrom(center, {point(end, 0), point(end, 1), point(end, 2)});
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::boxBetween(Vec3 corner, Vec3 opposite, float bevel) {
    return box((corner + opposite) / 2.0f, opposite - corner, bevel);
}

// The beam is a box whose length lies along z, turned to look from one end to the other; the
// section gives its x and y.
MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
    return group({(from + to) / 2.0f, lookRotation(to - from)},
                 [&] { box(Vec3(0), Vec3(section, glm::distance(from, to)), bevel); });
}

MeshBuilder& MeshBuilder::extrude(Vec3 center, const Points2& givenOutline, float depth) {
    Points2 outline = givenOutline;
    float area = 0;
    // The signed sum holds for concave outlines too. A negative one means clockwise, which
    // triangulate() cannot take, so the outline is reversed.
    for (std::size_t i = 2; i < outline.size(); ++i) area += turnOf(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::reverse(outline.begin(), outline.end());

    Points3 front, rear;
    for (Vec2 p : outline) {
        front.push_back(center + Vec3(p, std::abs(depth) / 2));
        rear.push_back(center + Vec3(p, -std::abs(depth) / 2));
    }
    auto triangles = triangulate(outline);
    addFlat(front, axis::forward, {triangles.data(), triangles.size()});
    // Reversing the whole list keeps the groups of three together and flips each one, so the rear
    // cap looks the other way.
    std::reverse(triangles.begin(), triangles.end());
    addFlat(rear, axis::back, {triangles.data(), triangles.size()});
    for (std::size_t i = 0, n = outline.size(); i < n; ++i)
        face({rear[i], rear[(i + 1) % n], front[(i + 1) % n], front[i]});
    return *this;
}

MeshData MeshBuilder::finish() {
    // The bounds start from a real vertex, as starting from zero would always take in the origin.
    if (!mesh_.vertices.empty()) mesh_.bounds = {mesh_.vertices[0].position, mesh_.vertices[0].position};
    for (const Vertex& vertex : mesh_.vertices)
        mesh_.bounds = {glm::min(mesh_.bounds.min, vertex.position), glm::max(mesh_.bounds.max, vertex.position)};
    // The builder is left with an empty mesh, but its pose and paint stay as they were.
    return std::exchange(mesh_, {});
}

}  // namespace art
