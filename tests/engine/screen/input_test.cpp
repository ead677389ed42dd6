/*
 * Checks how raw fingers, keys and the mouse become touches, and how pads and sticks read those
 * touches. Desktop events go into DesktopControls, whose update turns them into simulated fingers;
 * the next world frame then gives each finger its phase. Most tests therefore compare the list of
 * phases frame by frame, and let a finger's last phase pass before the next gesture begins.
 */
#include "engine/input/input.h"

#include "engine/input/desktop_controls.h"
#include "engine/input/touch_control.h"
#include "engine/ui/screen_picture.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class InputTest : public WorldTest {
protected:
    using Phases = std::vector<TouchPhase>;
    static constexpr auto began = TouchPhase::began, moved = TouchPhase::moved, resting = TouchPhase::resting,
                          ended = TouchPhase::ended, cancelled = TouchPhase::cancelled;

    // The update has to come before the frame, so that key and mouse events of this moment already
    // show in the phases returned. The phases stand in the order of the touches.
    Phases nextPhases() {
        desktop.update();
        frames(1);
        Phases phases;
        for (const Touch& touch : touches()) phases.push_back(touch.phase);
        return phases;
    }

    ScreenPicture& picture(Rect place) {
        auto& made = make<ScreenPicture>();
        made.setPixelRect(place);
        return made;
    }

    KeyStandIn& button(Rect place, std::vector<KeyCode> keys, int priority = 0) {
        auto& standIn = picture(place).object().add<KeyStandIn>();
        standIn.keys = std::move(keys);
        standIn.priority = priority;
        return standIn;
    }

    DesktopControls desktop;
};

// The platform's finger numbers 70, 80 and 90 are mapped to small ids. 70 gets 0 and 80 gets 1;
// once 70 has been lifted, 90 takes over the free 0, yet it is listed after the older finger.
TEST_F(InputTest, AFingerGoesThroughItsPhasesAndItsIdIsUsedAgain) {
    input().fingerDown(70, {10, 10});
    EXPECT_EQ(nextPhases(), Phases{began});
    input().fingerDown(80, {500, 10});
    EXPECT_EQ(nextPhases(), (Phases{resting, began}));
    input().fingerMove(70, {13, 14});
    EXPECT_EQ(nextPhases(), (Phases{moved, resting}));
    EXPECT_EQ(touches()[0].movement, Vec2(3, 4));
    input().fingerUp(70);
    EXPECT_EQ(nextPhases(), (Phases{ended, resting}));
    input().fingerDown(90, {900, 10});
    EXPECT_EQ(nextPhases(), (Phases{resting, began}));
    EXPECT_EQ(touches()[0].fingerId, 1);
    EXPECT_EQ(touches()[1].fingerId, 0);
    // Losing the focus cancels both fingers for one frame, after which they are gone.
    desktop.focusLost();
    EXPECT_EQ(nextPhases(), (Phases{cancelled, cancelled}));
    EXPECT_EQ(nextPhases(), Phases{});
}

// Down and up arrive before the same frame, so the end is held back by one frame; otherwise code
// that looks once per frame would miss the tap. A second tap 4 pixels away counts as 2, one far
// off or after half a second starts again at 1.
TEST_F(InputTest, ATapShorterThanAFrameShowsBothPhasesAndQuickTapsAreCounted) {
    const auto tapCount = [&](Vec2 position) {
        input().tap(position);
        EXPECT_EQ(nextPhases(), Phases{began});
        EXPECT_EQ(nextPhases(), Phases{ended});
        return touches()[0].tapCount;
    };
    EXPECT_EQ(tapCount({100, 100}), 1);
    EXPECT_EQ(tapCount({104, 100}), 2);
    EXPECT_EQ(tapCount({600, 100}), 1);
    play(0.5f);
    EXPECT_EQ(tapCount({600, 100}), 1);
}

TEST_F(InputTest, ASwipeAmountsToTheSameAtAnyFrameRateAndScreenSize) {
    auto& pad = make<TouchControl>();
    // The finger travels half a screen height in one second, whatever the rate. The axis is a
    // speed, so its sum over frame times must be 0.5 * gain each time.
    for (auto [rate, height] : {std::pair(30, 390.0f), {60, 720.0f}, {144, 2160.0f}}) {
        input().setScreen({2 * height, height});
        input().fingerDown(0, {height, 100});
        world.frame(1 / float(rate));
        float sum = 0;
        for (int frame = 1; frame <= rate; ++frame) {
            input().fingerMove(0, {height * (1 + 0.5f * float(frame) / float(rate)), 100});
            // Lifting in the same frame as the last movement must not lose that movement, or the
            // sum would fall short by one frame's share.
            if (frame == rate) input().fingerUp(0);
            world.frame(1 / float(rate));
            sum += pad.axis("Horizontal") * frameTime();
        }
        EXPECT_NEAR(sum, 0.5f * pad.gain, 1e-4) << rate;
        world.frame(1 / float(rate));
        EXPECT_EQ(pad.axis("Horizontal"), 0);
    }
}

TEST_F(InputTest, AFingerOnAControlDoesNotMoveThePad) {
    auto& pad = make<TouchControl>();
    // This kind claims only a finger that comes down on it; the other kind also claims one that
    // slides onto it. So a drag from outside turns the pad over the first picture but not over the
    // second.
    picture({0, 0, 100, 100}).catchesFingers = true;
    picture({200, 0, 100, 100}).catchesSlidingFingers = true;
    const auto drags = [&](Vec2 from, Vec2 to) {
        input().fingerDown(0, from);
        frames(1);
        input().fingerMove(0, to);
        frames(1);
        const bool turned = pad.axis("Vertical") != 0;
        input().fingerUp(0);
        frames(2);
        return turned;
    };
    EXPECT_FALSE(drags({50, 50}, {50, 400}));
    EXPECT_TRUE(drags({50, 400}, {50, 50}));
    EXPECT_FALSE(drags({250, 400}, {250, 50}));

    // Nor does it keep a second finger from doing so.
    input().fingerDown(1, {250, 50});
    EXPECT_TRUE(drags({600, 400}, {600, 300}));
}

