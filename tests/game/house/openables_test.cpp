/*
 * Tests the doors, drawers and lids that are commanded by playing a clip on them. The component
 * notices the clip, takes the object's tag away while it moves and sets the new tag when its wait
 * is over, with sounds, carving and solidity changing along the way. Tests therefore play a clip,
 * let a measured time pass and read the tag. makeDoor builds a full inner door for the longer
 * stories, while expectCycle runs the simple kinds through one opening and one closing.
 */
#include "game/house/openables.h"

#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/capsule_mover.h"
#include "game/common/stored_settings.h"
#include "game/house/old_doors.h"
#include "game/house/spare_doors.h"
#include "house_test.h"

using namespace game;

class Openables : public HouseTest {
protected:
    // Builds a door with two obstacles: one on the leaf itself, and a dormant one on a separate
    // object that should carve while the door is open. The four sounds have different names so
    // that soundsPlayed tells which was chosen.
    template <class T>
    T& makeDoor(std::string_view tag) {
        leaf = animated("Door", {"InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"}, 0.9f).setTag(tag);
        leaf.add<BoxCollider>(Vec3(0), Vec3(4, 4, 0.2f));
        leaf.add<NavObstacle>();
        auto& door = leaf.add<T>();
        door.Innerdoor = Object::create("Stop").add<NavObstacle>(Vec3(0), Vec3(1), NavObstacle::dormant);
        door.doorOpen = sound("open");
        door.doorClose = sound("close");
        door.doorLockedLjud = sound("rattle");
        door.doorUnLockedLjud = sound("unlock");
        return door;
    }

    // Runs one opening and one closing of a T. The clips last 0.4 s but the tag is due after wait,
    // so the timing has to come from T and not from the clip's end.
    template <class T>
    void expectCycle(std::string_view open, std::string_view close, std::string_view openTag,
                     std::string_view closedTag, float wait, bool staysSolid) {
        SCOPED_TRACE(open);
        Object object = animated("Openable", {open, close});
        auto& collider = object.add<BoxCollider>();
        object.add<T>();
        for (const auto& [clip, tag] : {std::pair(open, openTag), std::pair(close, closedTag)}) {
            playClip(object, clip);
            // Looks 0.06 s before the wait ends and, after another 0.12 s, 0.06 s past it. For a
            // wait of 0.5 that is 0.44 and 0.56.
            play(wait - 0.06f);
            EXPECT_EQ(object.tag(), "Untagged");
            EXPECT_EQ(collider.isEnabled(), staysSolid);
            play(0.12f);
            EXPECT_EQ(object.tag(), tag);
            EXPECT_TRUE(collider.isEnabled());
        }
    }

    Object leaf;
};

TEST_F(Openables, EachKindGoesThroughItsTags) {
    // clang-format off
    expectCycle<OpenCloseDoors>("InnerdoorOpen", "InnerdoorClose", "innerdoorOpen", "innerdoorClosed", 1, true);
    // Unlike the other kinds here, this one is locked again as soon as it shuts.
    expectCycle<OpenCloseBackdoor>("BackDoorOpen", "BackDoorClose", "innerdoorOpen", "innerdoorLocked", 1, true);
    expectCycle<OpenCloseSmallDoors>("SmallDoorOpen", "SmallDoorClose", "smalldoorOpen", "smalldoorClosed", 1, true);
    // The last two values differ by kind: this one takes half a second and lets things through
    // while it moves.
    expectCycle<OpenCloseGarde1>("Garde1Open", "Garde1Close", "garde1Open", "garde1Closed", 0.5f, false);
    expectCycle<OpenCloseKyl>("KylOpen", "KylClose", "kylOpen", "kylClosed", 0.5f, false);
    expectCycle<OpenCloseLoda2>("Loda2Open", "Loda2Close", "loda2Open", "loda2Closed", 0.5f, true);
    expectCycle<openCloseVitrindoorR>("VitrindoorHallOpen", "VitrindoorHallClose", "vitrindoorRopen", "vitrindoorRclosed", 1, false);
    expectCycle<openCloseMotorhuv>("motorhuvOpen", "motorhuvClose", "motorhuvOpen", "motorhuvClosed", 1, true);
    // clang-format on
}

TEST_F(Openables, CommandsThatDoNotFitChangeNothing) {
    auto& door = makeDoor<OpenCloseDoors>("innerdoorLocked");
    playClip(leaf, "InnerdoorClose");
    play(1.2f);
    EXPECT_EQ(leaf.tag(), "innerdoorLocked");
    // The first clip unlocks and opens the door. The second finds it open already and the third
    // has no locked door to rattle, so neither may make a sound or change the tag.
    for (const char* clip : {"InnerdoorOpen", "InnerdoorOpen", "InnerdoorLocked"}) {
        playClip(leaf, clip);
        play(1.2f);
    }
    // Opening a locked door plays the unlocking sound in place of the opening one.
    EXPECT_EQ(soundsPlayed, std::vector<std::string>{"unlock"});
    EXPECT_EQ(leaf.tag(), "innerdoorOpen");
    EXPECT_TRUE(door.Innerdoor->isCarving());
}

