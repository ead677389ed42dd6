#pragma once

#include "engine/assets/asset.h"

namespace art {

/// Blood round the edges of the screen. `reach`, from 0 to 1, is how far in it comes; each seed splashes differently.
engine::Texture bloodOverlay(int seed, float reach);

}  // namespace art
