#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

/// The car and its garage.
struct Car {};

}  // namespace scenes
