/*
 * Tests the one button with which the player works doors, drawers, the garage, the boot and the
 * sauna. A test puts a tagged thing in front of the openDoors object with face, which also runs a
 * frame so that the button can react, and then taps it with press. What a press does depends on
 * the tag being faced, and the thing's own component or openDoors moves it on to the next tag.
 * Much of the checking is about how long a press stays pending, since one that lingers would work
 * the same thing twice.
 */
#include "engine/navigation/nav_obstacle.h"
#include "engine/render/particles.h"
#include "game/enemies/morvid.h"
#include "game/house/car_sensors.h"
#include "game/house/open_doors.h"
#include "game/house/openables.h"
#include "game/interaction/pick_up.h"
#include "house_test.h"

using namespace game;

// Wires openDoors to a button that starts hidden, because tap fails on a button that has not been
// offered.
class OpenButton : public HouseTest {
protected:
    OpenButton() {
        doors.object().add<AudioSource>();
        doors.doorRay = doors.object();
        doors.openDoorButton = openButton;
        openButton.add<pressOpenDoor>().doorScriptHolder = doors;
        // Switched off, they only keep their fields.
        doors.morvid = hidden().add<EnemyAIMorvid>();
        doors.objectsHolder = hidden().add<pickUp>();
        doors.carSensorFront = hidden().add<carFrontSensor>();
        doors.needCarkeyText = hidden();
        doors.garageportLockedText = hidden();
    }

    /// Puts a new thing in front of the player, in place of the last.
    Object face(std::string_view tag, std::initializer_list<std::string_view> clips = {}) {
        // On the first call faced is still an empty handle, so switching it off has to be
        // harmless.
        faced.switchOff();
        faced = animated("Thing", clips).setTag(tag);
        faced.add<BoxCollider>(Vec3(0, 0, 3), Vec3(1));
        frames(1);
        return faced;
    }
    void press() { tap(openButton); }

    Object openButton = button().switchOff();
    openDoors& doors = make<openDoors>();
    Object faced;
};

TEST_F(OpenButton, OnePressMovesADrawerOnce) {
    Object drawer = face("loda1Closed", {"Loda1Open", "Loda1Close"});
    drawer.add<OpenCloseLoda1>();
    press();
    EXPECT_FALSE(openButton.isOn());
    // Two seconds are far longer than the 0.4 s clip, so a press that stayed pending would have
    // time to shut the drawer again and the tag would show it.
    play(2);
    EXPECT_EQ(drawer.tag(), "loda1Open");
    press();
    play(2);
    EXPECT_EQ(drawer.tag(), "loda1Closed");
}

TEST_F(OpenButton, OnePressSwingsAFridgeDoorOnceThoughTheRayMeetsWhatIsInside) {
    // Stands at 3.6, behind the front of the leaf, whose centre is at 3. While the leaf swings,
    // its collider is off and the ray goes on to the meat. That must not renew the press.
    Object meat = Object::create("Meat", {}, at({0, 0, 3.6f})).setTag("meat");
    meat.add<BoxCollider>(Vec3(0), Vec3(0.5f));
    Object leaf = face("kylClosed", {"KylOpen", "KylClose"});
    leaf.add<OpenCloseKyl>();
    press();
    play(0.3f);
    EXPECT_FALSE(leaf.get<Collider>()->isRunning());
    play(1);
    EXPECT_EQ(leaf.tag(), "kylOpen");
}

TEST_F(OpenButton, APressOutlivesAnUnknownTagButNotTheFloor) {
    for (const auto& [between, opens] : {std::pair("hammer", true), std::pair("golv", false)}) {
        face("innerdoorLocked", {"InnerdoorLocked"});
        press();
        face(between);
        EXPECT_EQ(openButton.isOn(), opens);
        // Nobody presses again here. The fridge opens by itself only if the press made at the
        // locked door is still pending, which an unknown tag allows and golv does not.
        EXPECT_EQ(isPlaying(face("kylClosed", {"KylOpen"}), "KylOpen"), opens);
    }
}

