#pragma once

#include <span>

#include "engine/assets/asset.h"

namespace engine {

struct PlacedMesh {
    Mesh mesh;
    Pose pose;
};

/// All the meshes as one, each where its pose puts it.
MeshData mergeMeshData(std::span<const PlacedMesh> parts);
/// The same as a new asset, made at run time: it is never looked for in the pack.
Mesh mergeMeshes(std::span<const PlacedMesh> parts);

}  // namespace engine
