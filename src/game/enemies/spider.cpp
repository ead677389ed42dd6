/*
 * Drives the spider from flags that its volumes and Morvid's side set from outside. Each frame
 * picks one state in order of rank: dead, going home, then hunting or walking to food. A bite
 * interrupts this with a timed sequence that ends with the spider back at its start. Sounds that
 * should be heard once per hunt are held back by flags, which calmDown() clears for the next one.
 */
#include "game/enemies/spider.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/enemies/hurt_overlays.h"
#include "game/enemies/morvid.h"
#include "game/enemies/turning.h"
#include "game/player/crouch.h"

namespace game {
namespace {

constexpr float speedToFood = 10;
constexpr float runningClipSpeed = 3;
constexpr float mealSeconds = 10;

}  // namespace

void spiderSoundEffects::spiderSeePlayer() { playSoundAt(spiderSee, object().position()); }
void spiderSoundEffects::spiderAttackPlayer() { playSoundAt(SpiderAttack, object().position()); }
void spiderSoundEffects::spiderDie() { playSoundAt(SpiderDie, object().position()); }

void spiderControll::onFrame() {
    if (spiderDead) {
        if ((spiderDeadTimer -= frameTime()) <= 0) switchOff(inactivateSpider, inactivateSpiderTrigger);
    } else if (spiderResetNow) {
        // A spider that has begun its meal stays put until the meal ends, even when sent home.
        if (!spiderStartEat) walkHome();
    } else {
        if (huntPlayer && !playerCaught) hunt();
        // When both flags hold, this runs after hunt(), so the food collider and the heading to
        // the plate win.
        if (foodTime) walkToFood();
    }

    // This stands outside the chain of states, so the meal's clock runs on whichever state is
    // active.
    if (spiderStartEat && (spiderEatTimer += frameTime()) >= mealSeconds) {
        spiderStartEat = false;
        spiderTrigger2.switchOn();
        meatOnPlate.switchOff();
    }
}

void spiderControll::hunt() {
    spiderInNest = false;
    scuttleTowards(PlayerPos);
    spiderAnimHolder->setSpeed("Walk", runningClipSpeed);
    // Only one collider is on at a time: the player's during a hunt, the food's on the way to the
    // plate, and neither on the way home.
    foodCollider.switchOff();
    playerCollider.switchOn();
    if (!std::exchange(soundSeePlayed, true)) soundEffectHolder->spiderSeePlayer();
}

void spiderControll::walkToFood() {
    spiderInNest = false;
    object().translate(axis::forward * speedToFood * frameTime());
    object().lookAt(FoodPlate.position());
    spiderAnimHolder->setSpeed("Walk", runningClipSpeed);
    foodCollider.switchOn();
    playerCollider.switchOff();
    running();
}

void spiderControll::walkHome() {
    scuttleTowards(spiderNestPosition);
    switchOff(foodCollider, playerCollider);
}

void spiderControll::scuttleTowards(Object goal) {
    object().translate(axis::forward * spiderSpeed * frameTime());
    // The step is taken before the turn, so the spider moves along its old heading and curves
    // towards the goal.
    swingTowards(object(), goal.position(), frameTime() * damping);
    running();
}

void spiderControll::playOnly(std::string_view clip) {
    spiderAnimHolder->crossFade(clip);
    // For "dead", which is not in this list, all three looping candidates are stopped.
    for (const std::string_view other : {"idle", "Walk", "attack"})
        if (other != clip) spiderAnimHolder->stop(other);
}

void spiderControll::running() {
    if (!spiderDead) spiderAnimHolder->crossFade("Walk");
}

void spiderControll::idle() {
    if (!spiderDead) playOnly("idle");
}

void spiderControll::attack() { playerDead(); }

void spiderControll::playerDead() {
    if (spiderDead) return;
    foodCollider.switchOff();
    SpiderBitePlayer = true;
    Morvid->playerGetCaught = Morvid->playerFallDeath = true;
    // With SpiderBitePlayer set above, spiderTrigger cannot raise this again until calmDown() has
    // run.
    huntPlayer = false;
    playOnly("attack");
    playerHukaKnapp->standUp();
    playerHukaKnappParent.switchOff();
    // A second call during the same bite neither repeats the sound nor reports the bite again.
    if (!std::exchange(soundAttackPlayed, true)) {
        soundEffectHolder->spiderAttackPlayer();
        gameController->playerBiten();
    }
    run(spiderToStartPos());
}

Sequence spiderControll::spiderToStartPos() {
    if (spiderDead) co_return;
    co_await seconds(1);
    spiderParent.moveTo(spiderPlayerPosition.pose());
    // The spider clings to the player from second 1 to second 8 of the bite, then returns to its
    // start.
    co_await seconds(7);
    spiderParent.moveTo(spiderStartPosition.pose());
    spiderInNest = true;
    calmDown();
    inactivateSpiderTrigger.switchOn();
}

void spiderControll::calmDown() {
    SpiderBitePlayer = soundSeePlayed = soundAttackPlayed = false;
    spiderTrigger2.switchOff();
}

void spiderControll::spiderIsDead() {
    // From here running() and idle() refuse to change the clip, so the death clip is started
    // through playOnly(), which has no such check.
    spiderDead = true;
    playOnly("dead");
    calmDown();
    switchOff(foodCollider, playerCollider, leavetrigger);
    Morvid->playerHaveTeddy = Morvid->spiderIsDead = true;
    soundEffectHolder->spiderDie();
}

void spiderControll::morvidCaughtPlayer() {
    if (spiderDead) return;
    // onFrame() does not hunt while playerCaught is set, even if a volume raises huntPlayer;
    // morvidCaughtPlayerReset() clears both.
    playerCaught = spiderInNest = true;
    playOnly("idle");
    calmDown();
    inactivateSpiderTrigger.switchOn();
}

void spiderControll::morvidCaughtPlayerReset() {
    spiderParent.moveTo(spiderStartPosition.pose());
    huntPlayer = playerCaught = false;
}

}  // namespace game
