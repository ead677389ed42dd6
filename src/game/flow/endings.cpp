/*
 * Plays the closing scenes and returns to the menu. After the front door, the stored teddy setting
 * picks one of two sequences, which share their fade in and fade out; the sequences raise flags,
 * and onFrame carries out the gradual changes of fog and Ombrelise. In practice both leave the fog
 * alone and use another text. The car ending is a separate sequence with its own text and timing,
 * and the two small classes at the end start a camera clip and music.
 */
#include "game/flow/endings.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen_picture.h"
#include "game/common/fade.h"
#include "game/common/stored_settings.h"
#include "game/frontend/ads_manager.h"
#include "game/frontend/return_to_menu.h"

namespace game {

void startEndScene::onStart() { run(settings().get(key::teddyInPlace) == 1 ? startTheEnd2() : startTheEnd1()); }

void startEndScene::onFrame() {
    if (fog) {
        // Draws the fog's end 9 units closer each second, stops at 0 and then clears the flag:
        // from 18 units it takes 2 s.
        float& distance = engine::fog().endDistance;
        distance = std::max(distance - 9 * frameTime(), 0.0f);
        fog = distance > 0;
    }
    // At a fadeSpeed of 1, an alpha of 1 is used up after about 3.3 s, slightly longer than the 3
    // s startTheEnd2 waits.
    if (ombreliseFade) ombreliseTexture->material.color.a -= 0.3f * fadeSpeed * frameTime();
}

Sequence startEndScene::startTheEnd1() {
    morvid1.setOn(!isPractice());
    cam1.switchOn();
    switchOff(morvid2, cam2);
    co_await fadeIn();
    co_await seconds(5);

    fog = !isPractice();
    co_await seconds(2);
    if (!isPractice()) {
        morvid1Anim->play("MorvidMoveCamera");
        morvidAnim->play("idle");
    }
    co_await seconds(1);
    if (!isPractice()) soundEffects.switchOn();
    co_await fadeOutAndLeave();
}

Sequence startEndScene::startTheEnd2() {
    switchOn(morvid2, cam2);
    switchOff(morvid1, cam1);
    teddy.setOn(!isPractice());
    MorvidGoneTeddy.setOn(isPractice());
    if (isPractice()) morvid2Gone.switchOff();
    co_await fadeIn();
    co_await seconds(5);

    ombreliseFade = true;
    fog = !isPractice();
    co_await seconds(3);
    // Uses up the teddy, so the next escape gets the plain ending unless the setting is made
    // again. Until this point it is still stored.
    settings().set(key::teddyInPlace, 0);
    co_await fadeOutAndLeave();
}

Sequence startEndScene::fadeIn() {
    if (isPractice()) {
        switchOn(morvid3Home, theEndText2);
    } else {
        theEndText1.switchOn();
    }
    co_await Fade(0.5f, 0);
    // Pins the level the fade was heading for.
    blackScreen->setAlpha(0);
}

Sequence startEndScene::fadeOutAndLeave() {
    // Practice keeps its scene on screen 8 s longer.
    if (isPractice()) co_await seconds(8);
    fadeBlackSpeed = 0.6f;
    co_await Fade(0, 0.5f);
    blackScreen->setAlpha(0.5f);
    co_await seconds(3);
    if (auto ads = AdsManager::Instance()) ads->ShowAd();
    readyToMainMenu();
}

void startEndScene::readyToMainMenu() {
    setTimeScale(1);
    loadScene("Menu");
}

Sequence startEndScene::Fade(float startLevel, float endLevel) {
    return fadePicture(blackScreen, startLevel, endLevel, &fadeBlackSpeed);
}

Sequence theEndCarEscape::ending() {
    co_await seconds(time);
    theEndText.switchOn();
    co_await FadeText(0, 1);
    co_await seconds(time2);
    logTrace("show ads");
    GameController->toMainMenu();
    // This ending does not depend on the teddy, but clears it too, so it cannot carry over into a
    // later escape.
    settings().set(key::teddyInPlace, 0);
}

Sequence theEndCarEscape::FadeText(float startLevel, float endLevel) {
    return fadePicture(theEndTexture, startLevel, endLevel, &fadeTextSpeed);
}

void animationSpeed1::onStart() {
    CameraAnim->setSpeed("EndBookCamera", 0.5f);
    CameraAnim->play("EndBookCamera");
}

void playEndMusic::play() { own<AudioSource>()->play(); }

}  // namespace game
