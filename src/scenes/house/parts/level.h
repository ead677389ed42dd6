#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

/// The shell and what others hang on it.
struct Level {};

}  // namespace scenes
