#pragma once

#include <span>

#include "engine/core/math.h"

/// What a component can ask about the player's fingers and the device.
namespace engine {

/// A touch is `began` for one frame, then `moved` or `resting`, and `ended` or `cancelled` for its last frame.
enum class TouchPhase { began, moved, resting, ended, cancelled };

struct Touch {
    int fingerId = 0;  ///< The lowest number that was free when the finger came down.
    TouchPhase phase = TouchPhase::began;
    Vec2 position{0};  ///< Pixels from the lower left.
    Vec2 movement{0};  ///< Since the last frame.
    int tapCount = 1;  ///< 2 for the second of two quick taps on one spot, and so on.

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// This frame's touches, oldest first.
std::span<const Touch> touches();

/// The device's acceleration in g, along the screen's axes. Zero where there is no sensor.
Vec3 tilt();

/// In pixels.
Vec2 screenSize();
/// The part of the screen that no notch or rounded corner hides, in pixels from the lower left.
Rect safeArea();

}  // namespace engine
