/*
 * Starts, keeps up and ends a chase. noticePlayer opens it when she sees or senses the player or
 * hears the engine, and followPlayer sets pace and target. loseSight runs after it in the step and
 * adds up the time without sight in timerSee, which noticePlayer puts back to 0. At 5 seconds the
 * chase becomes a search.
 */
#include "engine/navigation/nav_agent.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid.h"

namespace game {
namespace {

constexpr float givesUpAfter = 5;
constexpr float facesWithin = 4;
constexpr float clearOfHer = 6;

}  // namespace

void EnemyAIMorvid::noticePlayer() {
    const bool sensesPlayer = seePlayer || (playerHaveTeddy && !isPractice());
    const bool hearsEngine = playerStartCar && !isPractice();
    if (!isFree() || !(sensesPlayer || hearsEngine)) return;

    forgetNoises();
    timerSee = safeTimer = 0;
    // Hearing the engine counts as sight, so catchIfInReach and aimAtHidingPlace, which need
    // seePlayer, act on it too.
    if (!sensesPlayer) seePlayer = true;
    // followPlayer runs here if both flags were unset, so a hunt is started once until loseSight
    // clears them.
    if (!std::exchange(huntPlayer, true) && !std::exchange(morvidIsFollow, true)) followPlayer();
}

void EnemyAIMorvid::loseSight() {
    if (isKnockedOut()) return;
    if (morvidIsFollow) {
        seePlayerTimer = !seePlayer;
        if (seePlayer) timerSee = safeTimer = 0;
    }
    if (!seePlayerTimer || (timerSee += frameTime()) < givesUpAfter) return;

    morvidIsFollow = seePlayerTimer = huntPlayer = false;
    timerSee = safeTimer = 0;
    startTimerSearch = MorvidSearching = true;
}

void EnemyAIMorvid::followPlayer() {
    if (isKnockedOut()) return;
    droppingBeartrap = false;
    setPace(morvidsVarSpeed, morvidsAnimSpeed);
    navComponent->stoppingDistance = chaseStoppingDistance;
    walkOrIdle();
    startTimerSearch = MorvidSearching = false;
    timerSearch = 0;
    target = player;
}

void EnemyAIMorvid::MorvidDecisions() {
    if (isKnockedOut()) return;
    if (morvidIsFollow && distance < facesWithin) facePlayer();
    if (distance > clearOfHer && (morvidIsFollow || (target != player && !MorvidGonnaSmack))) playerNearMorvid = false;
}

void EnemyAIMorvid::facePlayer() {
    if (target) turnTowards(target.position());
}

}  // namespace game