TEST_F(OpenButton, NothingIsOfferedOutOfReachOrToATakenPlayer) {
    // Moves the collider's centre from 3 to 4.6, which is too far for the button to appear.
    face("kylClosed").setPosition({0, 0, 1.6f});
    frames(1);
    EXPECT_FALSE(openButton.isOn());
    doors.playerTaken = true;
    face("kylClosed");
    EXPECT_FALSE(openButton.isOn());
}

TEST_F(OpenButton, TheBootWantsTheCarKey) {
    doors.bakluckaLocked = sound("locked");
    Object lid = face("bakluckaLocked", {"bakluckaOpen"});
    press();
    // The text must still show at 2.8 s and be gone 0.3 s later, so it stays for about three
    // seconds.
    play(2.8f);
    EXPECT_TRUE(doors.needCarkeyText.isOn());
    EXPECT_EQ(timesPlayed("locked"), 1);
    play(0.3f);
    EXPECT_FALSE(doors.needCarkeyText.isOn());

    doors.objectsHolder->havecarKey = true;
    press();
    EXPECT_TRUE(isPlaying(lid, "bakluckaOpen"));
}

TEST_F(OpenButton, TheGarageOpensOnceItsPadlockIsOff) {
    doors.garageportAnimHolder = animated("GarageDoor", {"garageportOpen"});
    doors.garagePortSound = sound("garage");
    Object handle = face("garageport");
    press();
    EXPECT_TRUE(doors.garageportLockedText.isOn());
    EXPECT_FALSE(doors.carSensorFront->garagedoorOpen);

    // Clears the refused attempt by hand, so that the opening has to come from the next press.
    doors.openTheDoor = false;
    // Despite its name, true means that the padlock no longer holds: with the default the press
    // above was refused.
    doors.garageportLock = true;
    press();
    EXPECT_TRUE(doors.carSensorFront->garagedoorOpen);
    EXPECT_FALSE(handle);
    EXPECT_EQ(timesPlayed("garage"), 1);
}

TEST_F(OpenButton, TheSaunaBarShutsHerInOnlyAcrossAClosedDoor) {
    doors.bastuDoor = make<Behaviour>().object().setTag("innerdoorOpen");
    doors.bastuDoorCarv = make<NavObstacle>();
    doors.noiceObjectBastu = hidden();
    doors.morvid->morvidInBastu = true;
    doors.bastuBom = face("bastubomUppe", {"BastuBomNer", "BastuBomUpp"});
    // The bar is in reach, but it is not offered while the door it should block stands open.
    EXPECT_FALSE(openButton.isOn());

    doors.bastuDoor.setTag("innerdoorClosed");
    frames(1);
    press();
    // Tag, flag and carving change as soon as the bar is pressed. The noise object is on for about
    // a second and then goes off.
    EXPECT_EQ(doors.bastuDoor.tag(), "bastudoorLocked");
    EXPECT_TRUE(doors.morvid->bastuBomNere && doors.bastuDoorCarv->isCarving() && doors.noiceObjectBastu.isOn());
    play(1.1f);
    EXPECT_FALSE(doors.noiceObjectBastu.isOn());

    press();
    EXPECT_FALSE(doors.morvid->bastuBomNere || doors.bastuDoorCarv->isCarving());
    doors.object().switchOff();  // The player hides at once.
    play(1.1f);
    // The door and the bar get their old tags back even though openDoors was switched off in
    // mid-move, so finishing the move must not depend on that object staying on.
    EXPECT_EQ(doors.bastuDoor.tag(), "innerdoorClosed");
    EXPECT_EQ(faced.tag(), "bastubomUppe");
}

TEST_F(OpenButton, TheHeatLeverTakesOneStepForEachPress) {
    doors.bastuSteam = make<Particles>();
    doors.bastuSpak = face("bastuspakOff", {"BastuSpakOn", "BastuSpakOff"});
    // One lever goes on and then off. A press that counted twice would leave the flags the
    // opposite of heat.
    for (bool heat : {true, false}) {
        press();
        play(0.3f);
        EXPECT_EQ(doors.morvid->bastuswitchOn, heat);
        EXPECT_EQ(doors.bastuSteam->emitting, heat);
    }
    EXPECT_EQ(doors.morvid->bastuTimer, 20);
}
