#include "engine/input/desktop_controls.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr Input::Source pointerFinger = -1, stickFinger = -2;
constexpr Input::Source fingerOf(KeyCode key) { return -3 - Input::Source(key); }

}  // namespace

void DesktopControls::keyDown(KeyCode key) {
    if (std::exchange(down_[std::size_t(key)], true)) return;
    input().keyboardInUse = true;
    const bool pressed = pressButton(key);
    // With no button to press, these touch whatever the crosshair is on.
    if (!pressed && (key == KeyCode::click || key == KeyCode::e) && capturesMouse())
        input().tap(screenSize() / 2.0f, fingerOf(key));
    // In a cut-scene there is no pause button, and Esc must still give the pointer back.
    mouseFreed_ = key == KeyCode::escape && !pressed;
}

void DesktopControls::keyUp(KeyCode key) {
    down_[std::size_t(key)] = false;
    input().fingerUp(fingerOf(key));
}

bool DesktopControls::pressButton(KeyCode key) {
    const KeyStandIn* button = input().isCovered() ? nullptr : KeyStandIn::pressedBy(key);
    if (!button) return false;
    input().fingerDown(fingerOf(key), button->fingerPosition());
    if (!button->holds) input().fingerUp(fingerOf(key));
    return true;
}

void DesktopControls::mouseMoved(Vec2 position, Vec2 movement) {
    if (capturesMouse()) return input().moveCapturedMouse(movement);
    pointer_ = position;
    input().fingerMove(pointerFinger, position);
}

void DesktopControls::mouseDown() {
    if (capturesMouse()) return keyDown(KeyCode::click);
    input().keyboardInUse = true;
    mouseFreed_ = false;
    if (!capturesMouse()) input().fingerDown(pointerFinger, pointer_);
}

void DesktopControls::mouseUp() {
    keyUp(KeyCode::click);
    input().fingerUp(pointerFinger);
}

void DesktopControls::screenTouched() { input().keyboardInUse = false; }

void DesktopControls::focusLost() {
    // Keys are lifted, not cancelled: only a touch that ends lets go of a hold button.
    for (std::size_t key = 0; key < down_.size(); ++key) keyUp(KeyCode(key));
    input().cancelAllFingers();
    mouseFreed_ = true;
}

bool DesktopControls::capturesMouse() const {
    return input().keyboardInUse && !mouseFreed_ && !input().isCovered() && findComponent<MouseCapture>();
}

void DesktopControls::update() {
    dragStick();
    input().pointer = input().keyboardInUse && !capturesMouse() ? std::optional(pointer_) : std::nullopt;
}

void DesktopControls::dragStick() {
    const Ref<StickStandIn> stick = findComponent<StickStandIn>();
    const Vec2 deflection = stickDeflection();
    if (!stick || deflection == Vec2(0) || input().isCovered()) {
        // Cancelled, so that it presses no button that it happens to lie on.
        if (std::exchange(stickHeld_, false)) input().fingerCancel(stickFinger);
        return;
    }
    if (!std::exchange(stickHeld_, true))
        input().fingerDown(stickFinger, stick->own<ScreenElement>()->screenRect().center());
    const Rect home = stick->base->screenRect();
    input().fingerMove(stickFinger, home.center() + deflection * Vec2(home.width, home.height) * 0.5f);
}

Vec2 DesktopControls::stickDeflection() const {
    Vec2 way(int(isDown(KeyCode::d)) - int(isDown(KeyCode::a)), int(isDown(KeyCode::w)) - int(isDown(KeyCode::s)));
    // A thumb pushes forwards as far as the knob goes. An exact diagonal would fall between the walking speeds.
    if (way.y != 0) way.x *= 0.9f;
    if (way.y > 0) way.y = 1.2f;
    return way;
}

}  // namespace engine
