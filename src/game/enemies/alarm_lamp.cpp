#include "game/enemies/alarm_lamp.h"

#include "engine/audio/audio_source.h"

namespace game {

Sequence camLampBlink::blink() {
    if (soundOff) co_return;
    own<AudioSource>()->playOnce(pipljud);
    co_await seconds(0.5f);
    startBlink = true;
}

}  // namespace game
