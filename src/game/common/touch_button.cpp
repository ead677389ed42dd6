#include "game/common/touch_button.h"

#include "engine/ui/screen_picture.h"

namespace game {

bool isTouchOn(const Touch& touch, TouchPhase phase, Object object) {
    return touch.phase == phase && Ref<ScreenPicture>(object)->hitTest(touch.position);
}

void HoldButton::onFrame() {
    for (const Touch& touch : touches()) {
        if (isTouchOn(touch, TouchPhase::resting, object())) onHold(true);
        if (isTouchOn(touch, TouchPhase::ended, object())) onHold(false);
    }
}

void PressReleaseButton::onFrame() {
    if (touches().empty()) {
        if (!buttonPressed) return;
        letGo();
        onRelease();
    } else if (own<ScreenPicture>()->hitTest(touches().front().position)) {
        buttonPressed = true;
        object().setLocalPosition({-0.25f, row_, 2});
        if (!std::exchange(buttonsounds, true)) playClick();
    } else {
        letGo();
    }
}

void PressReleaseButton::letGo() {
    object().setLocalPosition(restPosition());
    buttonPressed = buttonsounds = false;
}

}  // namespace game
