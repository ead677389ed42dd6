#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

/// Doors, drawers, levers and the tunnel.
struct Mechanisms {};

}  // namespace scenes
