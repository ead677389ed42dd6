#pragma once

#include "engine/assets/asset.h"

/// The painting behind the menu. Its plane is measured in screen heights from the middle of the screen.
namespace art::backdrop {

using namespace engine;

struct Layer {
    Texture picture;
    Rect place;
};

/// The parsonage under the moon. It is wide enough for 21:9, and all that matters is within 4:3.
Layer parsonage();
/// Her shape in the lit window.
Layer watcher();
/// Wider than any screen, so that it can drift.
Layer mist(int seed);

/// A soft light for behind a word.
Texture halo(float strength);

}  // namespace art::backdrop
