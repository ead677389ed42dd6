/*
 * Runs the endings as coroutines, with each co_await holding back the next step until a fade or a
 * wait is over. The two staged scenes first clear the house of what belongs to play, then swap
 * cameras, figures and sounds, and finish with the black-out and the text; the practice ending is
 * the text alone. The fades are given the address of fadeBlackSpeed, so a scene sets the speed
 * before it starts a fade, and that value stays in force for later fades until it is set again.
 */
#include "game/flow/game_over.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/lighting.h"
#include "engine/ui/screen_picture.h"
#include "game/common/fade.h"
#include "game/enemies/hurt_overlays.h"
#include "game/frontend/ads_manager.h"
#include "game/frontend/return_to_menu.h"

namespace game {

void endSound::startEndSound() { playSoundAt(playerEnd, object().position()); }

void endSound::onStart() { fog().on = false; }

Sequence playerDead::startEndScene() {
    endSceneRunning = true;
    clearTheStage();
    switchOn(soundHolder, cam1);
    soundHolder->startEndSound();
    // clearTheStage has just switched her off, so she is moved unseen and appears already in her
    // place.
    morvid.moveTo(MorvidEndPos.pose());
    morvid.switchOn();
    co_await run(Fade(0.5f, 0));
    fadeBlackSpeed = 8;
    co_await seconds(1);

    // She strikes.
    Ref<playerInBeartrap>(gameController)->playerHit();
    // This blink runs at the speed of 8 set above; the slower black-out that follows needs its own
    // value.
    co_await blink();
    player.switchOff();
    co_await seconds(3.3f);
    fadeBlackSpeed = 2;
    co_await run(Fade(0, 0.5f));
    co_await seconds(1);

    // The player comes round, somewhere else.
    fadeBlackSpeed = 0.5f;
    cam1.switchOff();
    cam2.switchOn();
    co_await run(Fade(0.5f, 0));
    co_await seconds(2);
    fadeBlackSpeed = 8;
    co_await blink();
    co_await seconds(4.1f);
    morvidOverPlayer.switchOn();
    morvidOverPlayerAnim->setSpeed("MorvidEnd", 3);
    co_await seconds(0.9f);

    co_await blackOut();
    co_await showGameOverText();
    // Instance() is empty when no manager exists in the scene, and then the ending goes on without
    // an advert.
    if (auto ads = AdsManager::Instance()) ads->ShowAd();
    Ref<FetchAds>(gameController)->toMainMenu();
    loadScene("Menu");
}

Sequence playerDead::startEndScene2() {
    clearTheStage();
    BGnoiceHolder.switchOff();
    endScene2.switchOn();
    co_await run(Fade(0.5f, 0));
    co_await seconds(9);
    morvidAnimHolder->crossFade("MorvidLooking");
    co_await seconds(2.1f);
    giljoSoundHolder.switchOn();
    giljoAnimHolder->play("giljotinOn");
    morvidAnimHolder->crossFade("MorvidPullGiljotin");
    co_await seconds(0.9f);

    fadeBlackSpeed = 20;
    co_await blackOut();
    co_await showGameOverText();
    leaveForMenu();
}

Sequence playerDead::gameOverNoMorvid() {
    co_await showGameOverText();
    leaveForMenu();
}

// Must come before a scene's own switches: it turns morvid off, and startEndScene turns her on
// again afterwards.
void playerDead::clearTheStage() {
    findNamed("MorvidRagdoll(Clone)").destroy();
    switchOff(playerInBed, cellarDoor, morvid, musicHolder);
    switchOn(bloodscreenEnd, blackScreenTexture);
}

// Goes to black and back, so it expects a clear picture and leaves one.
Sequence playerDead::blink() {
    co_await run(Fade(0, 0.5f));
    co_await run(Fade(0.5f, 0));
}

Sequence playerDead::blackOut() {
    co_await run(Fade(0, 0.5f));
    // Pins the picture to the end level of the fade, whatever its last step left, for the three
    // seconds of darkness.
    blackScreen->setAlpha(0.5f);
    co_await seconds(3);
}

Sequence playerDead::showGameOverText() {
    gameOverText.switchOn();
    co_await seconds(4);
    // Overrides the scene's speed, so the words fade alike after a black-out at 8 or at 20.
    fadeBlackSpeed = 2;
    co_await run(FadeGO(0.5f, 0));
    gameOverTexture->setAlpha(0);
    co_await seconds(3);
}

void playerDead::leaveForMenu() {
    logTrace("show ads");
    Ref<FetchAds>(gameController)->toMainMenu();
}

Sequence playerDead::Fade(float startLevel, float endLevel) {
    return fadePicture(blackScreen, startLevel, endLevel, &fadeBlackSpeed);
}

Sequence playerDead::FadeGO(float startLevel, float endLevel) {
    return fadePicture(gameOverTexture, startLevel, endLevel, &fadeBlackSpeed);
}

}  // namespace game
