/*
 * Runs the short scripted frights: a figure that turns, heads that appear or vanish, and bats.
 * Volumes and per-frame flags start them, and most of the timing lives in sequences that wait and
 * then change the scene. The bats are timed by a per-frame countdown instead.
 */
#include "game/enemies/scares.h"

#include "engine/ui/screen_picture.h"
#include "game/enemies/pursuer.h"
#include "game/enemies/turning.h"
#include "game/frontend/sound_banks.h"

namespace game {

void manikinMove::onStart() {
    player = findNamed("Player");
    soundHolder = findNamed("SoundEffects");
}

void manikinMove::onFrame() {
    if (startStopMoving && player) swingTowards(object(), player.position(), frameTime() * float(damping));
}

void manikinMove::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("Player")) return;
    // The player is switched off, and cannot be found, while the house is put back for the morning.
    if (!player) player = other;
    startStopMoving = true;
    // The exchange marks the sound as played even if no sound holder was found, so later entries
    // stay silent.
    if (!std::exchange(soundPlayed, true) && soundHolder) soundHolder->manakinLook();
    run(watch());
}

Sequence manikinMove::watch() {
    co_await seconds(5);
    startStopMoving = false;
    // Counted from the first entry, the object goes after 5 + 30 = 35 seconds.
    co_await seconds(30);
    object().destroy();
}

void movHead::onStart() {
    head->texture = headR;
    run(lookAround());
}

Sequence movHead::lookAround() {
    co_await seconds(10);
    head->texture = headL;
    co_await seconds(10);
    head->texture = headR;
    // Hands over to onFrame(), which clears the flag and starts the next round, so the head keeps
    // alternating.
    headMove = true;
}

Sequence MomHead::flash() {
    momFaceScare.switchOn();
    co_await seconds(0.1f);
    momFaceScare.switchOff();
    faceNot = true;
}

Sequence startMomHead::show() {
    co_await seconds(5);
    head.switchOn();
}

Sequence selfDestructMomFly::remove() {
    co_await seconds(1);
    head.destroy();
}

void batsTrigger::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("Player")) return;
    NOS->seePlayer = NOS->FollowPlayer = true;
    switchOn(bats, nextTrigger);
    object().switchOff();
}

void TriggerBats::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("floor")) return;
    bats.switchOn();
    triggerHolder.destroy();
}

void destroyBats::onFrame() {
    if (bats.isActive()) timer -= frameTime();
    if (timer >= 0) return;
    // The time is refilled before the bats go, so the next flight gets its full two seconds.
    timer = flightSeconds;
    bats.switchOff();
}

}  // namespace game
