/*
 * Checks what a capture does to the player and how the next morning undoes it. The fixture plays
 * through the first morning, so a test starts with the player up and the day counter at 1. Tests
 * then raise request flags on the capture component, or run a sequence directly, and play on
 * through the end of the day. The day counter shows whether requests that overlap cost one day or
 * two.
 */
#include "engine/physics/collider.h"
#include "game/flow/day_test.h"
#include "game/flow/respawn.h"
#include "game/player/hiding_places.h"

namespace game {
namespace {

class Capture : public DayTest {
protected:
    Capture() { play(secondsToFirstMorning); }

    float fieldOfView() const { return camera.get<Camera>()->fieldOfView; }
};

TEST_F(Capture, FreezesThePlayerOnceAndTheMorningUndoesIt) {
    capture.morvidEye = Object::create("Face", {}, at({5, 0, 0}));
    // The tags tell the two traps apart: the morning must remove the sprung one and leave the
    // waiting one.
    const Object sprung = Object::create("Trap").setTag("BearTrapActivated");
    const Object waiting = Object::create("Trap").setTag("beartrap");
    ending.shootGunButtonHolder = blank();
    capture.morvidTakePlayer = her.playerGetCaught = true;
    play(0.5f);
    EXPECT_NEAR(camera.forward().x, 1, 0.01f);
    EXPECT_EQ(movement.forwardSpeed, 0);
    EXPECT_TRUE(hand.playerTaken && hand.dropObject && doors.playerTaken);
    EXPECT_FALSE(look.isEnabled() || joystick.isOn());

    // Half a second has been played already, so the checks come shortly after the new morning is
    // complete.
    play(secondsToEndOfDay + secondsToMorning);
    EXPECT_EQ(timesPlayed("caught"), 1);
    EXPECT_EQ(cycle.daysCounter, 2);
    EXPECT_EQ(player.position(), start.position());
    EXPECT_EQ(movement.forwardSpeed, 5);
    EXPECT_TRUE(look.isEnabled() && joystick.isOn() && her.isEnabled() && ending.shootGunButtonHolder.isOn());
    EXPECT_FALSE(hand.playerTaken || hand.dropObject || doors.playerTaken || her.playerGetCaught);
    EXPECT_FALSE(sprung);
    EXPECT_TRUE(waiting);
}

TEST_F(Capture, OnlyTheFirstOneZooms) {
    // The zoom is asked for both times but must happen in the first round alone. Each round ends
    // with the view back at 60, so both start from the same angle.
    for (bool zooms : {true, false}) {
        capture.morvidTakePlayer = capture.startFOV = true;
        play(0.5f);
        EXPECT_EQ(fieldOfView() <= 30, zooms);
        play(secondsToEndOfDay + secondsToMorning);
        EXPECT_EQ(fieldOfView(), 60);
    }
}

TEST_F(Capture, HersGoesFirstWhenTheSpiderBitesToo) {
    capture.spiderBitePlayer = true;
    // Adds her request to the spider's. A single caught sound and a counter of 2 show that the two
    // together cost one day.
    loseADay();
    EXPECT_EQ(timesPlayed("caught"), 1);
    EXPECT_EQ(cycle.daysCounter, 2);
}

TEST_F(Capture, OneAskedForInTheLastMomentDoesNotCostASecondDay) {
    capture.spiderBitePlayer = true;
    // Late in the end of the day, when the ending has begun but the player is not yet switched
    // off. Requests raised in this gap have to be dropped.
    play(6.1f);
    ASSERT_TRUE(player.isOn() && ending.enDayStart);
    capture.morvidTakePlayer = capture.spiderBitePlayer = true;
    // An end of day and a morning take 7.5 + 12.5 = 20 seconds, so a request that survived would
    // have brought the counter to 3 by now.
    play(60);
    EXPECT_EQ(cycle.daysCounter, 2);
    EXPECT_TRUE(player.isOn());
}

TEST_F(Capture, HidingFlagsHoldOnlyWhileThePlayerIsOff) {
    player.switchOff();
    her.playerHidingInCar = her.hidingUnderBed2 = true;
    frames(2);
    EXPECT_TRUE(her.playerHidingInCar && her.hidingUnderBed2);
    // The flags outlast frames while the player is off, and the first frame with the player back
    // on clears them.
    player.switchOn();
    frames(1);
    EXPECT_FALSE(her.playerHidingInCar || her.hidingUnderBed2);
}

TEST_F(Capture, AFallInTheCellHurriesHerBackAndOpensTheCell) {
    auto& respawn = controller.add<morvidRestart>();
    ending.prisonGaller = Object::create("Grating");
    auto& grating = ending.prisonGaller.add<BoxCollider>();
    // The grating starts disabled and the door locked, so that the opening of the cell shows as a
    // change in both.
    grating.setEnabled(false);
    ending.prisonDoor = Object::create("prisonDoor").setTag("prisondoorlocked");
    her.ragdollSpawn = her.playerInPrison = her.playerFallDeath = true;
    movement.run(capture.fallingDead());
    EXPECT_TRUE(respawn.playerFallDead);
    play(secondsToEndOfDay);
    EXPECT_FALSE(her.playerInPrison || her.playerFallDeath);
    EXPECT_TRUE(grating.isEnabled() && ending.prisonDoor.hasTag("Untagged"));
    // The day was lost by a fall, so the sound of being caught must not be heard.
    EXPECT_EQ(timesPlayed("caught"), 0);
}

TEST_F(Capture, UnderABedTheItemIsDroppedAndTheViewReleased) {
    const Object view = Object::create("View");
    auto& eyes = view.addChild("BedCam2").add<bedEyes2>();
    auto& bedLook = eyes.object().add<CameraFollowExample>();
    auto& button = idle<bedButton2>();
    // The holder, the camera and the button of one bed share an index; the second bed is used
    // here.
    bedEnding.bedCamHolders[1] = view;
    bedEnding.bedCams[1] = eyes;
    bedEnding.bedButtons[1] = button;
    player.switchOff();
    eyes.lookAtMorvid = button.PlayerHiding = her.morvidLookUnderBed = true;
    bedEnding.run(bedEnding.EndDayUnderBed());
    play(1);
    EXPECT_FALSE(bedLook.isEnabled());

    // Stops at the frame in which the player comes back, or after 300. The request to drop the
    // item has to be read here, because the morning lowers it again.
    for (int i = 0; i < 300 && !player.isOn(); ++i) frames(1);
    EXPECT_TRUE(hand.dropObject);
    play(0.2f + secondsToMorning);
    EXPECT_FALSE(view.isOn() || eyes.lookAtMorvid || button.PlayerHiding || her.morvidLookUnderBed || hand.dropObject);
    EXPECT_TRUE(bedLook.isEnabled() && player.isOn());
    EXPECT_EQ(cycle.daysCounter, 2);
}

}  // namespace
}  // namespace game
