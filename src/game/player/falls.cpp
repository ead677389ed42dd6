/*
 * Fades the wind of a fall in and out, and turns entry into a volume into a timer start or a
 * landing sound. The player controller calls playerFalling on each step of a timed fall, so
 * soundPlaying keeps the clip from restarting.
 */
#include "game/player/falls.h"

#include "engine/audio/audio_source.h"
#include "game/frontend/ambience.h"
#include "game/frontend/sound_banks.h"
#include "game/player/movement.h"

namespace game {

void playerFallingSound::playerFalling() {
    if (soundPlaying) return;
    own<AudioSource>()->play(fallWindSound);
    soundPlaying = fadingSound = true;
}

void playerFallingSound::onFrame() {
    AudioSource& wind = *own<AudioSource>();
    if (!soundPlaying) {
        // From full strength the fade takes half a second; the clip itself is not stopped.
        wind.setVolume(wind.volume() - 2 * frameTime());
    } else if (fadingSound) {
        wind.setVolume(wind.volume() + 2.2f * frameTime());
        fadingSound = wind.volume() < 1;
    }
}

void stratFallTimer::onPlayer(bool inside) {
    if (inside) player->fallTimerStarted = Sound1->fadeDown = Sound2->fadeUp = true;
}

void playerLandBR::onPlayer(bool inside) {
    if (!inside) return;
    soundHolder->playerLandBRSound();
    object().switchOff();
}

}  // namespace game
