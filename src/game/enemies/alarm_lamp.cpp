/*
 * Chains single blinks: each one shows grey, then red with a beep, and ends by requesting the
 * next.
 */
#include "game/enemies/alarm_lamp.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"

namespace game {

Sequence camLampBlink::blink() {
    own<Renderer>()->material.texture = grey;
    // Ends the chain with the lamp on grey.
    if (soundOff) co_return;
    co_await seconds(0.5f);
    own<Renderer>()->material.texture = red;
    if (!soundOff) own<AudioSource>()->playOnce(pipljud);
    co_await seconds(0.5f);
    startBlink = true;
}

Sequence camLampBlink::silenceAfter(float delay) {
    co_await seconds(delay);
    soundOff = true;
}

}  // namespace game
