/*
 * Checks where the player can hide and how they get out: beds and coffins by button, the duct and
 * the wardrobe by walking into a volume, and the window by a timed climb. Button tests tap the
 * screen, while volume tests move the player between x 0 and x 20, where the volume stands. The
 * outcome is read from flags on the pursuers and from which objects are switched on. Those flags
 * tell an enemy what it may see, so both entering and leaving are checked.
 */
#include "game/enemies/pursuer.h"
#include "game/player/hiding_places.h"
#include "game/player/hiding_volumes.h"
#include "game/player/player_test.h"
#include "game/player/wardrobe.h"
#include "game/player/window_climb.h"

namespace game {
namespace {

class Hiding : public PlayerTest {
protected:
    template <class Button>
    void hideAndLeave(Wire<> Button::*viewField, const bool& kind, const bool& which, float exitYaw) {
        Button& button = makeControl<Button>();
        const Object view = button.*viewField = Object::create("View").switchOff();
        button.player = player;
        button.morvid = her;
        button.joystick = stick;
        button.playerPosition = Object::create("Exit", {}, at({7, 1.4f, 9}));
        // The starting yaw of 33 matches none of the exits, so the right facing afterwards must
        // have been set on leaving.
        player.moveTo(at({0, 1.4f, 0}, 33));
        her.playerNearMorvid = her.playerGetCaught = true;
        tap(onButton);
        EXPECT_TRUE(player.isOn()) << "too late to hide once caught";

        her.playerGetCaught = false;
        tap(onButton);
        EXPECT_TRUE(kind && which && view.isOn());
        EXPECT_FALSE(player.isOn() || stick.object().isOn() || her.playerNearMorvid);
        tap(onButton);
        EXPECT_FALSE(kind || which || view.isOn());
        EXPECT_TRUE(player.isOn() && stick.object().isOn());
        EXPECT_EQ(player.position().x, 7);
        // The difference is taken as an angle, since an exit of -90 may read back as 270.
        EXPECT_NEAR(deltaAngle(player.angles().y, exitYaw), 0, 0.01f);
        // The next button is made in the same spot, so this one must not be left to take its taps.
        button.object().switchOff();
    }

    /// A component on a volume that `enter` puts the player in.
    template <class T>
    T& makeVolume() {
        T& volume = make<T>();
        // The volume is centred on x 20, so goTo(0) is well outside it.
        volume.object().template add<BoxCollider>(Vec3(20, 1, 0), Vec3(3)).setTrigger();
        return volume;
    }
    void goTo(float x) {
        player.setPosition({x, 1.4f, 0});
        // The player is set down in one jump; these frames let the volume notice the arrival or
        // departure.
        frames(2);
    }
    void enter() { goTo(20); }
};

TEST_F(Hiding, EachPlaceHasItsOwnFlagsAndWayOut) {
    // The three beds raise the same flag for the kind of place, but each has its own flag and exit
    // yaw.
    hideAndLeave<bedButton>(&bedButton::underBed, her.playerHidingUnderBed, her.hidingUnderBed1, 90);
    hideAndLeave<bedButton2>(&bedButton::underBed, her.playerHidingUnderBed, her.hidingUnderBed2, 0);
    hideAndLeave<bedButton3>(&bedButton::underBed, her.playerHidingUnderBed, her.hidingUnderBed3, -90);
    hideAndLeave<coffinButton>(&coffinButton::inCoffin, her.playerHidingInCoffin, her.hidingInCoffin4, 0);
    hideAndLeave<coffinButtonBackyard>(&coffinButton::inCoffin, her.playerHidingInCoffinBackyard, her.hidingInCoffinBY,
                                       0);
}

TEST_F(Hiding, TheDuctBlindsHerAndKeepsThePlayerDown) {
    auto& duct = makeVolume<crawlVentilTrumma>();
    duct.morvid = her;
    duct.morvidEyes = Object::create("Eyes");
    duct.crouchButton = Object::create("Crouch");
    // She sees the player already, so entering has to clear that as well as switch off her eyes.
    her.seePlayer = true;
    enter();
    EXPECT_TRUE(her.playerHiding && her.playerInHole);
    EXPECT_FALSE(her.seePlayer || duct.morvidEyes.isOn() || duct.crouchButton.isOn());
    goTo(0);
    EXPECT_FALSE(her.playerHiding || her.playerInHole);
    EXPECT_TRUE(duct.morvidEyes.isOn() && duct.crouchButton.isOn());
}

TEST_F(Hiding, EitherWardrobeDoorOpensBothWithOneSound) {
    auto& pursuer = make<AIfollow>();
    pursuer.setEnabled(false);
    auto& left = make<IfgarderobDoorOpens>();
    auto& right = make<IfHgarderobDoorOpens>();
    auto& volume = makeVolume<triggerCloseGarderobdoor>();
    const WardrobeWires wires{left, right, Object::create("Button"), pursuer, movement};
    // The doors and the volume share one base with the common wires, so assigning to that base
    // fills the three alike. The links from one door to the other are not part of it and follow
    // separately.
    static_cast<WardrobeWires&>(left) = static_cast<WardrobeWires&>(right) = static_cast<WardrobeWires&>(volume) =
        wires;
    left.gardeDoorH = wires.doorH;
    right.gardeDoorV = wires.doorV;
    left.gardeDoorsOpen = sound("creak");
    left.object().add<Animator>().addClip(Clip("VgarderobDoorOpen").lasting(1));
    right.object().add<Animator>().addClip(Clip("HgarderobDoorOpen").lasting(1));

    for (bool leftFirst : {true, false}) {
        // Sounds are counted for each round, so the creak of the first must not be added to the
        // second.
        soundsPlayed.clear();
        enter();
        EXPECT_TRUE(pursuer.playerHiding && right.object().hasTag("garderobDoorH") && movement.forwardSpeed == 1);
        // One door is opened by playing its clip. The other must follow within three frames, end
        // the hiding and bring the speed back from 1 to 8.
        leftFirst ? wires.doorV->play("VgarderobDoorOpen") : wires.doorH->play("HgarderobDoorOpen");
        frames(3);
        EXPECT_TRUE(wires.doorV->isPlayingAny() && wires.doorH->isPlayingAny());
        EXPECT_FALSE(pursuer.playerHiding || wires.doorButton.isOn());
        EXPECT_EQ(movement.forwardSpeed, 8);
        EXPECT_EQ(timesPlayed("creak"), 1);
        goTo(0);
        // The opening clips last 1, so they run out here and the next round starts with both doors
        // at rest.
        play(1);
    }
}

TEST_F(Hiding, TheWindowClimbEndsOnTheOtherSideFacingAway) {
    auto& climb = make<PlayerWindowController>();
    climb.player = player;
    climb.morvid = her;
    climb.PlayerOutPos = Object::create("Out", {}, at({0, 1.4f, -5}));
    climb.PlayerInPos = Object::create("In", {}, at({0, 1.4f, 5}));
    her.seePlayer = true;
    climb.jumpOut();
    play(2);
    // The climb out is still under way after 2 seconds and over by 2.2; the climb in is over
    // within 1.85. The player is switched off meanwhile and comes back facing away from the
    // window.
    EXPECT_FALSE(player.isOn() || her.seePlayer);
    play(0.2f);
    EXPECT_TRUE(player.isOn() && player.position().z == -5 && player.forward().z < -0.99f);
    climb.jumpIn();
    play(1.85f);
    EXPECT_TRUE(player.isOn() && player.position().z == 5 && player.forward().z > 0.99f);
}

}  // namespace
}  // namespace game
