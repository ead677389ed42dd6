/*
 * Moves her from waypoint to waypoint, sends her to noises and lets her search where they were
 * made. `target` ties it together: `listen` points it at a noise marker, `newNav` at a drawn
 * waypoint, and `approachTarget` hands its position to the agent. Arrival starts a wait in
 * `waitAtWaypoint` or, at a noise marker, a search in `search`, and both lead back to `newNav`.
 * The timers add `frameTime()` on each call, so the methods that hold them must run once a frame.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid.h"
#include "game/enemies/morvid_sounds.h"
#include "game/enemies/noise_marker.h"
#include "game/flow/house_reset.h"

namespace game {
namespace {

constexpr float longestWithoutNews = 80;
constexpr float waypointWait = 10;
constexpr float searchSeconds = 8;

}  // namespace

void EnemyAIMorvid::guardAgainstSticking() {
    // The sum comes last so that a chase, or time when she is not free, does not count towards the
    // 80 seconds.
    if (morvidIsFollow || !isFree() || (safeTimer += frameTime()) < longestWithoutNews) return;
    safeTimer = 0;
    if (target.name() == "Player") return;
    forgetNoises();
    moveOn();
}

void EnemyAIMorvid::chooseWalkingClip() {
    if (!isFree()) return;
    MorvidMoving = isMoving();
    if (!MorvidMoving) {
        startWalk = false;
        // `stopWalk` is set even when a later condition suppresses the fade, so one halt gets at
        // most one try at a standing clip.
        if (std::exchange(stopWalk, true) || attackingPlayer || MorvidSearch || huntPlayer) return;
        crossFade(morvidHearPlayer || morvidHearObject ? "Look" : "idle");
        return;
    }

    stopWalk = false;
    if (startWalk) return;
    if (morvidIsFollow && seePlayer) {
        crossFade("Walk");
        animationHolder->setSpeed("Walk", morvidsAnimSpeed);
        navComponent->stoppingDistance = chaseStoppingDistance;
    } else if (!morvidIsFollow && !isAtDoor() && !droppingBeartrap) {
        crossFade("Walk");
        setPace(patrolSpeed, patrolClipSpeed);
    }
}

void EnemyAIMorvid::approachTarget() {
    if (!target || !isFree()) return;
    navComponent->setDestination(target.position());
    if (seePlayer || morvidIsFollow || MorvidSearching || waypointStop) return;

    // Nothing clears `prisondoorClosed` after an escape from the cell, and she would never get anywhere again.
    const bool lingersAtCell = prisondoorClosed && playerInPrison;
    if (!lingersAtCell && distanceWaypoint >= arrivalDistance) {
        waypointStart = true;
        return;
    }
    // Arrival counts once: the flag falls below and rises again when she is away from a target or
    // a wait ends.
    if (!waypointStart) return;

    timer = 0;
    waypointStop = true;
    waypointStart = false;
    const bool atObjectNoise = target.name() == marker::newest;
    if (atObjectNoise || target.name() == marker::ofPlayer) startTimerSearch = MorvidSearching = true;
    if (atObjectNoise) run(cleaning());
}

void EnemyAIMorvid::waitAtWaypoint() {
    const bool hearsBoth = morvidHearPlayer && morvidHearObject;
    if (waypointStop && !isKnockedOut() && !startTimerSearch && !hearsBoth) timer += frameTime();
    if (timer < waypointWait || !isFree()) return;

    timer = 0;
    waypointStop = false;
    waypointStart = true;
    if (morvidIsFollow) return;
    drawNumber();
    if (!hearsBoth) newNav();
}

void EnemyAIMorvid::search() {
    if (!startTimerSearch || !isFree()) return;
    if (MorvidSearching) {
        halt();
        if (!MorvidSearch && !isMoving()) crossFade("Look");
    }
    if ((timerSearch += frameTime()) < searchSeconds) return;

    walkOrIdle();
    animationHolder->setSpeed("Walk", patrolClipSpeed);
    forgetNoises();
    // In a chase the flags and the spent timer stay as they are, so the search can be wound up
    // once the chase is over.
    if (morvidIsFollow) return;

    MorvidSearch = startTimerSearch = MorvidSearching = false;
    timerSearch = 0;
    moveOn();
    if (!isPractice()) run(dropBearTrap());
    if (playerInPrison && prisondoorClosed) {
        morvidSounds->morvidSkrattar();
    } else {
        morvidSounds->startMorvidSound();
    }
}

void EnemyAIMorvid::listen() {
    if (seePlayer || morvidIsFollow || !(morvidHearPlayer || morvidHearObject)) return;

    if (morvidHearPlayer) {
        if (const Object noise = findNamed(marker::ofPlayer)) target = noise;
        morvidHearObject = false;
    } else {
        target = findNamed(marker::newest);
        if (!target && findNamed(marker::replaced)) target = nav[0];
        // A noise maker lowers `resetSafeTimer`; the first call after that restarts the 80
        // seconds, and later calls leave them running.
        if (!std::exchange(resetSafeTimer, true)) safeTimer = 0;
    }
    setPace(isAtDoor() ? navComponent->speed : morvidsVarSpeed, morvidsAnimSpeed);
    droppingBeartrap = false;
}

// Two numbers go to each waypoint: 1 and 2 give `nav[0]`, 3 and 4 give `nav[1]`. A number above
// twice the waypoint count would index past the end.
void EnemyAIMorvid::drawNumber() { number = float(randomInt(1, 2 * int(nav.size()) + 1)); }

Object EnemyAIMorvid::drawnWaypoint() const { return nav[std::size_t(number - 1) / 2]; }

void EnemyAIMorvid::moveOn() {
    drawNumber();
    newNav();
}

void EnemyAIMorvid::newNav() {
    if (isKnockedOut()) return;
    droppingBeartrap = false;
    // A marker is spared while its noise is still heard, which is why noises are forgotten before
    // `moveOn`.
    if (!morvidHearPlayer) {
        findNamed(marker::ofPlayer).destroy();
        findNamed(marker::ofPlayerReplaced).destroy();
    }
    if (!morvidHearObject) {
        findAllTagged(marker::tag, NPoints);
        for (const Object& noise : NPoints) noise.destroy();
        run(cleaning());
    }
    // This is still the old target; the drawn one reaches the agent through `approachTarget`.
    if (target) navComponent->setDestination(target.position());
    setPace(patrolSpeed, patrolClipSpeed);
    safeTimer = 0;
    waypointWaitTime = false;
    target = drawnWaypoint();
}

Sequence EnemyAIMorvid::cleaning() {
    co_await seconds(15);
    run(Ref<furnitureControlls>(gameController)->cleanUp());
}

Sequence EnemyAIMorvid::dropBearTrap() {
    co_await seconds(10);
    if (morvidIsFollow || isKnockedOut() || morvidInBastu) co_return;
    halt();
    // While this is set, `chooseWalkingClip` does not start the patrol walk.
    droppingBeartrap = true;
    co_await seconds(1);
    bearTrap.spawn(bearTrapSP.pose());
    co_await seconds(1);
    droppingBeartrap = false;
    // A hit in these two seconds must not set her walking again.
    if (isKnockedOut()) co_return;
    navComponent->speed = patrolSpeed;
    walkOrIdle();
}

}  // namespace game
