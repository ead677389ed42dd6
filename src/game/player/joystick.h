#pragma once

#include "engine/core/reserved.h"
#include "game/common/game.h"

namespace engine {
struct Touch;
}

namespace game {

class Footsteps;

/// How far the knob's lower left corner may be dragged.
struct Boundary {
    Vec2 min{0}, max{0};
};

/// The on-screen stick. It holds one finger at a time and counts quick taps.
class Joystick : public Behaviour {
public:
    static constexpr float tapTimeDelta = 0.3f;

    Vec2 position{0};  ///< The knob's offset from home: about -1 to 1 each way.
    int tapCount = 0;
    int lastFingerId = -1;

    bool touchPad = false;  ///< A faint zone that only counts taps, in place of a knob.
    Rect touchZone;
    Vec2 deadZone{0};
    bool normalize = false;  ///< Stretches what is outside the dead zone over the whole range.
    Wire<ScreenPicture> joystickRing;

    bool IsFingerDown() const { return lastFingerId != -1; }
    /// Another joystick has taken that finger.
    void LatchedFinger(int fingerId);
    void ResetJoystick();
    void Disable();

    void onStart() override;
    void onFrame() override;

private:
    void onDisable() override;

    void latch(const Touch& touch);
    void follow(const Touch& touch);
    void updatePosition();

    static inline std::vector<Ref<Joystick>> joysticks = reserved<Ref<Joystick>>(4);
    static inline bool enumeratedJoysticks = false;

    Ref<ScreenPicture> gui;  ///< The knob.
    Ref<Footsteps> footstepScriptHolder;
    Rect defaultRect;
    Boundary guiBoundary;
    Vec2 guiTouchOffset{0}, guiCenter{0}, fingerDownPos{0};
    float tapTimeWindow = 0;
    bool havestopped = false;
};

}  // namespace game
