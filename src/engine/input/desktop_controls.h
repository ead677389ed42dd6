#pragma once

#include <array>

#include "engine/input/stand_ins.h"

namespace engine {

/// Turns the keyboard and mouse into fingers. The host passes its events on, and calls `update` before each frame.
class DesktopControls {
public:
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    /// Pixels from the lower left.
    void mouseMoved(Vec2 position, Vec2 movement);
    void mouseDown();
    void mouseUp();
    /// A real finger has touched the screen: the keyboard is no longer in use.
    void screenTouched();
    /// Lets go of every key and finger, and of the mouse until the next click or key.
    void focusLost();

    void update();
    /// Whether the host should hide the pointer and keep it in the window.
    bool capturesMouse() const;

private:
    bool isDown(KeyCode key) const { return down_[std::size_t(key)]; }
    /// False if no button that is showing has that key.
    bool pressButton(KeyCode key);
    void dragStick();
    Vec2 stickDeflection() const;

    std::array<bool, std::size_t(KeyCode::count)> down_{};
    Vec2 pointer_{0};
    bool mouseFreed_ = false;
    bool stickHeld_ = false;
};

}  // namespace engine
