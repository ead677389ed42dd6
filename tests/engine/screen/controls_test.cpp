/*
 * Drives screen controls with simulated fingers and runs frames in between, because a control
 * reacts to a touch only as frames pass. Positions of fingers and layouts count y from the bottom
 * of the screen, while the gui rectangle of the slider counts it from the top.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/gui.h"
#include "engine/ui/screen_button.h"
#include "engine/ui/screen_image.h"
#include "support/fingers.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using ControlsTest = WorldTest;

TEST_F(ControlsTest, ALayoutFollowsTheScreenItsSafeAreaAndItsObject) {
    auto& image = make<ScreenImage>();
    image.layout = {anchor::bottomRight, {-0.25f, 0.25f}, {0.125f, 0.125f}};
    input().setScreen({1600, 800});
    // Offsets and sizes are in screen heights: the centre is 1600 - 0.25 * 800 = 1400 across and
    // 200 up, and a side is 0.125 * 800 = 100.
    EXPECT_EQ(image.screenRect(), (Rect{1350, 150, 100, 100}));
    input().setScreen({800, 400}, {50, 20, 700, 380});
    input().setScreen({0, 0});
    // The empty screen size was ignored. The anchor is now the safe area's corner (750, 20), but
    // the unit is still the full height of 400, so the centre is (650, 120).
    EXPECT_EQ(image.screenRect(), (Rect{625, 95, 50, 50}));
    EXPECT_EQ(Layout::fullScreen().pixels(), (Rect{0, 0, 800, 400}));
    // An object's position shifts its layout by fractions of the screen: -0.5 * 800 = -400 across,
    // 0.25 * 400 = 100 up.
    image.object().setPosition({-0.5f, 0.25f, 0});
    EXPECT_EQ(image.screenRect(), (Rect{225, 195, 50, 50}));
}

TEST_F(ControlsTest, AButtonNeedsTheFingerToComeDownAndLiftOnIt) {
    auto& image = make<ScreenImage>();
    image.setPixelRect({0, 0, 100, 100});
    int presses = 0;
    image.object().add<ScreenButton>().action = [&] { ++presses; };
    const Vec2 on(50, 50), off(300, 50);
    // Only the third pair counts as a press; the cancelled finger below adds none.
    for (auto [from, to] : {std::pair(on, off), {off, on}, {on, on}}) {
        input().fingerDown(0, from);
        input().fingerMove(0, to);
        input().fingerUp(0);
        frames(3);
    }
    input().fingerDown(0, on);
    frames(1);
    input().cancelAllFingers();
    frames(2);
    EXPECT_EQ(presses, 1);
}

TEST_F(ControlsTest, AnOpenDropdownTakesTheNextTapForItself) {
    auto& list = make<Dropdown>();
    list.setPixelRect({100, 500, 200, 50});
    list.entries = {"a", "b", "c"};
    int changes = 0;
    list.onChanged = [&] { ++changes; };

    tapOn(list.object());
    input().tap(list.entryRect(2).center());
    frames(1);
    // The open list covers the input, so the tap that picks an entry is hidden from everything
    // else.
    EXPECT_TRUE(touches().empty());
    frames(1);
    EXPECT_EQ(list.selected(), 2);

    tapOn(list.object());
    tapAt({900, 100});
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(changes, 1);

    tapOn(list.object());
    // A list that goes away while open must give up its cover, or all later touches would stay
    // hidden.
    list.object().switchOff();
    EXPECT_FALSE(input().isCovered());
}

TEST_F(ControlsTest, ACoverOverAnOpenListTakesTheFingersFromIt) {
    auto& list = make<Dropdown>();
    list.setPixelRect({100, 500, 200, 50});
    list.entries = {"a", "b", "c"};
    tapOn(list.object());
    const Input::CoverId advert = input().cover();
    input().tap(list.entryRect(1).center());
    frames(2);
    // The later cover gets the tap, and the list below stays open with its old choice.
    EXPECT_EQ(input().coveredTouches(advert).size(), 1u);
    frames(1);
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(list.selected(), 0);

    input().uncover(advert);
    tapAt(list.entryRect(1).center());
    EXPECT_EQ(list.selected(), 1);
    EXPECT_FALSE(input().isCovered());
}

TEST_F(ControlsTest, ASliderFollowsOnlyAFingerThatCameDownOnIt) {
    struct Slider : Behaviour {
        float value = 15;
        void onGui() override { value = gui::horizontalSlider({100, 100, 420, 20}, value, 10, 50); }
    };
    auto& slider = make<Slider>();
    // The slider's middle line is 110 below the top, whereas a finger at y = 110 is that far above
    // the bottom and misses it.
    const float y = screenSize().y - 110;
    const auto drag = [&](Vec2 from, Vec2 to) {
        input().fingerDown(0, from);
        frames(1);
        input().fingerMove(0, to);
        input().fingerUp(0);
        frames(2);
        return slider.value;
    };
    EXPECT_EQ(drag({310, 110}, {310, y}), 15);
    // x = 310 is the middle of 100 to 520, which gives the middle of 10 to 50. The finger may
    // leave the bar's height once it has hold of it.
    EXPECT_EQ(drag({120, y}, {310, 20}), 30);
    EXPECT_EQ(drag({310, y}, {1200, y}), 50);
    EXPECT_EQ(drag({310, 110}, {200, y}), 50);
}

}  // namespace
