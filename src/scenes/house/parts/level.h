#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

/// The shell and all that is fixed in it. The waypoints and "ObjectResetPoint" are found by their names.
struct Level {
    Object root = Object::create("Level");
};

void buildLevel(const Level& level);

}  // namespace scenes
