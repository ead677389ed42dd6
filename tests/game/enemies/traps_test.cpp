/*
 * Checks the bear trap and the prison cell. The trap tests spring it by a reported touch or by
 * real physics, then follow the player's controls, her flags and the trap's own lifetime, up to
 * the release by a held button. The cell tests share a lamp, a camera trigger and a front trigger
 * that all act on her flags. Their fixture locks the player in while it is built, so each of them
 * starts from a closed cell.
 */
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/screen_image.h"
#include "game/enemies/alarm_lamp.h"
#include "game/enemies/bear_trap.h"
#include "game/enemies/cell_camera.h"
#include "game/enemies/trap_release.h"
#include "game/house/cage_door.h"
#include "game/interaction/pick_up.h"
#include "hunt_test.h"

namespace {

class Trap : public HuntTest {
protected:
    Trap() { her.setEnabled(false); }

    BearTrap& setTrap() {
        const Object root = Object::create("Trap", {}, at({0, 0, 3})).setTag("beartrap");
        root.add<RigidBody>().setUsesGravity(false);
        root.add<BoxCollider>();
        root.add<AudioSource>();
        animate(root, {"Beartrap"});
        auto& trap = root.add<BearTrap>();
        trap.spawnObject = noiseMarker;
        // Lets the new component start before anything touches it.
        frames(1);
        return trap;
    }

    // Sets up the view that watches for a sprung trap and the button that opens it. Both share
    // removeBar, so the tests can read from it how long the button has been held. The joystick,
    // the crouch button and the bed buttons are handed over because the trap takes them away and
    // the release gives them back.
    seeBearTrap& watchForTraps() {
        auto& view = make<seeBearTrap>();
        view.object().add<AudioSource>();
        view.SeeRay = view.object();
        view.button = make<ScreenPicture>();
        // The finger in the tests goes down at 50, 50, the middle of this square.
        view.button->setPixelRect({0, 0, 100, 100});
        view.removeBar = make<ScreenImage>();
        view.player = player;
        view.joystick = joystick;
        view.crawlButton = crouchParent;
        view.allBedButtons = her.allBedButtons;
        auto& button = view.button.add<removeBeartrap>();
        button.removeBar = view.removeBar;
        button.rayHolder = view;
        return view;
    }
};

TEST_F(Trap, HoldsThePlayerEvenWithAControlSwitchedOffUntilTheButtonIsHeldForTwoSeconds) {
    seeBearTrap& view = watchForTraps();
    crouchParent.switchOff();
    crouch.PlayerHukarSig = true;
    const Ref<BearTrap> trap = setTrap();
    enter(*trap, player);
    // Longer than the 120 seconds after which an unsprung trap is gone in the next test: while it
    // holds the player it must not time out.
    play(130);
    ASSERT_TRUE(trap);
    EXPECT_TRUE(legs.forwardSpeed == 0 && her.morvidHearObject && findNamed(marker::newest));
    EXPECT_FALSE(joystick.isOn() || her.allBedButtons.isOn() || crouch.PlayerHukarSig);
    EXPECT_EQ(timesLogged("playerCrawl"), 0);

    input().fingerDown(0, {50, 50});
    // Half of the two seconds, so the bar stands near 0.5. After letting go it must be empty
    // again, and the second press has to last the full time.
    play(1);
    input().fingerUp(0);
    EXPECT_NEAR(view.removeBar->fillAmount(), 0.5f, 0.05f);
    play(0.6f);
    EXPECT_EQ(view.removeBar->fillAmount(), 0);

    input().fingerDown(0, {50, 50});
    play(2.2f);
    EXPECT_FALSE(trap || view.button->isEnabled());
    // The crouch button comes on although it was off when the trap sprang: the release switches
    // the controls on and does not restore their former state.
    EXPECT_TRUE(joystick.isOn() && crouchParent.isOn() && her.allBedButtons.isOn() && legs.forwardSpeed == 5);
    EXPECT_FLOAT_EQ(player.get<CapsuleMover>()->height(), 2.76f);
}

TEST_F(Trap, SnappedEmptyItCatchesNobodyAndIsGoneAfterItsTime) {
    const struct {
        Object toucher;
        // The first marks a trap that has been shot beforehand, the second tells whether the touch
        // makes it snap.
        bool shot, springs;
        float lasts;
    } cases[] = {{tagged("hammer"), false, true, 20},
                 {tagged("teddy"), false, false, 120},
                 {tagged("teddy"), true, true, 10},
                 {player, false, true, 10}};
    for (const auto& each : cases) {
        const Ref<BearTrap> trap = setTrap();
        // Earlier rows leave the flag up, so it is lowered before each touch.
        her.morvidHearObject = false;
        // Raised for the touch alone. In the last row the player springs the trap and still must
        // not be held by it.
        her.playerInHole = true;
        trap->beartrapShot = each.shot;
        enter(*trap, each.toucher);
        frames(1);
        her.playerInHole = false;
        // Stepping into a trap that has already snapped must not catch the player. The row that
        // stays open skips this, as the step itself would spring it.
        if (each.springs) enter(*trap, player);
        EXPECT_EQ(her.morvidHearObject, each.springs);
        // Read 0.2 seconds before and after the expected end, so for the hammer at 19.8 and at
        // 20.2.
        play(each.lasts - 0.2f);
        EXPECT_TRUE(trap && !trap->playerStuck);
        play(0.4f);
        EXPECT_FALSE(trap);
    }
}

TEST_F(Trap, ItsSurroundCountsWhatFallsInNotWhatItIsShovedAgainst) {
    BearTrap& trap = setTrap();
    const Object surround = trap.object().addChild("TrapSurround");
    surround.add<BoxCollider>(Vec3(0), Vec3(2.6f, 0.3f, 2.6f)).setTrigger();
    surround.add<TrapSurround>().trap = trap;
    // A melon lying in its place, which has no body until it is picked up, and a door leaf that sweeps the trap to it.
    Object::create("Melon", {}, at({2.2f, 0, 3})).setTag("melon").add<SphereCollider>(Vec3(0), 0.3f);
    // Half a second at this speed moves the trap by up to one unit towards the melon, which
    // touches the surround without having fallen in.
    trap.own<RigidBody>()->setVelocity({2, 0, 0});
    play(0.5f);
    trap.own<RigidBody>()->setVelocity(Vec3(0));
    play(0.5f);
    EXPECT_FALSE(trap.beartrapOn || her.morvidHearObject);
    EXPECT_GT(trap.object().position().x, 0.7f);  // It has reached the melon.

    // Unlike the melon, the hammer has a body of its own and drops in from above, so this contact
    // must count.
    const Object hammer = Object::create("Hammer", {}, at({0, 2, 3})).setTag("hammer");
    hammer.add<RigidBody>();
    hammer.add<BoxCollider>(Vec3(0), Vec3(0.3f));
    play(1);
    EXPECT_TRUE(trap.beartrapOn && her.morvidHearObject);
}

TEST_F(Trap, TheOverlaysFadeEachAtItsOwnRate) {
    blood.playerStuck();
    blood.playerHit();
    play(3);
    // The second hit starts the six seconds of the hit overlay afresh: it is still on at 8.9 and
    // gone at 9.1, though the first hit alone would have ended near 6. The overlay of the trap
    // runs on from the start and is gone by 24.1.
    blood.playerHit();
    play(5.9f);
    EXPECT_TRUE(blood.bloodScreenHitTexture.isOn());
    play(0.2f);
    EXPECT_TRUE(blood.bloodScreenTexture.isOn() && !blood.bloodScreenHitTexture.isOn());
    play(15);
    EXPECT_FALSE(blood.bloodScreenTexture.isOn());
}

class Cell : public HuntTest {
protected:
    Cell() {
        her.setEnabled(false);
        lamp.object().add<Renderer>();
        lamp.object().add<AudioSource>();
        lamp.pipljud = sound("beep");
        camera.noiceObject2 = Object::create("Noise").switchOff();
        camera.planka2 = Object::create("PlankaVind2");
        camera.Morvid = front.morvid = her;
        camera.cameraAlarm = front.camSound = lamp;
        camera.player = idle<pickUp>(player);
        camera.prisonDoor = idle<prisonDoorOpenClose>(animate(Object::create("Door"), {"prisondoorClose"}).object());
        // Locks the player in, so the camera trigger has already been used once when a test
        // begins.
        enter(camera, player);
    }