TEST_F(InputTest, AStickReportsItsOffset) {
    auto& stick = picture({100, 100, 200, 200}).object().add<TouchControl>();
    stick.kind = TouchControl::Kind::stick;
    input().fingerDown(0, {250, 200});
    frames(1);
    input().fingerMove(0, {250, 0});
    frames(1);
    // The stick's centre is (200, 200) and its half size 100. The finger's offset (50, -200)
    // becomes (0.5, -2), and each axis is limited to 1 by itself.
    EXPECT_EQ(Vec2(stick.axis("Horizontal"), stick.axis("Vertical")), Vec2(0.5f, -1));
}

// Both buttons answer to E, and the higher priority wins. Its key holds the finger down, while a
// button without holds gets a tap that ends by itself, though the key was never released.
TEST_F(InputTest, AKeyTapsOrHoldsTheHighestButtonThatShowsAndTheBadgeSaysWhich) {
    auto& low = button({0, 0, 100, 100}, {KeyCode::e, KeyCode::r});
    auto& high = button({200, 0, 100, 100}, {KeyCode::e}, 1);
    high.holds = true;
    low.badge = make<ScreenPicture>();

    desktop.keyDown(KeyCode::e);
    EXPECT_EQ(nextPhases(), Phases{began});
    EXPECT_EQ(nextPhases(), Phases{resting});
    EXPECT_EQ(touches()[0].position, Vec2(250, 50));
    // E belongs to the other button at this moment, so the badge names the next key that does
    // reach this one.
    EXPECT_EQ(low.badge->text(), "R");
    desktop.focusLost();
    EXPECT_EQ(nextPhases(), Phases{ended});

    // A button that gives way, or whose picture is disabled, passes the key on to the next one.
    high.givesWay = [] { return true; };
    EXPECT_EQ(KeyStandIn::pressedBy(KeyCode::e), &low);
    high.givesWay = {};
    high.own<ScreenPicture>()->setEnabled(false);
    desktop.keyDown(KeyCode::e);
    EXPECT_EQ(nextPhases(), Phases{began});
    EXPECT_EQ(nextPhases(), Phases{ended});
    EXPECT_EQ(touches()[0].position, Vec2(50, 50));
    EXPECT_EQ(low.badge->text(), "E");

    desktop.screenTouched();
    frames(1);
    EXPECT_FALSE(low.badge->isEnabled());
}

// W and D together must lean clearly towards forward or back, so that the direction is never a tie
// between the two axes. The finger starts in the knob's centre and moves one frame later.
TEST_F(InputTest, WalkingKeysDragTheKnobButNeverOnAnExactDiagonal) {
    const Object knob = picture({100, 100, 200, 200}).object();
    knob.add<StickStandIn>().base = picture({100, 100, 200, 200});
    for (KeyCode along : {KeyCode::w, KeyCode::s}) {
        desktop.keyDown(along);
        desktop.keyDown(KeyCode::d);
        EXPECT_EQ(nextPhases(), Phases{began});
        EXPECT_EQ(touches()[0].position, Vec2(200, 200));
        nextPhases();
        // The base's centre is (200, 200), so this is the pull from the centre in pixels.
        const Vec2 offset = touches()[0].position - 200.0f;
        EXPECT_GT(offset.x, 50);
        EXPECT_GT(along == KeyCode::w ? offset.y : -offset.y, offset.x + 5);

        // A knob that comes back finds the keys still down.
        knob.switchOff();
        EXPECT_EQ(nextPhases(), Phases{cancelled});
        knob.switchOn();
        EXPECT_EQ(nextPhases(), Phases{began});
        // Forgets the held keys, and the frame after it lets the finger end before the next round.
        desktop.focusLost();
        nextPhases();
    }
}

TEST_F(InputTest, TheMouseIsAFingerUntilItIsCapturedAndEscapeFreesIt) {
    auto& pad = make<TouchControl>();
    pad.mouseGain = Vec2(0.001f);
    desktop.mouseMoved({300, 200}, {5, 0});
    desktop.mouseDown();
    desktop.mouseUp();
    EXPECT_EQ(nextPhases(), Phases{began});
    EXPECT_EQ(touches()[0].position, Vec2(300, 200));
    frames(1);

    make<MouseCapture>();
    ASSERT_TRUE(desktop.capturesMouse());
    // While captured, only the movement matters: 100 * 0.001 = 0.1, times the pad's gain. A click
    // lands in the middle of the screen, not where the pointer was.
    desktop.mouseMoved({}, {100, 0});
    desktop.mouseDown();
    desktop.mouseUp();
    EXPECT_EQ(nextPhases(), Phases{began});
    EXPECT_EQ(touches()[0].position, screenSize() / 2.0f);
    EXPECT_FLOAT_EQ(pad.axis("Horizontal") * frameTime(), 0.1f * pad.gain);

    desktop.keyDown(KeyCode::escape);
    EXPECT_FALSE(desktop.capturesMouse());
    // Escape sets the mouse free only until the next click.
    desktop.mouseDown();
    EXPECT_TRUE(desktop.capturesMouse());
}

}  // namespace
