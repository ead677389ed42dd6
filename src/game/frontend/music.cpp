/*
 * Drives music volumes from flags. The hunt music sets momHunting on the house's theme, which
 * sinks as the hunt music rises and returns while it fades. Both call followSwitch() first in a
 * frame, so a change that a fade makes to playMusic reaches the source one frame later.
 */
#include "game/frontend/music.h"

#include "game/common/stored_settings.h"

namespace game {

void fadeUpDownTeddyMusic::onFrame() {
    // Being caught outranks startFade and clears it at silence, so the music stays off until it is
    // asked for again.
    if (playerCaught) {
        if (sinkAndStop(0.05f)) startFade = playerCaught = false;
    } else if (startFade) {
        if (!musicOn) musicOn = rampTo(0.7f, 0.2f);
        // exchange() yields the old value, so play() runs on the first frame only.
        if (!std::exchange(startMusic, true)) source().play();
    } else {
        sinkAndStop(0.1f);
    }
}

bool fadeUpDownTeddyMusic::sinkAndStop(float rate) {
    if (!rampTo(0, -rate)) return false;
    source().stop();
    musicOn = startMusic = false;
    return true;
}

void SwitchedMusic::followSwitch() {
    if (std::exchange(musicOn, playMusic) != playMusic) playMusic ? source().play() : source().stop();
}

void fadeMusic::onFrame() {
    followSwitch();
    if (momHunting && !stopFade) {
        stopFade = rampTo(0, -0.2f);
        if (stopFade) playMusic = false;
    } else if (!momHunting && stopFade) {
        // From 0, the rise to 0.3 at 0.2 a second takes 1.5 seconds; stopFade stays true until
        // then, which keeps this branch running.
        playMusic = true;
        stopFade = !rampTo(0.3f, 0.2f);
    }
}

void FadeHuntMusic::onFrame() {
    followSwitch();
    if (momHunt && !stopFade) {
        playMusic = musicHolder->momHunting = true;
        stopFade = rampTo(0.5f, 0.3f);
    } else if (!momHunt && stopFade) {
        musicHolder->momHunting = false;
        if (rampTo(0, -0.1f)) stopFade = playMusic = false;
    }
}

void FadeHuntMusic::bookMusicStarts() const {
    source().clip = bookMusic;
    source().loops = false;
}

void stopMusik::turn(bool on) {
    musicOnOff = on;
    // The key means "off", so on is stored as 0. It is written first because followSetting() reads
    // it back.
    settings().set(key::musicOff, on ? 0 : 1);
    followSetting();
}

void stopMusik::followSetting() const {
    settings().get(key::musicOff) == 0 ? own<AudioSource>()->play() : own<AudioSource>()->stop();
}

}  // namespace game