    // These initialisers run before the constructor's body, which can therefore wire the three to
    // each other.
    camLampBlink& lamp = make<camLampBlink>();
    cameraSeeTrigger& camera = make<cameraSeeTrigger>();
    morvidClosePrisondoor& front = make<morvidClosePrisondoor>();
};

TEST_F(Cell, LocksThePlayerInOnceAndTheAlarmOutlastsAnEscape) {
    EXPECT_TRUE(her.playerInPrison && her.playerHiding && camera.prisonDoor->doorLocked && !camera.planka2.isOn());
    enter(front, player);
    // A second pass by the camera must not lock the player in again, and her arrival at the empty
    // cell must not close the door.
    enter(camera, player);
    enter(front, body);
    EXPECT_FALSE(her.playerInPrison || her.playerHiding || her.prisondoorClosed);
    play(15.1f);
    EXPECT_TRUE(camera.noiceObject2.isOn());
    play(60);
    // Counts the beeps of about 75 seconds since the player was locked in. One more or less is
    // allowed for the timing of frames.
    EXPECT_NEAR(double(timesPlayed("beep")), 44, 1);
}

TEST_F(Cell, HerFirstUnseeingArrivalSilencesTheAlarm) {
    // While she sees the player, her arrival leaves the alarm on; the first one without seeing
    // silences it, closes the door and starts her search.
    her.seePlayer = true;
    enter(front, body);
    EXPECT_FALSE(lamp.soundOff);
    her.seePlayer = false;
    enter(front, body);
    EXPECT_TRUE(lamp.soundOff && her.prisondoorClosed && her.startTimerSearch && her.timerSearch == 4);
    enter(front, body);
    EXPECT_FALSE(her.prisondoorClosed);
}

}  // namespace
