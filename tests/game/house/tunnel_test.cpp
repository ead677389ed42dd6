/*
 * Tests the tunnel's mechanisms: tiles that slide when touched, a door that moves while a pressure
 * plate is held down, and a lock that breaks at the player's touch. The tile is driven by real
 * taps through a camera, the other two by trigger contacts made by hand. Each test checks both the
 * movement and the cases in which nothing may move.
 */
#include "engine/render/camera.h"
#include "game/house/sliding_tiles.h"
#include "game/house/tunnel_mechanisms.h"
#include "game/interaction/tallies.h"
#include "house_test.h"

using namespace game;
using Tunnel = HouseTest;

TEST_F(Tunnel, ATouchedTileTakesItsFirstFreeSide) {
    make<Camera>();
    make<movePlatta>();
    auto& tile = make<plattaflyttas>();
    tile.object().setTag("platta").add<BoxCollider>(Vec3(0), Vec3(2));
    const auto moveFrom = [&](float distance) {
        const Vec3 start{0, 0, distance};
        tile.object().setPosition(start);
        // The tile lies straight ahead of the camera, so a tap in the middle of the screen meets
        // it at whatever distance was asked for.
        input().tap(screenSize() / 2.0f);
        frames(2);
        return tile.object().position() - start;
    };
    EXPECT_EQ(moveFrom(4), Vec3(0));
    tile.V = true;
    EXPECT_EQ(moveFrom(4), Vec3(0.5f, 0, 0));
    tile.Upp = true;
    // The flag set earlier still holds, so two sides are free. The tile goes along z and not x,
    // which shows that Upp is looked at first.
    EXPECT_EQ(moveFrom(4), Vec3(0, 0, -0.5f));
    EXPECT_EQ(moveFrom(9.5f), Vec3(0));
}

TEST_F(Tunnel, TheDoorSlidesWhileThePlayerStandsOnThePlate) {
    auto& door = make<doorSlide>();
    auto& rumble = door.object().add<AudioSource>();
    rumble.clip = sound("rumble");
    // A looping clip does not end by itself, so the silence checked below means that the door
    // stopped it.
    rumble.loops = true;
    auto& plate = make<tryckplatta>();
    plate.slideDoor = plate.soundHolder = door;
    plate.standOnPlatta = hidden().add<haveObjects>();
    frames(1);
    const Contact player = body("Player");

    plate.onTriggerEnter(player);
    play(1);
    EXPECT_NEAR(door.object().position().x, 17.64f, 0.04f);
    EXPECT_TRUE(rumble.isPlaying());
    play(1);
    EXPECT_NEAR(door.object().position().x, 16.28f, 0.04f);
    EXPECT_FALSE(rumble.isPlaying());

    plate.onTriggerLeave(player);
    play(2);
    EXPECT_NEAR(door.object().position().x, 20.63f, 0.04f);
    // One start for each direction: holding the plate must not start the sound anew on every
    // frame.
    EXPECT_EQ(timesPlayed("rumble"), 2);
    EXPECT_FALSE(rumble.isPlaying());
}

TEST_F(Tunnel, TheLockGivesWayOnceAndOnlyToThePlayer) {
    Object object = animated("Lock", {"TunnelLock"});
    object.add<BoxCollider>();
    auto& lock = object.add<moveTunnellock>();
    lock.ObjectLjud = sound("crack");
    lock.onTriggerEnter(body("morvid"));
    EXPECT_FALSE(lock.LockMoved);
    lock.onTriggerEnter(body("Player"));
    // The second touch falls within the 20 s in which the broken lock still exists, and must not
    // crack again.
    lock.onTriggerEnter(body("Player"));
    EXPECT_EQ(timesPlayed("crack"), 1);
    play(20.1f);
    EXPECT_FALSE(object);
}
