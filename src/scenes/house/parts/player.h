#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

/// The player, the hand, and the places to hide in.
struct PlayerRig {};

}  // namespace scenes
