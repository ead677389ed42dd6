/*
 * Follows one finger across frames, from its press on the image to its lift. A later finger that
 * presses takes over, and a touch that is over without having ended runs nothing.
 */
#include "engine/ui/screen_button.h"

#include "engine/input/touch.h"
#include "engine/ui/screen_image.h"

namespace engine {

void ScreenButton::onFrame() {
    for (const Touch& touch : touches()) {
        if (touch.phase == TouchPhase::began && own<ScreenImage>()->accepts(touch.position)) finger_ = touch.fingerId;
        if (touch.fingerId != finger_ || !touch.isOver()) continue;
        finger_ = -1;
        if (touch.phase == TouchPhase::ended && own<ScreenImage>()->accepts(touch.position) && action) action();
    }
}

}  // namespace engine
