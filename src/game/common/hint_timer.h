#pragma once

#include "game/common/game.h"

namespace game {

/// The timer that takes hint texts off the screen again. A component that shows hints derives from it as well.
struct HintTimer {
    static constexpr float hintSeconds = 3;

    bool textTimerOnOff = false;  ///< A hint is showing.
    float textTimer = 0;          ///< For how long it has been.

    /// Shows a hint, beside any that are showing, and starts the time afresh.
    void showHint(Object text) {
        text.switchOn();
        textTimer = 0;
        textTimerOnOff = true;
    }

    /// Call once a frame. True in the frame in which the time is up: then switch the hints off.
    bool hintTimeIsUp() {
        if (!textTimerOnOff) return false;
        textTimer += frameTime();
        if (textTimer <= hintSeconds) return false;
        textTimerOnOff = false;
        textTimer = 0;
        return true;
    }
};

}  // namespace game
