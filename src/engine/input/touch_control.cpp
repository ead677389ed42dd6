/*
 * Turns one finger, and for a pad the captured mouse too, into a two-axis value. Both onFrame and
 * axis call follow, which does its work once per frame, so it does not matter whether the control
 * or its reader runs first.
 */
#include "engine/input/touch_control.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_element.h"

namespace engine {
namespace {

bool isCaught(const Touch& touch) {
    const auto elements = shownElements();
    return std::any_of(elements.begin(), elements.end(), [&](const ScreenElement* element) {
        const bool catches =
            element->catchesSlidingFingers || (element->catchesFingers && touch.phase == TouchPhase::began);
        return catches && element->hitTest(touch.position);
    });
}

}  // namespace

float TouchControl::axis(std::string_view name) {
    if (!isRunning()) return 0;
    follow();  // The reader's step may come before ours.
    if (name == "Horizontal") return value_.x;
    return name == "Vertical" ? value_.y : 0;
}

void TouchControl::follow() {
    if (std::exchange(followedInFrame_, frameCount()) == frameCount()) return;
    const Touch* touch = followedTouch();
    value_ = Vec2(0);
    // The finger is followed before this check, so a pause does not lose it, and the pad never
    // divides by zero.
    if (frameTime() <= 0) return;
    if (kind == Kind::pad) {
        Vec2 swipe = input().capturedMouseMovement() * mouseGain;
        if (touch) swipe += touch->movement / screenSize().y;
        // A swipe of 0.1 screen heights in 0.02 s with a gain of 0.2 gives 1.
        value_ = swipe * gain / frameTime();
    } else if (touch && !touch->isOver()) {
        const Rect base = area();
        value_ = glm::clamp((touch->position - base.center()) * 2.0f / Vec2(base.width, base.height), -1.0f, 1.0f);
    }
}

const Touch* TouchControl::followedTouch() {
    // Forgotten unless found again below, so a finger that slides onto a catching element is
    // dropped and does not resume when it slides off.
    const int held = std::exchange(finger_, -1);
    for (const Touch& touch : touches()) {
        const bool ours = touch.phase == TouchPhase::began ? area().contains(touch.position) : touch.fingerId == held;
        if (!ours || isCaught(touch)) continue;
        // An ending touch is still returned, so that a pad counts its last movement, but it is no
        // longer held.
        if (!touch.isOver()) finger_ = touch.fingerId;
        return &touch;
    }
    return nullptr;
}

Rect TouchControl::area() const {
    const auto* element = object().get<ScreenElement>();
    return element ? element->screenRect() : Layout::fullScreen().pixels();
}

}  // namespace engine
