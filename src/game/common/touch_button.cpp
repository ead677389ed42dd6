#include "game/common/touch_button.h"

#include "engine/ui/screen_picture.h"

namespace game {

bool isTouchOn(const Touch& touch, TouchPhase phase, Object object) {
    return touch.phase == phase && Ref<ScreenPicture>(object)->hitTest(touch.position);
}

void HoldButton::onFrame() {
    for (const Touch& touch : touches()) {
        if (isTouchOn(touch, TouchPhase::resting, object())) onHold(true);
        // A finger that is taken away, as by an advert, lets go as one that lifts does.
        if (isTouchOn(touch, TouchPhase::ended, object()) || isTouchOn(touch, TouchPhase::cancelled, object()))
            onHold(false);
    }
}

void PressReleaseButton::onFrame() {
    if (touches().empty()) {
        if (!buttonPressed) return;
        letGo();
        onRelease();
    } else if (touches().front().phase == TouchPhase::cancelled) {
        // Taken away, as by an advert that covers the screen: no release of ours.
        letGo();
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
