/*
 * Dresses the objects of the house's Hud with pictures, keys, bars, overlays and the pause panel.
 * Those objects exist before buildHud runs, and most controls are left switched off here, to be
 * shown when they are of use. Every button made by makeButton has a place for the thumb and a set
 * of keys, so touch and keyboard work through the same object. Lines of text come in through
 * Hud::hint and Hud::label, which add to two stacks.
 */
#include "art/screen/blood.h"
#include "engine/input/touch_control.h"
#include "engine/ui/screen_layer.h"
#include "engine/ui/screen_stack.h"
#include "scenes/house/house.h"
#include "scenes/screen/pause_panel.h"
#include "scenes/screen/widgets.h"

namespace scenes {
namespace {

using art::Icon;

Layout disc(Vec2 anchor, Vec2 offset, float size) { return {anchor, offset, Vec2(size)}; }

// Buttons that can show together each have a place of their own, within reach of the right thumb.
const Layout crouchPlace = disc(anchor::bottomRight, {-0.125f, 0.125f}, 0.16f);
// The centres of this disc and the crouch button are 0.19 apart and their radii add up to 0.15,
// which leaves a gap of 0.04. Check the same sum when moving or enlarging a neighbour.
const Layout dropPlace = disc(anchor::bottomRight, {-0.315f, 0.115f}, 0.14f);
// Shared by every hiding place and by the car button, which must therefore not show together.
const Layout hidePlace = disc(anchor::bottomRight, {-0.535f, 0.135f}, 0.18f);
const Layout usePlace = disc(anchor::bottomRight, {-0.135f, 0.355f}, 0.19f);
const Layout openPlace = disc(anchor::bottomRight, {-0.35f, 0.325f}, 0.19f);
// Shared by placing, both weapons and the ignition, so only one of these may show at a time.
const Layout firePlace = disc(anchor::bottomRight, {-0.135f, 0.585f}, 0.19f);
const Layout holdPlace = disc(anchor::bottomRight, {-0.36f, 0.56f}, 0.2f);

/// Which button E goes to when several show.
enum Priority { opening, taking, holding, firing };

// Leaves the button switched off, so whatever must show from the start is switched on again
// afterwards. The default priority of 0 is the same as opening. Returns the key component so that
// a caller can set more on it.
KeyStandIn& makeButton(Object button, Icon icon, const Layout& place, std::vector<KeyCode> keys, int priority = 0) {
    auto& picture = button.switchOff().add<ScreenPicture>();
    picture.layout = place;
    picture.depth = depth::controls;
    picture.catchesFingers = true;
    picture.plate = {.fill = withAlpha(palette::night, 0.42f),
                     .border = withAlpha(palette::bone, 0.42f),
                     .radius = 1,
                     .fillWhenTouched = withAlpha(palette::bone, 0.25f)};
    showIcon(picture, icon, withAlpha(palette::bone, 0.92f));
    // Leaves an equal margin of 0.17 on all sides, as 0.17 + 0.66 + 0.17 = 1.
    picture.textureArea = {0.17f, 0.17f, 0.66f, 0.66f};
    return addKeys(button, std::move(keys), priority);
}

// Starts from an ordinary button, then marks its keys as held and makes room for a word. The order
// matters, because makeButton sets the texture area that is replaced here.
void makeHoldButton(Object button, Icon icon) {
    makeButton(button, icon, holdPlace, {KeyCode::e, KeyCode::click, KeyCode::space}, holding).holds = true;
    auto& picture = *button.get<ScreenPicture>();
    // Still centred across, as 0.23 + 0.54 + 0.23 = 1, but with margins of 0.33 and 0.13 the other
    // way, which clears a strip for the word.
    picture.textureArea = {0.23f, 0.33f, 0.54f, 0.54f};
    picture.style = {.size = 0.034f, .color = palette::candle};
    // The two line breaks push the word down from the middle of the button.
    picture.setText("\n\nHold");
}

void makeButtons(const Hud& hud) {
    makeButton(hud.optionButton, Icon::pause, disc(anchor::topRight, {-0.1f, -0.09f}, 0.115f), {KeyCode::escape});
    makeButton(hud.crouchButton, Icon::standing, crouchPlace, {KeyCode::c});
    // Undoes the switching off in makeButton, as crouching is offered from the start.
    hud.crouchButton.switchOn();
    makeButton(hud.dropButton, Icon::drop, dropPlace, {KeyCode::q});
    makeButton(hud.useButton, Icon::hand, usePlace, {KeyCode::e, KeyCode::click}, taking);
    makeButton(hud.openButton, Icon::door, openPlace, {KeyCode::e, KeyCode::r, KeyCode::click}, opening);
    makeButton(hud.placeButton, Icon::place, firePlace, {KeyCode::e, KeyCode::space, KeyCode::click}, holding);
    makeButton(hud.crossbowButton, Icon::crossbow, firePlace, {KeyCode::click, KeyCode::space}, firing);
    makeButton(hud.shotgunButton, Icon::shotgun, firePlace, {KeyCode::click, KeyCode::space}, firing);

    for (Object button :
         {hud.bedButtons[0], hud.bedButtons[1], hud.bedButtons[2], hud.coffinButton, hud.backyardCoffinButton})
        makeButton(button, Icon::hide, hidePlace, {KeyCode::f});
    makeButton(hud.wardrobeButton, Icon::unhide, hidePlace, {KeyCode::f});

    makeButton(hud.carButton, Icon::enterCar, hidePlace, {KeyCode::f});
    makeButton(hud.startCarButton, Icon::ignition, firePlace, {KeyCode::space});
    makeButton(hud.forwardButton, Icon::forward, disc(anchor::bottomLeft, {0.22f, 0.42f}, 0.2f), {KeyCode::w});
    makeButton(hud.reverseButton, Icon::reverse, disc(anchor::bottomLeft, {0.22f, 0.18f}, 0.2f), {KeyCode::s});

    makeHoldButton(hud.trapButton, Icon::trap);
    makeHoldButton(hud.crankButton, Icon::crank);
    makeHoldButton(hud.fuelButton, Icon::fuel);
    // The trap button is the odd one out: its object is on while its picture is disabled, so it is
    // active but unseen. Both lines must follow makeHoldButton, which adds the picture and
    // switches the object off.
    hud.trapButton.get<ScreenPicture>()->setEnabled(false);
    hud.trapButton.switchOn();
    // These are the two icons that no button here starts with, the counterparts of standing and of
    // entering the car.
    screenLayer().sparePictures = {art::icon(Icon::crouching), art::icon(Icon::leaveCar)};
}

void makeBars(const Hud& hud) {
    const Layout place{.offset = {0, -0.2f}, .size = {0.44f, 0.022f}};
    // Both bars lie in the same place and are not switched off. They start empty instead, with a
    // fill of 0.
    for (Object bar : {hud.trapBar, hud.fuelBar}) {
        auto& image = bar.add<ScreenImage>();
        image.layout = place;
        image.depth = depth::controls + 1;
        image.plate = {.fill = palette::candle, .radius = 1};
        image.setFillAmount(0);
    }
    auto& frame = hud.fuelMeter.switchOff().add<ScreenPicture>();
    // The frame is 0.018 larger each way, so it shows 0.009 around the fuel bar. It lies one depth
    // below the bar, which would otherwise be covered.
    frame.layout = {.offset = place.offset, .size = place.size + 0.018f};
    frame.depth = depth::controls;
    frame.plate = {.fill = withAlpha(palette::night, 0.6f), .border = withAlpha(palette::bone, 0.6f), .radius = 1};
}

void makeMoveAndLook(const Hud& hud) {
    // The joystick's own component lays both pictures out, before its first frame.
    const auto makePart = [](Object part, Icon icon, float alpha) -> ScreenPicture& {
        auto& picture = part.add<ScreenPicture>();
        picture.depth = depth::controls;
        picture.catchesSlidingFingers = true;
        showIcon(picture, icon, withAlpha(palette::bone, alpha));
        return picture;
    };
    makePart(hud.joystick, Icon::knob, 0.45f);
    auto& standIn = hud.joystick.add<StickStandIn>();
    standIn.base = makePart(hud.joystickRing, Icon::ring, 0.5f);
    standIn.badge = addKeyCap(hud.joystick, "WASD", {}, {}, depth::controls + 1);
    standIn.badge.add<ShownWithInput>(ShownWithInput::Kind::keyboard);

    auto& pad = hud.lookPad.add<TouchControl>();
    // The view pitches at half the rate at which it turns, which suits a thumb but not a mouse.
    pad.mouseGain = Vec2(1, 2) / 1200.0f;
    hud.whilePlayingMove.add<MouseCapture>();
}

// Dot and ring share the centre of the screen and both start switched off.
void makeCrosshair(const Hud& hud) {
    const auto make = [](Object part, float size, const Plate& plate) {
        auto& picture = part.switchOff().add<ScreenPicture>();
        picture.layout = disc(anchor::center, {}, size);
        picture.depth = depth::controls;
        picture.plate = plate;
    };
    make(hud.crosshairDot, 0.013f, {withAlpha(palette::bone, 0.85f), rgb(0x000000, 0.55f), 1, 0.002f});
    make(hud.crosshairRing, 0.052f, {.border = withAlpha(palette::bone, 0.85f), .radius = 1, .borderWidth = 0.004f});
}

void makeOverlays(const Hud& hud) {
    makeBlackScreen(hud.blackScreen);
    // Counts up with each call, so the overlays get seeds 1 to 5 in the order below. Changing that
    // order gives each a different pattern.
    int seed = 0;
    const auto makeBlood = [&](Object overlay, float reach) {
        auto& picture = overlay.switchOff().add<ScreenPicture>();
        picture.layout = Layout::fullScreen();
        picture.depth = depth::blood;
        picture.texture = art::bloodOverlay(++seed, reach);
    };
    makeBlood(hud.bloodStuck, 0.2f);
    makeBlood(hud.bloodHit, 0.85f);
    makeBlood(hud.bloodBitten, 0.7f);
    makeBlood(hud.bloodOnWaking, 0.05f);
    makeBlood(hud.bloodAtTheEnd, 0.3f);
}

// Sets where the first line goes and how far on each next one lies, both straight up or down from
// the middle.
void makeStack(Object holder, float first, float step) {
    auto& stack = holder.add<ScreenStack>();
    stack.first = {0, first};
    stack.step = {0, step};
}

// The line is named after its text and starts switched off. Only its size is set here, since its
// position is the stack's to give.
Object addLine(Object stack, std::string_view text, const TextStyle& style) {
    Object line = stack.addChild(text).switchOff();
    auto& picture = line.add<ScreenPicture>();
    picture.layout.size = {1.25f, 0.1f};
    picture.depth = depth::hints;
    picture.style = style;
    picture.setText(text);
    return line;
}

}  // namespace

Object Hud::hint(std::string_view text) const { return addLine(hints, text, {.size = 0.044f, .color = palette::bone}); }

Object Hud::label(std::string_view text) const {
    return addLine(labels, text, {.face = Typeface::book, .size = 0.056f, .color = rgb(0xffe6b0), .tracking = 0.02f});
}

// Needs a house whose Hud objects already exist, and should run once, as each step adds new
// components to them.
void buildHud(House& house) {
    const Hud& hud = house.hud;
    makeMoveAndLook(hud);
    makeButtons(hud);
    makeBars(hud);
    makeCrosshair(hud);
    makeOverlays(hud);
    // Hints start at 0.29 and go down by 0.08, to 0.21 and 0.13. Labels start at -0.09, below the
    // crosshair, and also go down.
    makeStack(hud.hints, 0.29f, -0.08f);
    makeStack(hud.labels, -0.09f, -0.065f);
    buildPausePanel(house);
}

}  // namespace scenes
