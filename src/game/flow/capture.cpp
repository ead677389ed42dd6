/*
 * Polls request flags and turns a capture, a bite or a deadly fall into the end of the day. While
 * a request stands, each frame starts one more sequence, and these overlap: each seizes the
 * player, waits and calls endTheDay, which clears the requests and runs endDay::EndDay. The first
 * to arrive does the work, as enDayStart makes the others end at once. fallingDead needs no
 * request and joins them at endTheDay.
 */
#include "game/flow/capture.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/enemies/hurt_overlays.h"
#include "game/enemies/morvid.h"
#include "game/flow/end_of_day.h"
#include "game/flow/respawn.h"
#include "game/frontend/sound_banks.h"
#include "game/interaction/pick_up.h"
#include "game/player/crouch.h"
#include "game/player/look.h"

namespace game {

void playerCaught::onFrame() {
    if (player.isActive()) clearHidingFlags();
    // A new sequence starts in every frame until the first one ends; each turns the view a little further.
    if (morvidTakePlayer) {
        run(faceMorvid());
    } else if (spiderBitePlayer) {
        run(faceSpider());
    }
    if (startFOV) zoom();
}

void playerCaught::clearHidingFlags() {
    EnemyAIMorvid& her = *morvid;
    her.playerHidingUnderBed = her.hidingUnderBed1 = her.hidingUnderBed2 = her.hidingUnderBed3 = false;
    her.playerHidingInCoffin = her.hidingInCoffin4 = false;
    her.playerHidingInCoffinBackyard = her.hidingInCoffinBY = false;
    her.playerHidingInCar = her.hidingInCar = false;
}

// Narrows the view by 100 a second, so going from 60 to 30 takes about 0.3 s at any frame rate.
void playerCaught::zoom() {
    float& fieldOfView = Ref<Camera>(playerStop)->fieldOfView;
    if (fieldOfView <= 30) {
        stopFOV = true;
        startFOV = false;
    } else if (!stopFOV) {
        fieldOfView -= 100 * frameTime();
    }
}

Sequence playerCaught::faceMorvid() {
    seize(morvidEye);
    if (!std::exchange(soundPlaying, true)) soundHolder->playerCaught();
    if (morvid->playerCaughtLastTime) {
        co_await seconds(0.8f);
        // Undoes the zoom before the fall plays. One that began with the capture is through by
        // now, as it needs 0.3 s of the 0.8 s.
        Ref<Camera>(playerStop)->fieldOfView = 60;
        collapse();
    }
    co_await seconds(0.2f);
    endTheDay();
}

Sequence playerCaught::faceSpider() {
    seize(spiderPos);
    soundPlaying = true;  // The spider makes its own noise.
    if (morvid->playerCaughtLastTime) collapse();
    co_await seconds(0.2f);
    endTheDay();
}

Sequence playerCaught::fallingDead() {
    stopWalking();
    Ref<playerInBeartrap>(gameController)->playerHit();
    playerHukaKnapp->standUp();
    hideControlsAndDropItem();
    collapse();
    if (morvid->ragdollSpawn) Ref<morvidRestart>(gameController)->playerFallDead = true;
    co_await seconds(0.2f);
    endTheDay();
}

void playerCaught::seize(Object captor) {
    turnViewTowards(playerEye, captor, speed);
    stopWalking();
    hideControlsAndDropItem();
    switchOff(CoffinButton1, CoffinButton2, CarButton);
}

void playerCaught::hideControlsAndDropItem() {
    takeControls();
    switchOff(duckaKnapp, optionButton);
    for (const Object& button : bedButtons) button.switchOff();
    stopRays();
    seeHolder->dropObject = true;
}

void playerCaught::collapse() {
    // EndDay winds this clip back at speed -50, so the speed is put back to 1 before it plays.
    MainCam->setSpeed("PlayerDie", 1);
    MainCam->crossFade("PlayerDie");
}

void playerCaught::endTheDay() {
    // Cleared first, so that onFrame starts no further sequences for this capture.
    morvidTakePlayer = spiderBitePlayer = false;
    run(Ref<endDay>(gameController)->EndDay());
}

}  // namespace game
