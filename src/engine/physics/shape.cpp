/*
 * Builds Bullet forms from colliders, turns colliders into world triangles, and measures gaps
 * between convex pieces. `makeShape` works the object's scale into the sizes and leaves the centre
 * and tilt of boxes, spheres and capsules in `offset`; `appendTriangles` reuses it for everything
 * but meshes. `gapBetween` and `areWithin` both start from `measureCores` and take the margins off
 * afterwards.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/collider.h"
#include "engine/physics/collider_triangles.h"

namespace engine {
namespace {

constexpr float roundedEdge = 0.01f;
constexpr float thinnest = 0.002f;

float largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

std::unique_ptr<btCollisionShape> makeBox(Vec3 size) {
    auto box = std::make_unique<btBoxShape>(toBullet(glm::max(size * 0.5f, thinnest)));
    // A btBoxShape counts its margin inside the given size, so a smaller one sharpens the corners
    // without changing the box's extent.
    box->setMargin(std::min(box->getMargin(), roundedEdge));
    return box;
}

btConvexHullComputer hullOf(const std::vector<Vec3>& points) {
    btConvexHullComputer hull;
    if (!points.empty()) hull.compute(&points.front().x, sizeof(Vec3), int(points.size()), 0, 0);
    return hull;
}

std::unique_ptr<btCollisionShape> makeHull(const std::vector<Vec3>& points, Vec3 scale) {
    btConvexHullComputer corners = hullOf(points);
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(roundedEdge / 2);
    // Points go in without refreshing the bounds, so `recalcLocalAabb` must follow the loop.
    for (int i = 0; i < corners.vertices.size(); ++i)
        hull->addPoint(toBullet(points[std::size_t(corners.original_vertex_index[i])] * scale), false);
    hull->recalcLocalAabb();
    return hull;
}

Shape makeMesh(const MeshCollider& mesh, Vec3 scale, bool convex) {
    Shape shape;
    if (mesh.points().empty()) {
        shape.form = makeBox(Vec3(0));
    } else if (convex || mesh.indices().size() < 3) {
        shape.form = makeHull(mesh.points(), scale);
    } else {
        // The mesh form only refers to these triangles, so the Shape has to keep them for as long
        // as the form lives.
        shape.triangles = std::make_unique<btTriangleMesh>();
        auto corner = [&](std::size_t i) { return toBullet(mesh.points()[mesh.indices()[i]] * scale); };
        for (std::size_t i = 0; i + 2 < mesh.indices().size(); i += 3)
            shape.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        shape.form = std::make_unique<btBvhTriangleMeshShape>(shape.triangles.get(), true);
    }
    return shape;
}

void appendHull(const std::vector<Vec3>& points, std::vector<Vec3>& corners) {
    btConvexHullComputer hull = hullOf(points);
    auto point = [&](int index) { return points[std::size_t(hull.original_vertex_index[index])]; };
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* edge = &hull.edges[hull.faces[face]];
        int first = edge->getSourceVertex();
        // Fans out from the first corner: a face a, b, c, d gives a b c and a c d, and stops at
        // the edge leading back to a.
        for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != first; edge = edge->getNextEdgeOfFace())
            corners.insert(corners.end(),
                           {point(first), point(edge->getSourceVertex()), point(edge->getTargetVertex())});
    }
}

/// Leaves out the rounding (the whole radius of a sphere or capsule), which is why shallow overlaps still measure.
bool measureCores(const Piece& a, const Piece& b, btGjkEpaSolver2::sResults& result) {
    // Cores closer than this count as touching, since a direction drawn from so short a distance
    // is unreliable.
    return btGjkEpaSolver2::Distance(a.form, a.place, b.form, b.place, btVector3(0, 1, 0), result) &&
           result.distance > 1e-4f;
}

}  // namespace

btVector3 Shape::middle() const {
    btVector3 sum(0, 0, 0);
    if (form->getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE) return sum;
    const auto& hull = static_cast<const btConvexHullShape&>(*form);
    for (int i = 0; i < hull.getNumPoints(); ++i) sum += hull.getScaledPoint(i) / float(hull.getNumPoints());
    return sum;
}

Bounds Shape::boundsAt(const btTransform& place) const {
    btVector3 low, high;
    form->getAabb(place, low, high);
    return {fromBullet(low), fromBullet(high)};
}

Shape makeShape(const Collider& collider, Vec3 scale, bool mustBeConvex) {
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
        return makeMesh(*mesh, scale, mustBeConvex || mesh->isConvex());

    Shape shape;
    Vec3 stretch = glm::abs(scale);
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        shape.form = makeBox(glm::abs(box->size()) * stretch);
        // Sizes take the absolute scale, centres the signed one, so that mirroring works: an x
        // scale of -2 turns size 1 into 2 and a centre of 0.5 into -1.
        shape.offset.setOrigin(toBullet(box->center() * scale));
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        shape.form = std::make_unique<btSphereShape>(std::max(sphere->radius() * largest(stretch), thinnest));
        shape.offset.setOrigin(toBullet(sphere->center() * scale));
    } else {
        auto& capsule = dynamic_cast<const CapsuleCollider&>(collider);
        Vec3 along = glm::normalize(capsule.direction());
        // Only the scale across the axis widens the capsule. Along y with scale (2, 3, 1), radius
        // 0.5 and height 2 become 1 and 6, which leaves 6 - 2 = 4 between the cap centres.
        float radius = std::max(capsule.radius() * largest(stretch * (1.0f - glm::abs(along))), thinnest);
        float height = capsule.height() * glm::length(along * stretch);
        shape.form = std::make_unique<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.0f));
        shape.offset =
            btTransform(shortestArcQuat(btVector3(0, 1, 0), toBullet(along)), toBullet(capsule.center() * scale));
    }
    return shape;
}

void appendTriangles(const Collider& collider, std::vector<Vec3>& corners) {
    const Pose pose = collider.object().pose();
    std::vector<Vec3> points;
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        for (Vec3 point : mesh->points()) points.push_back(pose.apply(point));
        if (!mesh->isConvex()) {
            for (std::uint32_t index : mesh->indices()) corners.push_back(points[index]);
            return;
        }
    } else {
        // The scale is already in this shape, so `place` needs only rotation and position. Round
        // forms are replaced by the box around them.
        Shape shape = makeShape(collider, pose.scale, true);
        Bounds box = shape.boundsAt(btTransform::getIdentity());
        btTransform place = toBullet(pose) * shape.offset;
        // The bits of i pick the sides: 5 is max x, min y, max z.
        for (int i = 0; i < 8; ++i)
            points.push_back(fromBullet(place * toBullet(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)))));
    }
    appendHull(points, corners);
}

Gap gapBetween(const Piece& a, const Piece& b) {
    btGjkEpaSolver2::sResults result;
    if (measureCores(a, b, result)) {
        // Bullet gives the normal in the frame of `a`, pointing from `b` to `a`; going along it by
        // the margin of `b` leads from its core to its surface. Spheres of radius 0.5 with centres
        // 0.9 apart have a gap of 0.9 - 0.5 - 0.5 = -0.1, an overlap.
        Vec3 normal = fromBullet(a.place.getBasis() * result.normal);
        return {result.distance - a.form->getMargin() - b.form->getMargin(), normal,
                fromBullet(result.witnesses[1]) + normal * b.form->getMargin()};
    }
    // Cores that meet need the costlier search, which counts the margins itself and reports depth
    // as a negative distance.
    if (btGjkEpaSolver2::Penetration(a.form, a.place, b.form, b.place, btVector3(0, 1, 0), result))
        return {result.distance, fromBullet(a.place.getBasis() * result.normal), fromBullet(result.witnesses[1])};
    return {0, axis::up, fromBullet(a.place.getOrigin())};
}

bool areWithin(const Piece& a, const Piece& b, float distance) {
    btGjkEpaSolver2::sResults result;
    // Touching cores count as within reach whatever `distance` is, so their depth needn't be
    // searched for.
    return !measureCores(a, b, result) || result.distance - a.form->getMargin() - b.form->getMargin() <= distance;
}

}  // namespace engine
