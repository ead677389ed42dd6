/*
 * Turns one finger into a stick position and a tap count, which the player controller reads for
 * walking and jumping. Each frame touches are latched, then followed, and updatePosition derives
 * position from the knob's rectangle last. The static list links the sticks, so that a finger
 * taken by one is released by the others. Latching opens the tap window, and walking is reported
 * to Footsteps along the way.
 */
#include "game/player/joystick.h"

#include "engine/input/touch.h"
#include "engine/ui/screen_picture.h"
#include "game/player/footsteps.h"

namespace game {
namespace {

/// The knob's limits are stretched by this from the screen's corner, which gives a little extra speed.
constexpr float reach = 1.09f;
constexpr float heldZoneAlpha = 0.15f, idleZoneAlpha = 0.025f;

// With zone 0.2 and stretch, 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5, so the output starts from zero
// at the zone's edge; without stretch it stays 0.6.
float applyDeadZone(float value, float zone, bool stretch) {
    if (std::abs(value) < zone) return 0;
    return stretch ? glm::sign(value) * (std::abs(value) - zone) / (1 - zone) : value;
}

}  // namespace

void Joystick::onStart() {
    enumeratedJoysticks = false;  // The list may date from another scene.
    footstepScriptHolder = findNamed("Main Camera");
    gui = object();
    object().setPosition({0, 0, object().position().z});

    const Vec2 screen = screenSize();
    defaultRect = {0.09f * screen.x, 0.13f * screen.y, 0.13f * screen.x, 0.13f * screen.x};
    joystickRing->setPixelRect(defaultRect);
    if (touchPad) {
        if (gui->texture) touchZone = defaultRect;
        return;
    }
    const Vec2 corner{defaultRect.x, defaultRect.y};
    guiTouchOffset = Vec2(defaultRect.width, defaultRect.height) / 2.0f;
    guiCenter = corner + guiTouchOffset;
    guiBoundary = {corner - guiTouchOffset, corner + guiTouchOffset};
    gui->setPixelRect(defaultRect);
}

void Joystick::onFrame() {
    if (!std::exchange(enumeratedJoysticks, true)) findComponents(joysticks);

    if (tapTimeWindow > 0) {
        tapTimeWindow -= frameTime();
        if (footstepScriptHolder) footstepScriptHolder->walk();
        havestopped = false;
    } else {
        tapCount = 0;
    }

    if (touches().empty()) ResetJoystick();
    for (const Touch& touch : touches()) {
        const bool isOnIt = touchPad ? touchZone.contains(touch.position) : gui->hitTest(touch.position);
        if (isOnIt && lastFingerId != touch.fingerId) latch(touch);
        if (lastFingerId == touch.fingerId) follow(touch);
    }
    updatePosition();
}

void Joystick::latch(const Touch& touch) {
    if (touchPad) {
        gui->setAlpha(heldZoneAlpha);
        fingerDownPos = touch.position;
    }
    lastFingerId = touch.fingerId;
    // The window runs from the first tap and is not extended: a second one 0.2 seconds later gives
    // 2, one after the window has closed starts again at 1.
    if (tapTimeWindow > 0) {
        ++tapCount;
    } else {
        tapCount = 1;
        tapTimeWindow = tapTimeDelta;
    }
    for (const auto& other : joysticks)
        if (other && other.component() != this) other->LatchedFinger(touch.fingerId);
}

void Joystick::follow(const Touch& touch) {
    tapCount = std::max(tapCount, touch.tapCount);
    if (!touchPad) {
        if (footstepScriptHolder) footstepScriptHolder->walk();
        // Shifts the finger to the knob's lower left corner, so the knob is centred under it.
        const Vec2 touchPos = touch.position - guiTouchOffset;
        Rect knob = gui->pixelRect();
        knob.x = glm::clamp(touchPos.x, reach * guiBoundary.min.x, reach * guiBoundary.max.x);
        knob.y = glm::clamp(touchPos.y, guiBoundary.min.y, reach * guiBoundary.max.y);
        gui->setPixelRect(knob);
    }
    if (touch.isOver()) ResetJoystick();
}

void Joystick::updatePosition() {
    if (!touchPad) {
        const Rect knob = gui->pixelRect();
        // On a screen 1000 wide the knob measures 130 and rests at x 90; dragged to its limit of
        // 1.09 * 155 = 168.95 it gives (168.95 + 65 - 155) / 65, about 1.21.
        position = (Vec2(knob.x, knob.y) + guiTouchOffset - guiCenter) / guiTouchOffset;
    }
    position = {applyDeadZone(position.x, deadZone.x, normalize), applyDeadZone(position.y, deadZone.y, normalize)};
}

void Joystick::LatchedFinger(int fingerId) {
    if (lastFingerId == fingerId) ResetJoystick();
}

void Joystick::ResetJoystick() {
    // Runs on each frame without touches; havestopped lets stopwalk through once, until a new tap
    // window clears it.
    if (!std::exchange(havestopped, true) && footstepScriptHolder) footstepScriptHolder->stopwalk();
    lastFingerId = -1;
    position = fingerDownPos = Vec2(0);
    if (!gui) return;
    gui->setPixelRect(defaultRect);
    if (touchPad) gui->setAlpha(idleZoneAlpha);
}

void Joystick::Disable() {
    object().switchOff();
    enumeratedJoysticks = false;
}

// A hidden joystick cannot see its finger lift, and would go on pushing the player.
void Joystick::onDisable() {
    if (IsFingerDown()) ResetJoystick();
}

}  // namespace game
