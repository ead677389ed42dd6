#pragma once

#include "engine/navigation/nav_geometry.h"

namespace tools {

/// Bakes a navigation mesh with Recast. The mesh is empty if there is nowhere to stand.
engine::NavMesh bakeNavMesh(const engine::NavGeometry& geometry);
/// The same, but kept in the build folder under a digest of the geometry, and baked only if it is not there.
engine::NavMesh bakeNavMeshCached(const engine::NavGeometry& geometry);

/// From now on, a scene that is loaded without a pack bakes its own mesh and declares it as a Blob.
inline void installNavigationBaker() { engine::navigationBaker = bakeNavMeshCached; }

}  // namespace tools
