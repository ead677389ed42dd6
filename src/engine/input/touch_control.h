#pragma once

#include <string_view>

#include "engine/input/touch.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// A control with two axes, "Horizontal" and "Vertical", over the ScreenElement of its own object (without one, over
/// the whole screen). It follows one finger: the first to come down on it and on no element that `catchesFingers`.
class TouchControl : public Behaviour {
public:
    enum class Kind {
        /// Reports the finger's speed: its movement since the last frame, in screen heights, times `gain`, divided by
        /// the frame time. A reader that multiplies by the frame time so gets the same from a swipe at any frame rate.
        pad,
        /// Reports the finger's offset from the centre, from -1 to 1.
        stick,
    };
    Kind kind = Kind::pad;
    float gain = 0.2f;
    /// For a pad: the swipe, in screen heights, that one pixel of the captured mouse stands for.
    Vec2 mouseGain{0};

    /// Right and up are positive. 0 when released, switched off or paused, and for any other name.
    float axis(std::string_view name);

    void onFrame() override { follow(); }

private:
    void onDisable() override { finger_ = -1; }
    void follow();
    const Touch* followedTouch();
    Rect area() const;

    int finger_ = -1;
    Vec2 value_{0};
    std::uint64_t followedInFrame_ = ~std::uint64_t(0);
};

}  // namespace engine
