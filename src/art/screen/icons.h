#pragma once

#include "engine/assets/asset.h"

namespace art {

using namespace engine;

enum class Icon {
    hand,
    door,
    drop,
    place,
    crossbow,
    shotgun,
    standing,
    crouching,
    hide,
    unhide,
    enterCar,
    leaveCar,
    ignition,
    forward,
    reverse,
    trap,
    crank,
    fuel,
    pause,
    knob,
    ring,
    boxEmpty,
    boxTicked,
    flourish,
    chevron,
    look,
};

/// A line drawing, as a distance field: for a screen element with `textureIsShape`.
Texture icon(Icon which);

}  // namespace art
