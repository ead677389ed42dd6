#pragma once

#include "engine/scene/world.h"

namespace scenes {

/// In the order of their build indices. The game opens with the first.
inline constexpr std::string_view names[] = {"Menu", "Scene", "EndScene"};

void addScenes(engine::World& world);

}  // namespace scenes
