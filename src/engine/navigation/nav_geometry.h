#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"

namespace engine {

class Collider;
class NavObstacle;

/// The ground that an obstacle denies to a walker's feet: an upright box.
struct Footprint {
    Footprint(const Bounds& box, const Pose& place, const WalkerSize& walker);
    Footprint(const NavObstacle& obstacle, const WalkerSize& walker);

    bool contains(Vec3 point) const { return area.contains(frame.unapply(point)); }

    Pose frame;
    Bounds area;  ///< Within the frame.
};

/// What a navigation mesh is baked from.
struct NavGeometry {
    WalkerSize walker;
    std::vector<Vec3> triangles;  ///< Three corners each.
    /// The mesh's polygons are cut along these, so that each can be taken out later.
    std::vector<Footprint> footprints;
};

/// Whether the collider belongs in the navigation mesh (see NavBake).
bool isBakedIntoNavigation(const Collider& collider);
/// The colliders and obstacles of the loaded scene.
NavGeometry gatherNavGeometry(const WalkerSize& walker);

/// Bakes meshes that no pack supplies. The game itself has none: tools and tests install one.
inline NavMesh (*navigationBaker)(const NavGeometry&) = nullptr;

}  // namespace engine
