/*
 * Tests two things that come loose in steps: the cage door held by two pins, and a plate held by
 * four screws. The Cage fixture wires a complete door and closes it, and its tests then either
 * pull the pins or send morvid into the trigger. The flags for removed pins and screws are set by
 * the tests themselves, and the door or plate acts on them after a delay. Checks just before and
 * just after a delay pin down its length.
 */
#include "engine/physics/rigid_body.h"
#include "game/enemies/alarm_lamp.h"
#include "game/enemies/morvid.h"
#include "game/house/cage_door.h"
#include "game/house/screw_plates.h"
#include "house_test.h"

using namespace game;

// A closed cage with both pins in, both sparkles off and the player inside. Each test starts from
// that state.
class Cage : public HouseTest {
protected:
    Cage() {
        leaf.add<MeshCollider>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
        door.sprint1 = pin("Sprint1", door.sparcle1 = Object::create("Sparkle1").switchOff());
        door.sprint2 = pin("Sprint2", door.sparcle2 = Object::create("Sparkle2").switchOff());
        door.galler = make<BoxCollider>();
        door.galler->setEnabled(false);
        door.doorTrigger = hidden();
        door.camSound = make<camLampBlink>("Kameralampa");
        door.morvid = hidden().add<EnemyAIMorvid>();
        door.morvid->playerInPrison = true;
        // The closing clip is what gives the leaf its locked tag, so it has to play out here. The
        // first test reads that tag before it runs any time.
        playClip(leaf, "prisondoorClose");
        play(1.1f);
    }

    static Object pin(std::string_view name, Object sparkle) {
        Object pin = animated(name, {"sprintAnim"});
        pin.add<RigidBody>().setKinematic(true);
        pin.add<sprintScript>().sparcle1 = sparkle;
        return pin;
    }
    // Pulling takes both the pin's clip and the door's own flag. The flag is passed by reference
    // so that the door sees the change.
    static void pull(Object pin, bool& isOut) {
        playClip(pin, "sprintAnim");
        isOut = true;
    }

    Object leaf = animated("prisonDoor", {"prisondoorOpen", "prisondoorClose", "prisondoorLocked"});
    // Must stay below leaf, because members are initialised in the order they are declared and
    // this one adds its component to leaf.
    prisonDoorOpenClose& door = leaf.add<prisonDoorOpenClose>();
};

TEST_F(Cage, SparklesPointOutTheRemainingPinAndTheDoorFallsWithoutBoth) {
    EXPECT_EQ(leaf.tag(), "prisondoorlocked");
    EXPECT_EQ(door.sprint2.tag(), "sprint2");
    pull(door.sprint1, door.sprint1Bort);
    play(30);
    // An Object handle turns false once its object is destroyed, so this asks for the pin to be
    // gone and not merely switched off.
    EXPECT_FALSE(door.sprint1 || door.sparcle1.isOn());
    EXPECT_TRUE(door.sparcle2.isOn());

    pull(door.sprint2, door.sprint2Bort);
    // The two checks stand at 1.9 s and 2.1 s, which puts the fall about two seconds after the
    // second pin. The galler collider has to be on before the leaf gets its body.
    play(1.9f);
    EXPECT_TRUE(door.galler->isEnabled());
    EXPECT_FALSE(leaf.get<RigidBody>());
    play(0.2f);
    EXPECT_TRUE(leaf.get<RigidBody>() && door.camSound->soundOff);
    EXPECT_FALSE(door.morvid->playerInPrison);
    play(15);
    EXPECT_FALSE(leaf);
}

TEST_F(Cage, SheOpensItOnlyWhenSheIsAfterSomething) {
    door.onTriggerEnter(body("morvid"));
    frames(2);
    EXPECT_FALSE(door.DoorOpen);

    // The same contact did nothing a moment ago, so this flag is what makes the difference.
    door.morvid->morvidHearObject = true;
    door.onTriggerEnter(body("morvid"));
    play(1.1f);
    EXPECT_TRUE(door.DoorOpen);
    EXPECT_FALSE(door.morvid->playerInPrison || door.doorTrigger.isOn());
    EXPECT_EQ(door.sprint1.tag(), "Untagged");
}

using ScrewPlates = HouseTest;

TEST_F(ScrewPlates, APlateFallsASecondAfterItsLastScrew) {
    auto& plate = make<skruvplattaOutside>();
    auto& body = plate.object().add<RigidBody>().setKinematic(true);
    plate.Screw4 = Object::create("Screw");
    plate.skruv1 = plate.skruv2 = plate.skruv3 = true;
    play(2);
    EXPECT_TRUE(body.isKinematic());

    plate.skruv4 = true;
    // The removal runs as a routine on a separate Behaviour. The flag is already set, and the
    // plate still has to hold at 0.9 s and be loose at 1.1 s.
    make<Behaviour>().run(plate.Screw4Bort());
    play(0.9f);
    EXPECT_FALSE(plate.Screw4);
    EXPECT_TRUE(body.isKinematic());
    play(0.2f);
    EXPECT_FALSE(body.isKinematic());
}
