#pragma once

#include "engine/scene/object.h"

namespace art {

using namespace engine;

/// Ombrelise: a veiled girl, 2.9 tall, who hangs a little above the floor. She is two see-through Renderers.
struct OmbreliseFigure {
    Object gown;  ///< Its material is also that of her arms.
    Object veil;
};

/// Adds her below `root`, facing along z, and an Animator on `root` whose loop "Attack" plays by itself: she sways and
/// holds out her arms. It is made for a speed of 0.1. With `veilFollowsGown`, the gown's colour alone fades all of her.
OmbreliseFigure addOmbrelise(Object root, float opacity, bool veilFollowsGown = false);

}  // namespace art
