/*
 * Drives the first-person controller through a whole small world and checks the outcome: velocity,
 * height, angles, sounds played and flags set. Each test sets a few public fields, feeds fingers,
 * tilt or a stick position, lets game time pass and then reads the result. The player, floor,
 * joystick and sound stubs come from PlayerTest, built anew for each test.
 */
#include "game/player/crouch.h"
#include "game/player/falls.h"
#include "game/player/player_test.h"

namespace game {
namespace {

using Movement = PlayerTest;

TEST_F(Movement, EachBandHasItsSpeedAndItsHeadBob) {
    struct Row {
        Vec2 stick;
        float speed, bob;
    };
    // A marker speed for the head bob. It is put back before each row, so finding 9 afterwards
    // proves that the controller left the animator's speed alone.
    constexpr float untouched = 9;
    const Row rows[] = {{{0, 0}, 0, untouched},   {{0, 0.2f}, 1, 0.6f},     {{0, 0.4f}, 2, 0.7f},
                        {{0.1f, 0.8f}, 4, 1},     {{0, -0.2f}, 1, 0.6f},    {{0, -0.3f}, 1, untouched},
                        {{0, -1}, 4, 0.6f},       {{-0.5f, 0.1f}, 3, 0.7f}, {{0.9f, 0.9f}, 1, untouched},
                        {{0, 1.5f}, 1, untouched}};
    // With the joystick component off, the position written by hand below stays as it is.
    stick.setEnabled(false);
    movement.sidestepSpeed = 6;
    player.setAngles({0, 90, 0});
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("{}, {}", row.stick.x, row.stick.y));
        bob.setSpeed("HeadBobAnimation", untouched);
        stick.position = row.stick;
        frames(3);
        // The player faces yaw 90, so stick up means +x and stick right means -z. For the stick
        // (-0.5, 0.1), the direction is (0.1, 0, 0.5) normalized, and the expected velocity is
        // about (0.59, 0, 2.94).
        const Vec3 wanted = normalizedOrZero({row.stick.y, 0, -row.stick.x}) * row.speed;
        EXPECT_NEAR(glm::distance(capsule.velocity(), wanted), 0, 0.02f);
        EXPECT_EQ(bob.speed("HeadBobAnimation"), row.bob);
    }
}

TEST_F(Movement, ADoubleTapJumpsOnlyIfTheLaunchBeatsGravity) {
    // One launch speed lies on each side of 9.81. At 8 the player must stay below a height of 2,
    // having started near 1.4.
    for (float launch : {8.0f, 12.0f}) {
        movement.jumpSpeed = launch;
        tap(knobHome);
        input().fingerDown(0, knobHome);
        play(0.5f);
        EXPECT_EQ(player.position().y > 2, launch > 9.81f);
        input().fingerUp(0);
        play(0.5f);
    }
}

TEST_F(Movement, AirTimeAddsUpOnceTheFallTimerIsArmed) {
    sounds.landSound = sound("landing");
    auto& wind = make<playerFallingSound>();
    wind.object().add<AudioSource>();
    wind.fallWindSound = sound("wind");
    movement.FallsoundHolder = wind;
    const auto dropFrom = [&](float height) {
        player.translate({0, height, 0});
        play(3);
    };
    // This long drop comes before the timer is armed and must not count. Of the three short ones
    // after it, the first two together stay under the limit and the third passes it.
    dropFrom(20);
    movement.fallTimerStarted = true;
    dropFrom(2.2f);
    dropFrom(2.2f);
    EXPECT_FALSE(her.playerFallDeath);
    dropFrom(2.2f);
    EXPECT_TRUE(her.playerFallDeath && her.playerGetCaught);
    EXPECT_EQ(movement.forwardSpeed, 0);
    EXPECT_EQ(timesPlayed("landing"), 1);
    EXPECT_EQ(timesPlayed("wind"), 3);
    EXPECT_EQ(wind.own<AudioSource>()->volume(), 0);
}

TEST_F(Movement, TheTiltTurnsThePlayerUnlessThereIsASecondPad) {
    movement.cameraPivot = camera;
    input().setTilt({-1, -0.8f, -1});
    play(1);
    EXPECT_NEAR(player.angles().y, 50, 1.1f);
    // Angles are read in the range 0 to 360, so a pitch of -25 comes back as 335.
    EXPECT_NEAR(camera.localAngles().x, 360 - 25, 0.6f);
    // The tilt is still held here. Once a second pad is assigned, another second of it must leave
    // the yaw at 50.
    movement.rotateTouchPad = makeControl<Joystick>();
    play(1);
    EXPECT_NEAR(player.angles().y, 50, 1.1f);
}

TEST_F(Movement, StepsFollowTheFloorAndStopAtAWall) {
    Object::create("Wall").add<BoxCollider>(Vec3(0, 2, 14), Vec3(9, 4, 1));
    dragKnobTo(knobHome + Vec2(0, 500));
    play(1);
    EXPECT_GE(timesPlayed("wood"), 2);
    floor.setTag("grus");
    frames(2);
    // A tag without a sound of its own must not reset the ground: the steps after this still have
    // to sound like gravel.
    floor.setTag("Untagged");
    soundsPlayed.clear();
    play(2);
    EXPECT_GE(timesPlayed("gravel"), 2);
    EXPECT_EQ(timesPlayed("wood"), 0);
    EXPECT_FALSE(bob.isPlayingAny());
}

TEST_F(Movement, TheCrouchButtonTogglesHeightAndSpeed) {
    auto& crouch = makeControl<playerCrawl>();
    crouch.player = movement;
    crouch.playerHead = camera;
    tap(onButton);
    play(0.3f);
    EXPECT_NEAR(camera.position().y, 0.92f, 0.06f);
    EXPECT_TRUE(crouch.PlayerHukarSig && movement.playerCrouch && movement.backwardSpeed == 1);
    tap(onButton);
    play(0.5f);
    EXPECT_NEAR(camera.position().y, 2.17f, 0.06f);
    EXPECT_EQ(movement.backwardSpeed, 4);
}

}  // namespace
}  // namespace game
