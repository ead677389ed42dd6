/*
 * Decides what she does about a door that the ray ahead of her hits. handleDoors picks a routine
 * by the tag and calls it again in each step, while seeClosedDoorTimer adds up the wait. The
 * routines stop her, play the door's clip when the time has come and set her walking again.
 * haltedByDoor_ records a halt made here, so that leaveDoor can undo it once the door is gone from
 * the ray.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/raycast.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid.h"

namespace game {
namespace {

constexpr float doorRayLength = 3;
constexpr float opensAfter = 2;
constexpr float rattlesUntil = 2, forcesAfter = 4, givesUpAfter = 10;

}  // namespace

// No hit or the tag "Untagged" clears the door flags, while a tag outside this list leaves them as
// they are.
void EnemyAIMorvid::handleDoors() {
    if (isPractice()) return;
    const auto hit = raycastFrom(doorRay, doorRayLength);
    if (!hit) return leaveDoor();
    if (isKnockedOut()) return;

    const std::string_view tag = hit->tag();
    if (tag == "innerdoorClosed") return openClosedDoor(*hit, "InnerdoorOpen");
    if (tag == "smalldoorClosed") return openClosedDoor(*hit, "SmallDoorOpen");
    if (tag == "innerdoorLocked") return forceLockedDoor(*hit);
    if (tag == "bastudoorLocked") return pushBarredDoor();
    if (tag == "garde1Closed") return openWardrobe(*hit);
    if (tag == "Untagged") leaveDoor();
}

void EnemyAIMorvid::openClosedDoor(Object door, std::string_view clip) {
    morvidSeeDoor = true;
    stopAtDoor();
    waitAtDoor();
    if (seeClosedDoorTimer < opensAfter) return;
    Ref<Animator>(door)->play(clip);
    resumeWalking();
    // If the door still has its closed tag, another 2 seconds pass before the clip is played
    // again.
    seeClosedDoorTimer = 0;
}

// The door rattles up to 2 seconds, is opened from 4 seconds on, and is given up at 10. After 4
// seconds stopAtDoor may still set the speed to 0, but resumeWalking restores it within the same
// step.
void EnemyAIMorvid::forceLockedDoor(Object door) {
    if (stopSeeLockedDoor) return;
    morvidSeeLockedDoor = true;
    stopAtDoor();
    waitAtDoor();
    if (seeClosedDoorTimer <= rattlesUntil) Ref<Animator>(door)->play("InnerdoorLocked");
    if (seeClosedDoorTimer >= forcesAfter) {
        Ref<Animator>(door)->play("InnerdoorOpen");
        resumeWalking();
    }
    if (seeClosedDoorTimer >= givesUpAfter) {
        stopSeeLockedDoor = true;
        giveUpOnDoor();
    }
}

// No clip is played on the door: from 4 seconds on she walks against it, and at 10 she gives up.
// stopSeeLockedDoor is not set here, so the wait starts over if she still faces the door.
void EnemyAIMorvid::pushBarredDoor() {
    if (stopSeeLockedDoor) return;
    morvidSeeLockedDoor = true;
    if (!seePlayer) {
        crossFade("idle");
        haltAtDoor();
    }
    waitAtDoor();
    if (seeClosedDoorTimer >= forcesAfter) resumeWalking();
    if (seeClosedDoorTimer >= givesUpAfter) giveUpOnDoor();
}

// The door is opened just in a chase, with the player hiding and out of sight.
void EnemyAIMorvid::openWardrobe(Object door) {
    morvidSeeDoor = true;
    if (!morvidIsFollow) return;
    seePlayerTimer = !seePlayer;
    if (seePlayer) {
        timerSee = safeTimer = 0;
    } else if (playerHiding) {
        haltAtDoor();
        waitAtDoor();
        if (seeClosedDoorTimer < opensAfter) return;
        Ref<Animator>(door)->play("Garde1Open");
        resumeWalking();
        seeClosedDoorTimer = 0;
    }
}

void EnemyAIMorvid::leaveDoor() {
    morvidSeeDoor = morvidSeeLockedDoor = stopSeeLockedDoor = false;
    // The door that stopped her may be opened by someone else, or take one more step to show that it is moving.
    // Nothing else would set her going again.
    if (std::exchange(haltedByDoor_, false) && isFree() && !MorvidSearching && !droppingBeartrap) resumeWalking();
}

// A player in sight keeps her from stopping. If the teddy or the engine draws her, she plays the
// idle clip but keeps her speed.
void EnemyAIMorvid::stopAtDoor() {
    if (seePlayer) return;
    if (playerHaveTeddy || playerStartCar) {
        crossFade("idle");
    } else {
        haltAtDoor();
    }
}

void EnemyAIMorvid::haltAtDoor() {
    halt();
    haltedByDoor_ = true;
}

void EnemyAIMorvid::waitAtDoor() {
    seeClosedDoorTimer += frameTime();
    if (!isMoving()) crossFade("idle");
}

void EnemyAIMorvid::giveUpOnDoor() {
    morvidSeeLockedDoor = false;
    forgetNoises();
    seeClosedDoorTimer = 0;
    moveOn();
}

// On normal difficulty a chase resumes at 4.3 with the clip at 2.0, and a patrol at 1.2 with the
// clip at 0.9.
void EnemyAIMorvid::resumeWalking() {
    haltedByDoor_ = false;
    walkOrIdle();
    if (morvidIsFollow) {
        setPace(morvidsVarSpeed, morvidsAnimSpeed);
    } else {
        setPace(patrolSpeed, patrolClipSpeed);
    }
}

}  // namespace game
