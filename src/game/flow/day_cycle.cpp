/*
 * Prepares the house when a game starts and plays the first morning as one timed sequence: text
 * over black, waking up, then control for the player. The settings are read before the first wait,
 * so difficulty, layout and fog are settled while the screen is still dark. The fades share one
 * helper and differ in the picture and the speed they pass to it. Apart from that sequence, a
 * check in each frame watches for the picture to be completed.
 */
#include "game/flow/day_cycle.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/ui/screen_picture.h"
#include "game/common/fade.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid.h"
#include "game/flow/messages.h"
#include "game/frontend/ads_manager.h"
#include "game/frontend/ambience.h"
#include "game/player/sensitivity.h"

namespace game {

void SoundEffectsPlayerInBed::startTextSound() { own<AudioSource>()->play(startText); }

void startNewDay::onFrame() {
    // The flag latches, so the message about the extra day is requested once, in the first frame
    // that finds all four pieces in place.
    if (allaTavelbitarOnPlace || !pictureIsWhole()) return;
    allaTavelbitarOnPlace = true;
    playerGetExtraDay->textOnOff = true;
}

bool startNewDay::pictureIsWhole() const { return tavelbit == std::array{true, true, true, true}; }

Sequence startNewDay::firstDay() {
    setUpDifficulty();
    savedValue->sliderValue = storedSensitivity();
    chooseLayout();
    if (daysCounter == 0) daysCounter = 1;
    fog().on = settings().get(key::fogOnExtreme) == 1 || settings().get(key::fog) == 1;
    allTexts.switchOn();
    co_await seconds(5);

    soundHolder->startTextSound();
    co_await FadeText(1, 0, 1);
    co_await seconds(2);
    fadeTextSpeed = 1;
    soundHolder2->fadeUp = true;
    co_await FadeText(1, 1, 0);

    switchOff(dayTexts[0], allTexts);
    animationHolder->crossFade("PlayerInBed");
    kliverUrBedLjud.switchOn();
    if (settings().get(key::musicOff) == 0) musicHolder.switchOn();
    co_await Fade(0.5f, 0);
    blackScreenTexture.switchOff();
    co_await seconds(6);

    playerInBed.switchOff();
    Player.switchOn();
    // Only the plain fog setting draws the far plane in to 18; with fogOnExtreme alone there is
    // fog, but the view still reaches 35.
    clipPlaneHolder->farPlane = settings().get(key::fog) == 1 ? 18 : 35;
    joystick.switchOn();
    co_await FadeJoy(0, 0.5f);
    handOver();
}

// Switches on the creaking boards that suit the difficulty. Hard and extreme return early and so
// get neither the frame nor a loose piece.
void startNewDay::setUpDifficulty() {
    switch (difficulty()) {
        case Difficulty::hard: KnarrandeGolv.switchOn(); return;
        case Difficulty::extreme:
            KnarrandeGolvExtreme.switchOn();
            KnarrandeGolv.switchOff();
            return;
        case Difficulty::easy: KnarrandeGolv.switchOff(); break;
        case Difficulty::normal: KnarrandeGolv.switchOn(); break;
        case Difficulty::practice: switchOn(KnarrandeGolv, MorvidMessage); break;
        default: return;
    }
    // Only the milder difficulties offer the picture, and with it the sixth day.
    tavla.switchOn();
    // The upper bound is exclusive: the spot is 1, 2 or 3, which gives index 0, 1 or 2 below.
    const int spot = randomInt(1, 4);
    RandomNRTavelbitar = float(spot);
    tavelBitPlaces[std::size_t(spot - 1)].switchOn();
}

// Plays the stored layout and stores its successor, wrapping at the end: with five layouts, 3
// stores 4 and 5 stores 1. A stored 0 means none yet, so one is drawn and stored as it is. A value
// out of range switches nothing on and stays stored.
void startNewDay::chooseLayout() {
    const int count = int(OP.size());
    int layout = settings().get(key::nextLayout);
    if (layout < 0 || layout > count) return;
    if (layout == 0) {
        layout = randomInt(1, count + 1);
        RandomNR = float(layout);
        settings().set(key::nextLayout, layout);
    } else {
        settings().set(key::nextLayout, layout % count + 1);
    }
    for (Object part : OP[std::size_t(layout - 1)]) part.switchOn();
}

void startNewDay::handOver() {
    joystickTexture->setAlpha(0.5f);
    joystickRingTexture->setAlpha(0.5f);
    switchOn(crouchButton, optionButton, mittPrick);
    // Her behaviour starts only now, when the player can see and move.
    Morvid->setEnabled(true);
    kliverUrBedLjud.switchOff();
}

// Days count from 1 and index the texts from 0. An ad is requested for days 1 to 5 at each call,
// so for the fade out as well as the fade in.
Sequence startNewDay::FadeText(int day, float startLevel, float endLevel) {
    if (auto ads = AdsManager::Instance(); ads && day <= 5) ads->ShowAd();
    const auto fading = run(fadePicture(days[std::size_t(day - 1)], startLevel, endLevel, &fadeTextSpeed));
    if (day == 4 || day == 5) {
        while (fading.isRunning()) {
            logTrace("show 4");
            co_await nextFrame();
        }
    }
    co_await fading;
}

Sequence startNewDay::FadeText5LD(float startLevel, float endLevel) {
    return fadePicture(day5LastDay, startLevel, endLevel, &fadeTextSpeed);
}

Sequence startNewDay::Fade(float startLevel, float endLevel) {
    return fadePicture(blackScreen, startLevel, endLevel, &fadeBlackSpeed);
}

Sequence startNewDay::FadeJoy(float startLevel, float endLevel) {
    return fadePicture(joystickTexture, startLevel, endLevel, &fadeTextSpeed);
}

}  // namespace game
