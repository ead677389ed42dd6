/*
 * Collects what a navigation mesh is baked from: the triangles of colliders that belong in it, and
 * the upright boxes of ground that obstacles deny. gatherNavGeometry walks the object trees, asks
 * isBakedIntoNavigation before it takes a collider's triangles, and builds a Footprint from an
 * obstacle's box and pose.
 */
#include "engine/navigation/nav_geometry.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/collider_triangles.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace engine {

Footprint::Footprint(const Bounds& box, const Pose& place, const WalkerSize& walker) {
    Vec3 heading = place.rotation * axis::forward;
    // Keeps just the turn about the upright axis, so a tilted box still gets an upright frame; the
    // loop below widens the area to hold its tilted corners.
    frame = at(place.apply(box.center()), glm::degrees(std::atan2(heading.x, heading.z)));
    Vec3 half(0);
    for (int i = 0; i < 8; ++i) {
        Vec3 corner = glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4));
        half = glm::max(half, frame.unapply(place.apply(corner)));
    }
    // Feet are barred up to half a walker's height below the box: with half.y 1 and height 3.2,
    // the area runs from -2.6 to 1.
    area = {-half - Vec3(walker.radius, walker.height / 2, walker.radius),
            half + Vec3(walker.radius, 0, walker.radius)};
}

Footprint::Footprint(const NavObstacle& obstacle, const WalkerSize& walker)
    : Footprint(obstacle.box(), obstacle.object().pose(), walker) {}

bool isBakedIntoNavigation(const Collider& collider) {
    // An explicit choice wins over the tests below, so a trigger set to always is still baked.
    if (collider.navBake() != NavBake::automatic) return collider.navBake() == NavBake::always;
    if (collider.isTrigger() || !collider.isRunning()) return false;
    // Looks at the parents too, because a collider moves with whatever carries it.
    for (Object holder = collider.object(); holder; holder = holder.parent())
        if (holder.get<RigidBody>() || holder.get<Animator>() || holder.get<NavAgent>() || holder.get<NavObstacle>() ||
            holder.get<CapsuleMover>())
            return false;
    return true;
}

NavGeometry gatherNavGeometry(const WalkerSize& walker) {
    NavGeometry geometry{walker};
    for (Object root : world().roots()) {
        root.forEachInTree([&](Object object) {
            for (const auto& component : object.components()) {
                // Taken even when not running, since it may carve later and needs its cuts by
                // then.
                if (auto* obstacle = dynamic_cast<NavObstacle*>(component.get())) {
                    geometry.footprints.emplace_back(*obstacle, walker);
                } else if (auto* collider = dynamic_cast<Collider*>(component.get())) {
                    if (isBakedIntoNavigation(*collider)) appendTriangles(*collider, geometry.triangles);
                }
            }
        });
    }
    return geometry;
}

}  // namespace engine
