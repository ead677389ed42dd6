#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/screen_element.h"

/// What a scene says about how the keyboard and mouse work its controls. The controls themselves only see touches.
namespace engine {

enum class KeyCode { w, a, s, d, c, e, f, q, r, space, enter, escape, click, count };

std::string_view keyName(KeyCode key);

/// Lets keys put a finger on the ScreenElement of its object, while that is showing.
class KeyStandIn : public Behaviour {
public:
    std::vector<KeyCode> keys;
    /// A key that several showing buttons share goes to the highest.
    int priority = 0;
    /// While this is true, every other button comes first. Optional.
    std::function<bool()> givesWay;
    /// The finger rests for as long as the key is down. Otherwise it taps.
    bool holds = false;
    /// Shows the key, while the keyboard is in use. Optional.
    Ref<ScreenElement> badge;

    /// The showing button that this key presses, or null.
    static KeyStandIn* pressedBy(KeyCode key);
    Vec2 fingerPosition() const { return own<ScreenElement>()->screenRect().center(); }

    void onFrame() override;
};

/// Lets W, A, S and D drag the ScreenElement of its object, a joystick's knob.
class StickStandIn : public Behaviour {
public:
    Wire<ScreenElement> base;  ///< Marks the knob's home and stays there.
    Ref<ScreenElement> badge;  ///< Kept just below the base. Optional.

    void onFrame() override;
};

/// While one is active the mouse is captured, and moves the pads instead of a pointer.
class MouseCapture : public Component {};

/// Shows the ScreenElement of its object with one kind of input only.
class ShownWithInput : public Behaviour {
public:
    enum class Kind { touch, keyboard };

    explicit ShownWithInput(Kind kind) : kind_(kind) {}

    void onFrame() override;

private:
    void onEnable() override { onFrame(); }

    Kind kind_;
};

}  // namespace engine
