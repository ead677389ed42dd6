#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

/// The sound banks, the ambience and the music.
struct Soundscape {};

}  // namespace scenes
