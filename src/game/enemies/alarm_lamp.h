#pragma once

#include "game/common/game.h"

namespace game {

/// The camera's alarm lamp: blinks and beeps until it is silenced for good.
class camLampBlink : public Behaviour {
public:
    bool startBlink = false;  ///< Request for one blink; the lamp renews it itself.
    bool soundOff = false;
    Texture red, grey;
    Sound pipljud;  ///< The beep.

    void onFrame() override {
        if (std::exchange(startBlink, false)) run(blink());
    }
    /// Sets `soundOff` once the time is up.
    Sequence silenceAfter(float delay);

private:
    Sequence blink();
};

}  // namespace game
