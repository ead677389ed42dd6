/*
 * Compares each new touch with the last lift-off and logs a side if it comes soon and far enough
 * away.
 */
#include "game/player/extras.h"

#include "engine/input/touch.h"

namespace game {

void SwipeScript::onFrame() {
    for (const Touch& touch : touches()) {
        if (touch.phase == TouchPhase::began) logSwipeTo(touch.position);
        if (touch.phase == TouchPhase::cancelled) isSwipe = false;
        if (touch.phase == TouchPhase::ended) {
            isSwipe = true;
            fingerStartTime = float(gameTime());
            fingerStartPos = touch.position;
        }
    }
}

void SwipeScript::logSwipeTo(Vec2 position) const {
    const Vec2 way = position - fingerStartPos;
    // With the defaults, a touch 60 pixels right and 10 up after 2 seconds logs Right; a mostly
    // vertical one logs nothing.
    if (!isSwipe || float(gameTime()) - fingerStartTime >= maxSwipeTime || glm::length(way) <= minSwipeDist) return;
    if (std::abs(way.x) > std::abs(way.y)) logTrace("{}", way.x > 0 ? "Right" : "Left");
}

}  // namespace game
