/*
 * Turns the player by the look pad and offers two helpers for views that turn by themselves. Yaw
 * turns the body and pitch tilts the head, both scaled by the sensitivity slider, which is read
 * again each frame so that changes carry over during play.
 */
#include "game/player/look.h"

#include "engine/input/touch_control.h"
#include "game/player/sensitivity.h"

namespace game {

void CameraFollowExample::onStart() {
    SensData = senseHolder;
    YawSpeed = SensData->sliderValue;
    PitchSpeed = YawSpeed * 0.5f;
}

void CameraFollowExample::onFrame() {
    PitchSpeed = playerActive.isActive() ? YawSpeed * 0.5f : 0;
    SensData = senseHolder;
    YawSpeed = SensData->sliderValue;
    if (!RotateJoystick) return;

    const float step = 5 * frameTime();
    player.turn(axis::up, RotateJoystick->axis("Horizontal") * YawSpeed * step);
    // Full stick at slider value 10 gives 10 * 0.5 * 5 = 25 degrees a second; a PitchSpeed of 0
    // keeps the present tilt.
    rotationx = glm::clamp(rotationx + RotateJoystick->axis("Vertical") * PitchSpeed * step, -80.0f, 80.0f);
    playerHead.setLocalAngles({-rotationx, 0, playerHead.localAngles().y});
}

Ref<Behaviour> lookControlOn(Object camera) {
    Component* control = camera.get("CameraFollowExample");
    return control ? Ref<Behaviour>(*control) : Ref<Behaviour>();
}

void turnViewTowards(Object eye, Object target, float radiansPerSecond) {
    const Vec3 wanted = target.position() - eye.position();
    eye.setRotation(lookRotation(rotateTowards(eye.forward(), wanted, radiansPerSecond * frameTime())));
}

}  // namespace game
