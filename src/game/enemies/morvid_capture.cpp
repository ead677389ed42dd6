/*
 * Ends a chase, either by seizing a player within reach or by finding one in a hiding place.
 * aimAtHidingPlace swaps the target for the spot beside the bed, coffin or car; checkHidingPlaces
 * then watches for her arrival and lets hasWaitedAtHidingPlace count down to the discovery. Beds
 * end through EndDayUnderBed, while the other places and the open go through Playercaught. The
 * paths share timerBed, morvidLookUnderBed and the hiding flags.
 */
#include "engine/navigation/nav_agent.h"
#include "game/enemies/hurt_overlays.h"
#include "game/enemies/morvid.h"
#include "game/enemies/spider.h"
#include "game/flow/capture.h"
#include "game/flow/end_of_day.h"
#include "game/frontend/sound_banks.h"
#include "game/player/crouch.h"
#include "game/player/hiding_places.h"

namespace game {
namespace {

constexpr float findsHiddenPlayerAfter = 3;

}  // namespace

// The distance runs from eye to eye and comes from takeBearings earlier in the step. At 4.3 the
// player is out of reach on the floor, where the limit is 4, but within it on the stairs, where it
// is 4.5.
void EnemyAIMorvid::catchIfInReach() {
    // A player who has just slipped under a bed is left to the check at the bed: this capture would never end.
    const bool sheltered = playerInHole || isPlayerInHidingPlace();
    if (distance >= attackDistance || !seePlayer || sheltered || playerGetCaught || !isFree()) return;
    // The guard above reads playerGetCaught, so setting it here keeps the next step from starting
    // a second capture.
    attackingPlayer = playerGetCaught = true;
    run(Playercaught());
    lookAt(playerPos.position());
}

// In a chase with the player in no hiding place, this calls followPlayer in each step, which
// renews the target and the chase pace. With the player hidden, a distanceWaypoint below 4 means
// that she has arrived. For the car, morvidStandBesideCar must be set as well.
void EnemyAIMorvid::checkHidingPlaces() {
    if (!morvidIsFollow) return;
    if (!isPlayerInHidingPlace()) return followPlayer();

    if (distanceWaypoint >= arrivalDistance) {
        // She may have stopped for the player, a step before her target became the hiding place, which is farther off.
        if (!haltedByDoor_ && !morvidLookUnderBed) navComponent->speed = morvidsVarSpeed;
    } else if (playerHidingUnderBed) {
        if (hasWaitedAtHidingPlace()) lookUnderBed();
    } else if (playerHidingInCoffin || playerHidingInCoffinBackyard || morvidStandBesideCar) {
        if (hasWaitedAtHidingPlace()) openHidingPlace();
    }
}

// Returns true in the step where the wait reaches 3 seconds, and puts timerBed back to 0. While
// morvidLookUnderBed is set the timer stands still, so the search under the bed is not started
// twice.
bool EnemyAIMorvid::hasWaitedAtHidingPlace() {
    if (!morvidLookUnderBed && isMoving()) crossFade("idle");
    halt();
    facePlayerBed();
    if (!morvidLookUnderBed) timerBed += frameTime();
    if (timerBed < findsHiddenPlayerAfter) return false;

    switchOff(optionButton, allBedButtons);
    timerBed = safeTimer = 0;
    return true;
}

void EnemyAIMorvid::lookUnderBed() {
    crossFade("lookBed");
    // Makes isFree() false, which keeps noticePlayer and catchIfInReach from acting during the
    // search.
    morvidLookUnderBed = true;
    const auto startle = [this](bool occupied, const auto& view, const Ref<soundEffectsBeds>& sounds) {
        if (!occupied) return;
        view->lookAtMorvid = true;
        // Should more than one bed flag be set, the exchange lets a single sound start. The reset
        // at the end readies it for the next search.
        if (!std::exchange(soundPlaying, true)) sounds->playerCaught();
    };
    startle(hidingUnderBed1, bedCam1, soundHolder1);
    startle(hidingUnderBed2, bedCam2, soundHolder2);
    startle(hidingUnderBed3, bedCam3, soundHolder3);
    run(Ref<playerCaughtUnderBed>(gameController)->EndDayUnderBed());
    soundPlaying = false;
}

void EnemyAIMorvid::openHidingPlace() {
    if (!playerHidingInCoffin && !playerHidingInCoffinBackyard) switchOff(startCarButton, forwardButton, reverseButton);
    run(Playercaught());
}

void EnemyAIMorvid::aimAtHidingPlace() {
    if (!seePlayer || !morvidIsFollow) return;
    if (playerHidingUnderBed) {
        if (hidingUnderBed1) target = bedtargetTemp1;
        if (hidingUnderBed2) target = bedtargetTemp2;
        if (hidingUnderBed3) target = bedtargetTemp3;
        // With seePlayer cleared, this branch is not entered again until she sees the player anew,
        // and loseSight begins its 5 second count. The coffin and car branches leave seePlayer as
        // it is.
        seePlayer = droppingBeartrap = false;
        navComponent->stoppingDistance = chaseStoppingDistance;
    } else if (playerHidingInCoffin) {
        target = coffintargetTemp4;
    } else if (playerHidingInCoffinBackyard) {
        target = coffintargetTempBY;
    } else if (playerHidingInCar) {
        target = cartargetTemp;
    }
}

void EnemyAIMorvid::facePlayerBed() {
    const std::pair<bool, Object> places[] = {
        {hidingUnderBed1, bedtargetTemp1},    {hidingUnderBed2, bedtargetTemp2},      {hidingUnderBed3, bedtargetTemp3},
        {hidingInCoffin4, coffintargetTemp4}, {hidingInCoffinBY, coffintargetTempBY}, {hidingInCar, cartargetTemp}};
    for (const auto& [occupied, place] : places)
        if (occupied) lookAt(place.position());
}

void EnemyAIMorvid::dragOut(Object to, Object view) {
    Player.setPosition(to.position());
    Player.switchOn();
    view.switchOff();
}

void EnemyAIMorvid::seizePlayer() {
    playerHukaKnapp->standUp();
    playerHukaKnappParent.switchOff();
    const Ref<playerCaught> victim = Player;
    victim->startFOV = victim->morvidTakePlayer = true;
}

// A player under a bed is left alone after the halt, because lookUnderBed runs that ending itself.
// The short capture returns before the player is moved or the "Hit" clip starts.
Sequence EnemyAIMorvid::Playercaught() {
    if (isKnockedOut() || playerInHole) co_return;
    halt();
    if (playerHidingUnderBed) co_return;

    if (!playerCaughtLastTime) {
        seizePlayer();
        if (!isMoving()) crossFade("idle");
        MorvidGonnaSmack = false;
        co_return;
    }

    // Kept as locals because the hiding flags may change during the waits below.
    bool inCar = false, inTheOpen = false;
    if (playerHidingInCoffin) {
        dragOut(PlayerCoffinPos, coffinHead1);
        coffinLock.setLocalAngles({-153.846f, 0, 0});
    } else if (playerHidingInCoffinBackyard) {
        dragOut(PlayerCoffinBYPos, coffinHead2);
        coffinLockBY.setLocalAngles({165.669f, 0, 0});
    } else if (playerHidingInCar) {
        inCar = true;
        dragOut(PlayerCarPos, carHead);
        playerSounds->CarOut();
        playerStartCar = morvidStandBesideCar = false;
        switchOff(engineOnSound, engineStartSound);
        switchOn(engineOffSound, ObjectHolder);
    } else {
        inTheOpen = true;
        playerNearMorvid = MorvidGonnaSmack = false;
        if (Spider.isActive()) Spider->morvidCaughtPlayer();
    }
    seizePlayer();
    crossFade("Hit");

    // The blow is heard 0.6 seconds after the clip is started, and playerHit follows at 0.9
    // seconds.
    co_await seconds(0.6f);
    playerSounds->playerGetHit();
    co_await seconds(0.3f);
    Ref<playerInBeartrap>(gameController)->playerHit();
    if (!inTheOpen) MorvidGonnaSmack = false;
    if (inCar) engineOffSound.switchOff();
    // Her speed may have been set again during the waits.
    halt();
}

}  // namespace game
