/*
 * Defines what happens when the player uses something on a lock, cable, plank, screw, camera or
 * lever. Each row of the table joins a tag to the item it needs and the function that acts, with
 * hints and refusals where they apply. pickUp::aimAtTarget picks the row, checks the hand and
 * calls the function with the hand and the object that was hit. Progress is kept outside this
 * code, much of it as flags on the CheckExitDoor that the hand's gameController carries.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/flow/exit_door.h"
#include "game/house/cage_door.h"
#include "game/house/open_doors.h"
#include "game/house/screw_plates.h"
#include "game/interaction/targets.h"

namespace game {
namespace {

using T = HintTexts;
using In = skruvplatta;
using Out = skruvplattaOutside;

CheckExitDoor& exitDoor(const pickUp& hand) { return *Ref<CheckExitDoor>(hand.gameController); }

// A kinematic body ignores gravity; clearing the flag hands it over to the physics.
void letFall(Ref<RigidBody> body) { body->setKinematic(false); }

void finishWithClip(Ref<Animator> target, std::string_view clip) {
    target->play(clip);
    finish(target);
}

// The cut cable is a separate object, switched on in place of the whole one, which is destroyed.
void cutCable(pickUp& hand, Object whole, Object cut) {
    hand.play(hand.klippKabel);
    whole.destroy();
    cut.switchOn();
}

void turnGreen(const Ref<Renderer>& lamp) { lamp->material.color = {0, 1, 0, 1}; }

void cutHallCable(pickUp& hand, Object cable) {
    cutCable(hand, cable, hand.avklipptKabel);
    turnGreen(hand.LampaDoor1);
    exitDoor(hand).lampa1ok = true;
}

void cutCellarCable(pickUp& hand, Object cable) {
    cutCable(hand, cable, hand.avklipptKabelCellar);
    turnGreen(hand.LampaDoor2);
    exitDoor(hand).lampa2ok = true;
}

// Works on hand.KabelVind rather than on the object that was hit, which is why that parameter has
// no name.
void cutFanCable(pickUp& hand, Object) {
    cutCable(hand, hand.KabelVind, hand.avklipptKabelVind);
    hand.fan->stop("FanSpinn");
    hand.fanCollider.switchOff();
}

/// The first blow leaves a plank hanging by one nail; any later one takes a plank off.
void knockDoorPlank(pickUp& hand, Object plank) {
    letFall(plank);
    hand.play(hand.taBortPlanka);
    // The exchange returns the old value. The first blow finds false, sets planka1Bort and returns
    // with the hinge intact; the next finds true and goes on to release the hinge of whichever
    // plank it struck.
    if (!std::exchange(exitDoor(hand).planka1Bort, true)) return;
    Ref<HingeJoint>(plank)->release();
    exitDoor(hand).planka2Bort = true;
    finish(plank);
}

void knockAtticPlank(pickUp& hand, Object plank) {
    letFall(plank);
    hand.play(hand.taBortPlanka);
    // The tag goes from "plankavind" to "plankawalk", so the next look finds an item to pick up
    // instead of a target.
    plank.setTag(kindOf(Item::plank).tag);
}

void openExitDoor(pickUp& hand, Object) { hand.run(exitDoor(hand).openExitdoor()); }

// The part common to every padlock here; the callers then record the opening in the place that
// belongs to their own door.
void openPadlock(pickUp& hand, Object padlock) {
    letFall(padlock);
    hand.play(hand.klippKabel);
    finish(padlock);
}

void openDoorPadlock(pickUp& hand, Object padlock) {
    openPadlock(hand, padlock);
    letFall(hand.Bom);
    exitDoor(hand).hangLockBort = true;
}

void openGaragePadlock(pickUp& hand, Object padlock) {
    openPadlock(hand, padlock);
    // The garage keeps its lock flag on doorRayHolder, not on the exit door as the other
    // "hanglock" does.
    hand.doorRayHolder->garageportLock = true;
}

void openPlayhousePadlock(pickUp& hand, Object padlock) {
    openPadlock(hand, padlock);
    hand.playhouseDoor.setTag("innerdoorClosed");
}

void openCodePadlock(pickUp& hand, Object padlock) {
    openPadlock(hand, padlock);
    hand.DdoorLock->play("DlockAnim");
    exitDoor(hand).DpadlockBort = true;
}

void fitBattery(pickUp& hand, Object holder) {
    finishWithClip(holder, "BatteryLockOpen");
    exitDoor(hand).batteryLockOk = true;
    hand.batterySpak->play("BattSpakOK");
    // The battery leaves the hand for good, as the special key does in openLoft; the padlock
    // functions leave their key in the hand.
    hand.useUp(Item::battery);
    hand.batteryOnPlace.switchOn();
    hand.play(hand.placeBattery);
}

void openSafe(pickUp& hand, Object door) {
    finishWithClip(door, "safeDoorOpen");
    hand.play(hand.safeDoorOpen);
}

void openWeaponCabinet(pickUp& hand, Object door) {
    finishWithClip(door, "VapenDoorOpen");
    hand.play(hand.vapenDoorOpen);
}

// The member pointers are template arguments, so each screw gets a plain function that fits the
// table. For "screw2", undone is skruv2: the clip is "Screw2Open", skruv2 becomes true and
// Screw2Bort is run.
template <auto undone, auto removal>
void undoInsideScrew(pickUp& hand, Object screw) {
    finishWithClip(screw, undone == &ScrewPlate::skruv1 ? "Screw1Open" : "Screw2Open");
    skruvplatta& plate = *hand.skruvPlatta;
    plate.*undone = true;
    hand.run((plate.*removal)());
}

// The four outdoor screws share one clip. skruv1 and skruv2 belong to the base class, but their
// pointers also work on the outdoor plate.
template <auto undone, auto removal>
void undoOutsideScrew(pickUp& hand, Object screw) {
    finishWithClip(screw, "ELscrew");
    skruvplattaOutside& plate = *hand.skruvPlattaOutside;
    plate.*undone = true;
    hand.run((plate.*removal)());
}

void breakCamera(pickUp& hand, Object camera) {
    hand.kamera.switchOff();
    hand.kameraBroken.switchOn();
    // If the player is already in the prison, the trigger and colliders stay as they are and
    // galler is not enabled here.
    if (!hand.playerInPrison) {
        switchOff(hand.kameraSeeTrigger, hand.gallerColliders);
        hand.galler->setEnabled(true);
    }
    finish(camera);
    hand.play(hand.hitCam);
}

void openLoft(pickUp& hand, Object lock) {
    hand.specialkeyLock->play("vind2LockOpen");
    hand.specialkeyDoor->play("vind2DoorOpen");
    // These two sounds come from the lock and the door themselves, not from the hand's own source.
    Ref<AudioSource>(hand.specialkeyLock)->playOnce(hand.vind2Lockopen);
    Ref<AudioSource>(hand.specialkeyDoor)->playOnce(hand.vind2Dooropen);
    hand.specialkeyInPlace.switchOn();
    hand.useUp(Item::specialKey);
    finish(lock);
}

void pullLockLever(pickUp& hand, Object lever) {
    finishWithClip(lever, "Spak");
    exitDoor(hand).extremeLockOk = true;
    hand.extremeLockOn.switchOff();
    hand.extremeLockOff.switchOn();
    hand.play(hand.drarIspak);
}

// This row needs no item, so aimAtTarget never reaches its refusal branch; the hint has to be
// given from here.
void tryLockMotor(pickUp& hand, Object) {
    constexpr Hint spared[] = {&T::NeedWrenchText, &T::NeedSparkPlugText};
    hand.replaceHint(&T::NeedFindSwitchText, spared);
}

// Both pins act on the same prisonDoor; the template argument decides which of its two flags is
// set.
template <bool prisonDoorOpenClose::*pulled>
void pullPin(pickUp& hand, Object pin) {
    finishWithClip(pin, "sprintAnim");
    (*hand.prisonDoor).*pulled = true;
}

// aimAtTarget calls these refusals when the needed item is not held, just before it passes on the
// row's hint.
void rattleExitDoor(pickUp& hand, Object) { hand.play(hand.doorLocked); }
void rattleSteelDoor(pickUp& hand, Object) { hand.play(hand.safeDoordoorLocked); }
void jiggleBatteryLever(pickUp& hand, Object) { hand.batterySpak->play("BattSpakNotOK"); }

/// The cage door swallows the press: it is the Open button that rattles it.
bool aimAtCageDoor(pickUp& hand) {
    hand.mittenRing.switchOff();
    // True lets aimAtTarget go on and clear PickUp; false would leave the press pending.
    return true;
}

// The fields run tag, item, act, hint, spared hints, refusal. An empty item means that any hand
// will do. A tag must differ from every item tag, because look tries items first: "planka" is a
// target here, "plankawalk" an item.
constexpr Target targets[] = {
    {"bluekabel", Item::wireCutter, cutHallCable, &T::NeedAvbitarTongText},
    {"bluekabelcellar", Item::wireCutter, cutCellarCable, &T::NeedAvbitarTongText},
    {"bluekabelvind", Item::wireCutter, cutFanCable, &T::NeedAvbitarTongText},
    {"planka", Item::hammer, knockDoorPlank, &T::NeedhammerText},
    {"plankavind", Item::hammer, knockAtticPlank, &T::NeedhammerText},
    {"exitdoor", Item::exitKey, openExitDoor, &T::NeedHusnyckelText, {}, rattleExitDoor},
    {"hanglock", Item::padlockKey, openDoorPadlock, &T::NeedhangLockKeyText},
    {"hanglockgarage", Item::padlockKey, openGaragePadlock, &T::NeedhangLockKeyText},
    {"phpadlock", Item::playhouseKey, openPlayhousePadlock, &T::NeedplayhouseKeyText},
    {"dpadlock", Item::codeNote, openCodePadlock, &T::NeedpadlockCodeText},
    {"batteryholder", Item::battery, fitBattery, &T::NeedbatteryText, {}, jiggleBatteryLever},
    {"safedoor", Item::safeKey, openSafe, &T::NeedsafeKeyText, {}, rattleSteelDoor},
    {"vapenskopdoor", Item::weaponKey, openWeaponCabinet, &T::NeedweaponKeyText, {}, rattleSteelDoor},
    {"screw1", Item::screwdriver, undoInsideScrew<&In::skruv1, &In::Screw1Bort>, &T::NeedscrewdriverText},
    {"screw2", Item::screwdriver, undoInsideScrew<&In::skruv2, &In::Screw2Bort>, &T::NeedscrewdriverText},
    {"camera", Item::hammer, breakCamera, &T::NeedhammerText},
    {"screwout1", Item::screwdriver, undoOutsideScrew<&Out::skruv1, &Out::Screw1Bort>, &T::NeedscrewdriverText},
    {"screwout2", Item::screwdriver, undoOutsideScrew<&Out::skruv2, &Out::Screw2Bort>, &T::NeedscrewdriverText},
    {"screwout3", Item::screwdriver, undoOutsideScrew<&Out::skruv3, &Out::Screw3Bort>, &T::NeedscrewdriverText},
    {"screwout4", Item::screwdriver, undoOutsideScrew<&Out::skruv4, &Out::Screw4Bort>, &T::NeedscrewdriverText},
    {"vind2lock",
     Item::specialKey,
     openLoft,
     &T::NeedSpecialKeyText,
     {&T::NeedscrewdriverText, &T::NeedSparkPlugText, &T::emptyPlateText}},
    {"spak", {}, pullLockLever},
    {"lockmotor", {}, tryLockMotor},
    {"sprint1", {}, pullPin<&prisonDoorOpenClose::sprint1Bort>},
    {"sprint2", {}, pullPin<&prisonDoorOpenClose::sprint2Bort>},
    {.tag = "prisondoorlocked", .aim = aimAtCageDoor},
};

}  // namespace

// The table has static storage, so the span and the pointers that targetTagged takes from it stay
// valid.
std::span<const Target> lockTargets() { return targets; }

}  // namespace game
