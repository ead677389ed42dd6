#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

/// Morvid, the other inhabitants, and their traps.
struct Cast {};

}  // namespace scenes
