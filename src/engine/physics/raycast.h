#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Collider;
class RigidBody;

/// Bit n stands for layer n.
using LayerMask = int;
inline constexpr int layerThatRaysIgnore = 2;
inline constexpr LayerMask defaultRayMask = ~(1 << layerThatRaysIgnore);

/// What a ray met. As an Object it is the collider's own object: `hit->hasTag("golv")`.
struct RayHit : Object {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;  ///< The body that the collider belongs to, if any.
    Vec3 point, normal;
    float distance = 0;
};

/// The nearest solid collider along a ray. Rays pass through trigger volumes and through any collider that they start
/// inside, and see every move made so far. `direction` may have any length.
std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask = defaultRayMask);
std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask = defaultRayMask);

/// A ray from an object's position along its forward axis.
inline std::optional<RayHit> raycastFrom(Object eye, float maxDistance, LayerMask mask = defaultRayMask) {
    return raycast(eye.position(), eye.forward(), maxDistance, mask);
}

/// Replaces the contents of `found` with the solid colliders that an upright capsule there would overlap, oldest first.
void overlapCapsule(Vec3 center, float radius, float height, std::vector<Collider*>& found);

}  // namespace engine
