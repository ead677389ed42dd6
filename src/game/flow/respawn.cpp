/*
 * Counts down to Morvid's return and puts her back into play. Whoever starts a timer first calls
 * setTime or setTime2 and then raises the matching flag; onFrame counts, and when the time is up
 * she is moved to a random start point and noArrow clears what the knock-out left behind.
 */
#include "game/flow/respawn.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid.h"

namespace game {
namespace {

/// Seconds on normal, easy, hard and extreme. Any other difficulty keeps the time that it has.
float respawnTime(const std::array<float, 4>& times, float current) {
    const auto index = std::size_t(difficulty());
    return index < times.size() ? times[index] : current;
}

}  // namespace

// On hard and extreme the time is 0, so she is back at the first frame counted. On easy it is 90
// seconds.
void morvidRestart::setTime() { timerCount = respawnTime({30, 90, 0, 0}, timerCount); }

void morvidRestart::setTime2() { timerCount = respawnTime({60, 120, 30, 15}, timerCount); }

void morvidRestart::onFrame() {
    countDown(startTimer);
    countDown(startTimer2);
}

void morvidRestart::countDown(bool& timerRuns) {
    if (!timerRuns) return;
    timerCount -= frameTime();
    if (timerCount >= 0 && !playerFallDead) return;

    timerRuns = playerFallDead = false;
    // Counted from one, to suit RandomNR; place 4 is MorvidStartPos[3].
    const int place = randomInt(1, 5);
    RandomNR = float(place);
    // She is moved while switched off, and switched on only when she is in place.
    Morvid.switchOff().setPosition(MorvidStartPos[std::size_t(place - 1)].position());
    switchOn(Morvid, MorvidBody);
    noArrow();
}

void morvidRestart::noArrow() {
    EnemyAIMorvid& her = *Morvid;
    her.hitByArrow = her.hitByGun = her.hitByCar = her.bastuKilled = her.ragdollSpawn = false;
    her.morvidStandBesideCar = her.morvidInBastu = her.bastuTimeOff = false;
    her.huntPlayer = her.morvidIsFollow = false;
    her.resetSaunaTimers();

    // She gets over the spider, but not over the teddy.
    if (std::exchange(her.spiderIsDead, false)) her.playerHaveTeddy = false;
    // Still true only if no spider had died; then her walking pace and the speed of its animation
    // are set again together.
    if (her.playerHaveTeddy) {
        her.navComponent->speed = her.morvidsVarSpeed;
        her.animationHolder->setSpeed("Walk", her.morvidsAnimSpeed);
    }
}

}  // namespace game
