/*
 * Answers rays and capsule overlaps against the solid colliders. `raycast` normalizes the
 * direction and adds a layer filter, then `Physics::castRay` brings the tree up to date, gathers
 * the colliders whose bounds are crossed and has `castRayAt` measure them. Boxes are solved
 * directly, other forms go through Bullet. The capsule query asks the same tree, then tests the
 * pieces of what it finds.
 */
#include "engine/physics/raycast.h"

#include "engine/physics/physics.h"

namespace engine {
namespace {

struct Meeting {
    float distance;
    Vec3 normal;
};

/// Most rays meet boxes, and Bullet only approximates where.
std::optional<Meeting> meetBox(const ColliderState& collider, Vec3 origin, Vec3 direction) {
    Vec3 half = fromBullet(static_cast<const btBoxShape&>(*collider.shape.form).getHalfExtentsWithMargin());
    Vec3 from = fromBullet(collider.place.invXform(toBullet(origin)));
    Vec3 inverse = inverseOf(fromBullet(toBullet(direction) * collider.place.getBasis()));
    Vec2 stretch = stretchInside({-half, half}, from, inverse);
    // A negative entry means that the ray starts inside the box or has it behind, and neither
    // counts as a hit.
    if (stretch.x > stretch.y || stretch.x < 0) return {};

    // Distances to the three planes that face the ray; the last one crossed is the face it enters
    // by. From x = -3 along +x with a half size of 1: (-1 + 3) * 1 = 2, and the normal is -x.
    Vec3 enter = (-glm::sign(inverse) * half - from) * inverse;
    int face = toBullet(enter).maxAxis();
    return Meeting{stretch.x, fromBullet(collider.place.getBasis().getColumn(face)) * -glm::sign(inverse[face])};
}

std::optional<Meeting> meetOther(const ColliderState& collider, Vec3 origin, Vec3 direction, float length) {
    btCollisionShape* form = collider.shape.form.get();
    // Only the stretch near the collider is cast: the result is the more exact for it.
    Vec2 stretch = stretchInside(grown(collider.bounds, 0.1f), origin, inverseOf(direction));
    float start = std::max(stretch.x, 0.0f), end = std::min(stretch.y, length);
    if (start >= end) return {};
    btTransform from = toBullet(Pose{origin + direction * start}), to = toBullet(Pose{origin + direction * end});

    btSphereShape point(0);
    // With a start of 0 the ray may begin inside the form, and it has to pass out of that one
    // unseen.
    if (start == 0 && form->isConvex() &&
        areWithin({&point, from}, {static_cast<btConvexShape*>(form), collider.place}, 0))
        return {};

    btCollisionObject target;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &target, form, collider.place, result);
    if (!result.hasHit()) return {};
    // The fraction counts from `start`, not from the origin: a quarter of the way from 2 to 6 is a
    // distance of 3.
    return Meeting{glm::mix(start, end, result.m_closestHitFraction), fromBullet(result.m_hitNormalWorld)};
}

}  // namespace

std::optional<RayHit> castRayAt(const ColliderState& collider, Vec3 origin, Vec3 direction, float length) {
    auto meeting = collider.shape.form->getShapeType() == BOX_SHAPE_PROXYTYPE
                       ? meetBox(collider, origin, direction)
                       : meetOther(collider, origin, direction, length);
    if (!meeting || meeting->distance > length) return {};
    return RayHit{collider.owner.object(),
                  &collider.owner,
                  collider.body ? &collider.body->owner : nullptr,
                  origin + direction * meeting->distance,
                  meeting->normal,
                  meeting->distance};
}

std::optional<RayHit> Physics::castRay(Vec3 origin, Vec3 direction, float length,
                                       const std::function<bool(const ColliderState&)>& accepts) {
    solids().collect(origin, direction, length, crossings_);
    std::optional<RayHit> nearest;
    // `accepts` must not cast a ray through here itself: that would refill `crossings_` in the
    // middle of the loop.
    for (const auto& crossing : crossings_) {
        // Relies on crossings sorted by where the ray enters their bounds. After a hit at 2,
        // bounds entered at 2.5 can't hold a nearer one, but those entered at 1.8 may.
        if (nearest && crossing.enter > nearest->distance) break;
        if (!accepts(*crossing.collider)) continue;
        auto hit = castRayAt(*crossing.collider, origin, direction, length);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    direction = normalizedOrZero(direction);
    // Also ends a `linecast` between two equal points.
    if (direction == Vec3(0)) return {};
    return physics().castRay(origin, direction, maxDistance, [mask](const ColliderState& collider) {
        return (unsigned(mask) >> collider.owner.object().layer() & 1) != 0;
    });
}

std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask) {
    return raycast(from, to - from, glm::distance(from, to), mask);
}

void overlapCapsule(Vec3 center, float radius, float height, std::vector<Collider*>& found) {
    // Bullet wants the distance between the cap centres: radius 0.3 and height 1.8 give 1.2. A
    // height under two radii leaves a sphere.
    btCapsuleShape form(radius, std::max(height - 2 * radius, 0.0f));
    Piece capsule{&form, toBullet(Pose{center})};
    Vec3 half(radius, std::max(height / 2, radius), radius);
    Bounds region{center - half, center + half};

    std::vector<ColliderState*> nearby;
    physics().solids().collect(region, nearby);
    found.clear();
    for (ColliderState* other : nearby) {
        bool overlaps = false;
        forEachPiece(*other->shape.form, other->place, region,
                     [&](const Piece& piece) { overlaps = overlaps || areWithin(capsule, piece, 0); });
        if (overlaps) found.push_back(&other->owner);
    }
}

}  // namespace engine
