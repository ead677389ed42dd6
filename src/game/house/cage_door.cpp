/*
 * Drives the cell door by polling its animator: when a clip is seen to play, the matching sound,
 * tags and timed sequence follow. While a pin is still in, the clips are watched; once both are
 * out, the door comes loose and is later destroyed. Contact with an alerted Morvid can also open
 * it. The pins poll their own clip in the same way.
 */
#include "game/house/cage_door.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/alarm_lamp.h"
#include "game/enemies/morvid.h"
#include "game/house/openable.h"

namespace game {

void prisonDoorOpenClose::onFrame() {
    if (!sprint1Bort || !sprint2Bort) {
        watchClips();
    } else if (!std::exchange(doorFree, true)) {
        run(doorLoose());
    }
}

void prisonDoorOpenClose::watchClips() {
    const auto animator = own<Animator>();
    DoorMoving = false;
    // beginMove flips DoorOpen, so a clip that plays over many frames starts its sequence once.
    if (!DoorOpen && animator->isPlaying("prisondoorOpen")) {
        beginMove(true);
        run(timerDooropen());
    }
    if (DoorOpen && animator->isPlaying("prisondoorClose")) {
        beginMove(false);
        DoorMoving = true;
        run(timerDoorclosed());
    }
    if (!DoorOpen && animator->isPlaying("prisondoorLocked")) doorLocked = true;
}

void prisonDoorOpenClose::beginMove(bool opening) {
    own<AudioSource>()->playOnce(opening ? doorOpen : doorClose);
    DoorOpen = opening;
    object().setTag("Untagged");
}

void prisonDoorOpenClose::onTriggerEnter(const Contact& body) {
    // Morvid gets in this way at most once, not after the fall has begun, and needs one of his
    // three alert flags set.
    if (body.hasTag("morvid") && !doorFree && !doorOpenAgain &&
        (morvid->seePlayer || morvid->morvidIsFollow || morvid->morvidHearObject))
        letMorvidIn();
    applySwingRule(object(), DoorMoving, body);
}

void prisonDoorOpenClose::letMorvidIn() {
    doorOpenAgain = true;
    own<Animator>()->play("prisondoorOpen");
    morvid->playerInPrison = false;
    switchOff(doorTrigger, camSeeTrigger);
}

Sequence prisonDoorOpenClose::timerDooropen() {
    co_await seconds(1);
    DoorMoving = false;
    // A pulled pin destroys itself, so each is looked up by name before its reference is used.
    if (findNamed("Sprint1")) sprint1.setTag("Untagged");
    if (findNamed("Sprint2")) sprint2.setTag("Untagged");
    if (findNamed("Sparkle1")) sparcle1.switchOff();
    if (findNamed("Sparkle2")) sparcle2.switchOff();
}

Sequence prisonDoorOpenClose::timerDoorclosed() {
    co_await seconds(1);
    object().setTag("prisondoorlocked");
    doorTrigger.switchOn();
    if (findNamed("Sprint1")) sprint1.setTag("sprint1");
    if (findNamed("Sprint2")) sprint2.setTag("sprint2");
    doorLocked = DoorMoving = false;

    co_await seconds(30);
    // Both opening and falling change this tag, so the sparkles appear only if the door is still
    // shut after the wait.
    if (!object().hasTag("prisondoorlocked")) co_return;
    if (findNamed("Sprint1")) sparcle1.switchOn();
    if (findNamed("Sprint2")) sparcle2.switchOn();
}

Sequence prisonDoorOpenClose::doorLoose() {
    // The single sheet takes over from the separate bars before the door gets a body and falls.
    galler->setEnabled(true);
    switchOff(gallerColliders, camSeeTrigger);

    co_await seconds(2);
    object().add<RigidBody>(6.0f);
    doorTrigger.switchOff();
    morvid->playerInPrison = false;
    own<MeshCollider>()->setConvex(true);
    object().setTag("Untagged");
    if (findNamed("Kameralampa")) camSound->soundOff = true;

    co_await seconds(15);
    object().destroy();
}

void sprintScript::onFrame() {
    // The flag holds the sequence to one run, though the clip is seen in many frames.
    if (sprintGone || !own<Animator>()->isPlaying("sprintAnim")) return;
    sprintGone = true;
    run(sprintTimer());
}

Sequence sprintScript::sprintTimer() {
    co_await seconds(1);
    // No longer kinematic, the pin is handed to physics and drops.
    own<RigidBody>()->setKinematic(false);
    sparcle1.switchOff();
    co_await seconds(5);
    object().destroy();
}

}  // namespace game
