#pragma once

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/bullet_math.h"

namespace engine {

class Collider;

/// A collider's form at one scale.
struct Shape {
    std::unique_ptr<btTriangleMesh> triangles;  ///< What `form` reads, if it is not convex.
    std::unique_ptr<btCollisionShape> form;
    btTransform offset = btTransform::getIdentity();  ///< From the object's position and rotation.

    /// A point well inside a convex form, in the form's own space.
    btVector3 middle() const;
    Bounds boundsAt(const btTransform& place) const;
};

/// `mustBeConvex` turns a mesh into its hull.
Shape makeShape(const Collider& collider, Vec3 scale, bool mustBeConvex);

/// A convex form at a place.
struct Piece {
    const btConvexShape* form;
    btTransform place;
};

/// Calls `visit(Piece)` for the form itself if it is convex, else for those of its triangles that reach into `region`.
template <class Visit>
void forEachPiece(const btCollisionShape& form, const btTransform& place, const Bounds& region, Visit&& visit) {
    if (form.isConvex()) return visit(Piece{static_cast<const btConvexShape*>(&form), place});

    struct Visitor : btTriangleCallback {
        Visitor(Visit& call, const btTransform& where) : visit(call), place(where) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(Piece{&triangle, place});
        }
        Visit& visit;
        const btTransform& place;
    } visitor(visit, place);
    btVector3 low, high;
    btTransformAabb(toBullet(region.min), toBullet(region.max), 0, place.inverse(), low, high);
    static_cast<const btConcaveShape&>(form).processAllTriangles(&visitor, low, high);
}

/// How two pieces stand to each other.
struct Gap {
    float distance;  ///< Negative where they overlap.
    Vec3 normal;     ///< From the second towards the first.
    Vec3 point;      ///< On the second.
};

Gap gapBetween(const Piece& a, const Piece& b);
/// Much cheaper than `gapBetween` for pieces that overlap deeply.
bool areWithin(const Piece& a, const Piece& b, float distance);

}  // namespace engine
