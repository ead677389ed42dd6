#pragma once

#include "engine/input/input.h"
#include "playtest/playtest.h"

/// The fingers that work the stick and the look pad.
namespace playtest {

/// The view rays pass the hand's layer.
inline constexpr int viewMask = ~(1 << 8);

/// On the screen for as long as it lives.
class Finger {
public:
    explicit Finger(Vec2 pixel) : source_(++count_), pixel_(pixel) { input().fingerDown(source_, pixel); }
    ~Finger() { input().fingerUp(source_); }
    Finger(const Finger&) = delete;

    Vec2 pixel() const { return pixel_; }
    void moveTo(Vec2 pixel) { input().fingerMove(source_, pixel_ = pixel); }

private:
    static inline Input::Source count_ = 0;
    Input::Source source_;
    Vec2 pixel_;
};

/// Call `turnTowards` before each frame.
class LookThumb {
public:
    /// Returns how many degrees the view is still off.
    float turnTowards(Vec3 direction);

private:
    std::optional<Finger> finger_;
};

/// Call `push` before each frame.
class StickThumb {
public:
    /// The knob goes a little beyond its ring, which is how the player runs.
    static constexpr float allTheWay = 1.25f;

    /// `way` is level and in the world; its length is how far the stick is pushed.
    void push(Vec3 way);

private:
    std::optional<Finger> finger_;
    Rect home_;
};

/// Where the view rays start; while the player hides or sits, the camera that draws.
Object eye();
bool isCrouched();
/// Throws LostControl unless the player has it.
void requireControl();

}  // namespace playtest
