/*
 * Puts time and sound back to normal on scene starts, plays a slow-motion opening, and fades the
 * materials of a tree of objects. A fade is a loop of small alpha steps, and a counter lets a new
 * fade replace one still running.
 */
#include "game/frontend/transitions.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

void restoreSound() {
    setListenerVolume(1);
    setAudioPaused(false);
}

}  // namespace

void backToMenu::onStart() {
    setTimeScale(1);
    setListenerVolume(1);
}

void LoadVideos::onStart() { restoreSound(); }

void PlayVideoAds::onSceneLoaded(int buildIndex) {
    if (buildIndex != 0) return;
    setTimeScale(1);
    restoreSound();
}

Sequence StartTrailer::intro() {
    setTimeScale(0.13f);
    co_await seconds(5);
    setTimeScale(1);
    Cam2.switchOn();
    Cam1.switchOff();
}

void FadeInFadeOut::onStart() {
    object().forEachInTree([&](Object part) {
        if (part.get<Renderer>()) childMaterials.emplace_back(part);
    });
}

void FadeInFadeOut::begin(int direction) {
    // currentAlpha is kept, so a fade reversed halfway goes on from the present level without a
    // jump.
    blend = 0;
    fading = direction;
    // Raising the count makes an older loop fail its test when it wakes, and so end.
    run(repeat(++fadesBegun_));
}

Sequence FadeInFadeOut::repeat(int fade) {
    // Each step is timed from the start, so that waiting for whole frames does not add up.
    for (double due = gameTime(); fade == fadesBegun_;) {
        step();
        if (blend >= blendTime) break;
        due += timeStep;
        // After a long frame the due time is already past, and further steps run at once to catch
        // up.
        if (due > gameTime()) co_await seconds(float(due - gameTime()));
    }
}

void FadeInFadeOut::step() {
    // With the defaults this is 0.05 / 4 = 0.0125 a step, about 80 steps for a full fade.
    const float change = timeStep / blendTime;
    blend += timeStep;
    currentAlpha = clamp01(currentAlpha + (fading < 1 ? -change : change));
    for (const Ref<Renderer>& renderer : childMaterials)
        if (Color* color = renderer ? renderer->material.colorNamed(colorName) : nullptr) color->a = currentAlpha;
}

}  // namespace game
