#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

/// The things to carry, and the locks and puzzles that take them.
struct Items {};

}  // namespace scenes
