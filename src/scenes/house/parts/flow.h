#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

/// The day cycle and its cut-scenes.
struct Flow {};

}  // namespace scenes
