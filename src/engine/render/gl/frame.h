#pragma once

#include "engine/render/moving_light.h"
#include "engine/render/view.h"

namespace engine {

inline constexpr int surfaceUnit = 0, lightmapUnit = 1;

/// What the passes of one frame share.
struct PaintedFrame {
    const Stage& stage;
    const View& view;
    const Visibility& visibility;
    const MovingLight& light;
    Vec3 fogColor;
    Vec2 fogRamp;  ///< The fog's share of a colour is its depth times x, plus y.
    int drawCalls = 0;
};

}  // namespace engine
