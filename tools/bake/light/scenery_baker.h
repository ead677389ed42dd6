#pragma once

#include <filesystem>

#include "bake/light/quality.h"
#include "engine/render/scenery.h"

namespace tools {

/// Bakes the scene that has just been loaded. Given a cache folder, it reuses an earlier bake of the same meshes,
/// lights and rooms; several programs may share the folder.
engine::Scenery bakeScenery(const LightQuality& quality, const std::filesystem::path& cacheFolder = {});

/// MORVID_BAKE_CACHE if that is set, else a folder beside the programs.
std::filesystem::path defaultBakeCache();

}  // namespace tools
