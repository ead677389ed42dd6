/*
 * Moves ambient volumes a little each frame towards fixed levels. Triggers and timers set flags;
 * onFrame() reads them, ramps the source and clears a flag once its level is reached. The one-off
 * sequences wait between their steps instead.
 */
#include "game/frontend/ambience.h"

namespace game {

void backgroundSound::onFrame() {
    if (fadeUp && rampTo(0.5f, 0.3f)) fadeUp = false;
    if (fadeDown && rampTo(0, -0.3f)) fadeDown = false;
    // When both are asked for, rising wins and the pending fall is dropped.
    if (fadeUp) fadeDown = false;
}

void fadeBGsounds::onPlayer(bool inside) {
    if (!inside) return;
    Sound1->fadeDown = true;
    Sound2->fadeUp = true;
}

void fadeBGsoundsBR::onPlayer(bool inside) {
    fadeBGsounds::onPlayer(inside);
    if (inside) landSoundTrigger.switchOn();
}

void FadeNightSound::onFrame() {
    constexpr float low = 0.15f, high = 0.4f;
    if (soundHigh && source().volume() < high && rampTo(high, 0.4f)) soundHigh = false;
    if (soundLow && source().volume() <= high && rampTo(low, -0.4f)) soundLow = false;
    // A rise asked for while already at 0.4 stays pending, so a fall drops it here; otherwise it
    // would pull the volume back up.
    if (soundLow) soundHigh = false;
    if (gameStart && rampTo(high, 0.05f)) gameStart = false;
}

Sequence fadecrickers::beginLater() {
    co_await seconds(7);
    startFade = true;
}

Sequence triggerForestSound::soundForAWhile() {
    soundHolder.switchOn();
    co_await seconds(30);
    soundHolder.switchOff();
}

Sequence generatorSound::startUp() {
    own<AudioSource>()->playOnce(generatorStart);
    co_await seconds(2);
    own<AudioSource>()->play();
}

}  // namespace game
