#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

/// The controls, texts and overlays on the screen.
struct Hud {};

}  // namespace scenes
