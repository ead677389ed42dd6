/*
 * Checks the touch controls: the joystick, the turning view, the sensitivity slider and the swipe
 * log. Fingers are put down, moved and lifted through the input, and frames run in between so that
 * the controls can read them. The stored sensitivity links two of the tests, as the slider writes
 * it and the view turns by it.
 */
#include "engine/input/touch_control.h"
#include "game/common/stored_settings.h"
#include "game/player/extras.h"
#include "game/player/look.h"
#include "game/player/player_test.h"
#include "game/player/sensitivity.h"

namespace game {
namespace {

using Controls = PlayerTest;

TEST_F(Controls, TheKnobStopsAtItsLimitsAndSpringsBack) {
    dragKnobTo({1900, 1000});
    // The position is not cut to 1: this corner gives 1.215 sideways, while the opposite one gives
    // -0.965.
    EXPECT_NEAR(glm::distance(stick.position, Vec2(1.215f, 1.191f)), 0, 0.005f);
    input().fingerMove(1, {0, 0});
    frames(1);
    EXPECT_NEAR(glm::distance(stick.position, Vec2(-0.965f, -1)), 0, 0.005f);

    stick.deadZone = {0.5f, 0.5f};
    stick.normalize = true;
    // Each axis is treated by itself. 0.4 lies inside the dead zone of 0.5 and becomes 0; 0.75 is
    // stretched over what remains, (0.75 - 0.5) / 0.5 = 0.5, and keeps its sign.
    input().fingerMove(1, knobHome + Vec2(0.4f, -0.75f) * 124.8f);
    frames(1);
    EXPECT_NEAR(glm::distance(stick.position, Vec2(0, -0.5f)), 0, 0.005f);
    input().fingerUp(1);
    frames(1);
    EXPECT_EQ(stick.position, Vec2(0));
}

TEST_F(Controls, AHiddenJoystickLetsGoOfItsFinger) {
    input().fingerDown(2, {1500, 500});
    dragKnobTo({300, 1000});
    stick.object().switchOff();
    // The finger is lifted while the joystick is off and can't see it. Back on, it must not hold
    // on to that finger or pick up the other one, which is still down.
    input().fingerUp(1);
    frames(2);
    stick.object().switchOn();
    frames(2);
    EXPECT_EQ(stick.position, Vec2(0));
}

TEST_F(Controls, AFingerBelongsToOneJoystickInASecondGameToo) {
    world.addScene("Again", [] {});
    world.load("Again");
    auto& first = makeControl<Joystick>();
    auto& second = makeControl<Joystick>();
    frames(1);
    input().fingerDown(1, knobHome);
    frames(1);
    EXPECT_FALSE(first.IsFingerDown());
    EXPECT_TRUE(second.IsFingerDown());
}

TEST_F(Controls, TheViewTurnsAtTheStoredSensitivity) {
    settings().set(key::sensitivity, 37);
    auto& pad = makeControl<TouchControl>();
    pad.kind = TouchControl::Kind::stick;
    auto& look = camera.add<CameraFollowExample>();
    look.senseHolder = make<saveSensitivityData>();
    look.RotateJoystick = pad;
    look.player = player;
    look.playerHead = camera;
    look.playerActive = Object::create("Awake").switchOff();
    input().fingerDown(0, {1050, 550});
    frames(2);
    input().fingerMove(0, {1900, 551});
    play(0.4f);
    // The stored 37 turns the player 185 degrees a second, five times the setting. Pitch stays at
    // 0 until playerActive is on, and then runs at half that rate, 92.5.
    EXPECT_NEAR(player.angles().y, 185 * 0.4f, 4);
    EXPECT_EQ(look.rotationx, 0);

    look.playerActive.switchOn();
    input().fingerMove(0, {1050, 1000});
    play(0.4f);
    EXPECT_NEAR(look.rotationx, 92.5f * 0.4f, 2);
    play(1);
    // By now 1.4 seconds at 92.5 would give about 130 degrees, but the pitch stops at 80. Angles
    // read back from 0 to 360, so that shows as 280.
    EXPECT_NEAR(camera.localAngles().x, 360 - 80, 0.1f);
}

TEST_F(Controls, TheSliderStoresTheDefaultAndFeedsTheHolder) {
    auto& slider = make<SensitivitySlider>();
    slider.savedValue = make<saveSensitivityData>();
    frames(1);
    EXPECT_EQ(settings().get(key::sensitivity), 150);
    input().fingerDown(0, {1000, 510});
    frames(1);
    input().fingerMove(0, {1900, 510});
    frames(2);
    EXPECT_EQ(slider.savedValue->sliderValue, 600);
}

TEST_F(Controls, OnlyLongLevelSwipesAreLogged) {
    make<SwipeScript>();
    // From tap to tap these go 50 and 150 to the right, 300 straight along y, and 200 to the left
    // with 20 off level. The last tap lies 600 to the right but comes after a pause of 4 seconds,
    // so it adds no second Right.
    for (const Vec2& point : {Vec2(900, 600), Vec2(950, 600), Vec2(1100, 600), Vec2(1100, 900), Vec2(900, 880)})
        tap(point);
    play(4);
    tap({1500, 880});
    EXPECT_EQ(timesLogged("Right"), 1);
    EXPECT_EQ(timesLogged("Left"), 1);
}

}  // namespace
}  // namespace game