TEST_F(Openables, ADoorShutInMidSwingEndsShutAndStopsCarving) {
    auto& door = makeDoor<OpenCloseDoors>("innerdoorClosed");
    playClip(leaf, "InnerdoorOpen");
    play(0.5f);
    playClip(leaf, "InnerdoorClose");
    play(0.8f);
    // By now 1.3 s have passed since the opening began, so its own end, due at 1 s, lies behind.
    // It must not have taken over from the closing, which still has 0.2 s to go.
    EXPECT_TRUE(door.Innerdoor->isCarving());
    play(0.4f);
    EXPECT_EQ(leaf.tag(), "innerdoorClosed");
    EXPECT_FALSE(door.Innerdoor->isCarving());
    EXPECT_EQ(soundsPlayed, (std::vector<std::string>{"open", "close"}));
}

TEST_F(Openables, TheAtticDoorShutsAndLocksItselfAndRattlesOncePerWait) {
    makeDoor<OpenCloseDoorVind>("innerdoorClosed");
    playClip(leaf, "InnerdoorOpen");
    // Still open at 3.9 s and locked at 5.2 s with no further command, so the door shuts itself in
    // between.
    play(3.9f);
    EXPECT_EQ(leaf.tag(), "innerdoorOpen");
    play(1.3f);
    EXPECT_EQ(leaf.tag(), "innerdoorLocked");
    // The rattle is asked for on 125 frames in a row but may sound only twice, so requests made
    // during the wait have to be dropped.
    for (int frame = 0; frame < 125; ++frame) {
        playClip(leaf, "InnerdoorLocked");
        frames(1);
    }
    EXPECT_EQ(timesPlayed("rattle"), 2);
}

TEST_F(Openables, ThePlayerPassesThroughASwingingLeafOnly) {
    auto& door = makeDoor<OpenCloseDoors>("innerdoorClosed");
    Object player = Object::create("Player").setTag("Player");
    auto& mover = player.add<CapsuleMover>();
    // Starts 2 in front of the leaf and tries to walk 4. A free way ends at z 2, and a solid leaf
    // stops the player before 1. The contact is passed by hand on each try.
    const auto getsThrough = [&] {
        player.setPosition({0, 0, -2});
        door.onTriggerEnter({player, &mover});
        mover.move({0, 0, 4});
        return player.position().z > 1;
    };
    playClip(leaf, "InnerdoorOpen");
    frames(2);
    // The collider stays enabled while this kind swings, so the way through cannot come from
    // switching it off.
    EXPECT_TRUE(getsThrough());
    play(1.1f);
    EXPECT_FALSE(getsThrough());
}

TEST_F(Openables, InPracticeClosedDoorsDoNotStopHer) {
    // Has to be set before the door exists, since the door takes it into account from its first
    // frame.
    settings().set(key::difficulty, int(Difficulty::practice));
    makeDoor<OpenCloseDoors>("innerdoorClosed");
    frames(1);
    EXPECT_FALSE(leaf.get<NavObstacle>()->isEnabled());
}

TEST_F(Openables, AnOldDoorCarvesFromTheStartOfAMoveAndStaysLockedWhenBlocked) {
    leaf = animated("Door", {"InnerdoorOpen", "InnerdoorClose"});
    leaf.add<BoxCollider>();
    auto& door = leaf.add<OpenCloseOldDoor>();
    door.doorStop = make<enableDisableCarve>();
    auto& obstacle = door.doorStop.add<NavObstacle>();
    playClip(leaf, "InnerdoorOpen");
    frames(2);
    // Two frames into the opening the obstacle already carves, and two frames into the closing it
    // no longer does. The tag follows only at the end of the move.
    EXPECT_TRUE(obstacle.isCarving());
    play(2);
    EXPECT_EQ(leaf.tag(), "doorOpen");

    // Being blocked changes how the closing ends: the tag becomes the locked one that no key fits.
    door.DoorBlocked = true;
    playClip(leaf, "InnerdoorClose");
    frames(2);
    EXPECT_FALSE(obstacle.isCarving());
    play(1);
    EXPECT_EQ(leaf.tag(), "doorLockedNoKey");
    EXPECT_TRUE(leaf.get<Collider>()->isEnabled());
}

TEST_F(Openables, TheDoubleDoorSwingsUntilItIsSmashed) {
    leaf =
        animated("Door", {"InnerDoorHOpen", "InnerDoorHClose", "InnerDoorVOpen", "InnerDoorVClose", "InnerDoorVSmash"});
    leaf.add<BoxCollider>();
    auto& door = leaf.add<OpenCloseDoorV>();
    playClip(leaf, "InnerDoorVOpen");
    play(1.1f);
    EXPECT_EQ(leaf.tag(), "innerdoorVOpen");
    door.doorHealth = 0;
    // A smashed door loses its tag but stays for about ten seconds, there at 9.9 s and gone at
    // 10.1 s.
    play(9.9f);
    EXPECT_EQ(leaf.tag(), "Untagged");
    EXPECT_TRUE(leaf);
    play(0.2f);
    EXPECT_FALSE(leaf);
}

TEST_F(Openables, AThingRidesOnlyWithADrawer) {
    auto& rider = Object::create("Key", {}, at({1, 0, 0})).add<objectIsMoving>();
    for (const std::string_view name : {"Cupboard", "ByroLoda", "Loda"}) {
        const Object furniture = Object::create(name, {}, at({5, 0, 0}));
        // Taken before the contact, so a jump towards the furniture at x 5 would show up as well.
        // The rider has to take over the movement and not the position.
        const Vec3 before = rider.object().position();
        rider.onTriggerEnter({furniture});
        furniture.translate(axis::forward);
        EXPECT_EQ(rider.object().position() - before, name == "Cupboard" ? Vec3(0) : axis::forward) << name;
    }
}
