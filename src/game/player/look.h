#pragma once

#include "game/common/game.h"

namespace engine {
class TouchControl;
}

namespace game {

class saveSensitivityData;

/// Turns a body and tilts its head by the look pad.
class CameraFollowExample : public Behaviour {
public:
    Ref<TouchControl> RotateJoystick;
    float PitchSpeed = 10, YawSpeed = 10;
    float rotationx = 0;  ///< Degrees above the horizon.
    Wire<> player, playerHead;
    Wire<> playerActive;  ///< The head tilts only while this is active.
    Wire<saveSensitivityData> senseHolder;

    void onStart() override;
    void onFrame() override;

private:
    Ref<saveSensitivityData> SensData;
};

/// The look control on a camera's object, if it has one.
Ref<Behaviour> lookControlOn(Object camera);
/// Turns `eye` towards `target` by this frame's share of `radiansPerSecond`.
void turnViewTowards(Object eye, Object target, float radiansPerSecond);

}  // namespace game
