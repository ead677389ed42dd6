/*
 * Builds the help screen, with the aim of the game on the left, a column of controls on the right
 * and a Close button beneath. The words for touch and for keyboard are both made at once, and
 * ShownWithInput picks between them. The Close button is returned because the title screen still
 * has to give it its behaviour.
 */
#include "scenes/menu/menu.h"
#include "scenes/screen/widgets.h"

namespace scenes {
namespace {

using art::Icon;

constexpr std::string_view goal =
    "You are locked in Morvid’s house. Open every lock on the front door, or get the car running, within five days.\n\n"
    "She comes to whatever falls or creaks. If she catches you, you lose a day. Hide while she cannot see you.\n\n"
    "You can carry one thing at a time.";

// The table below fills these fields by position, so their order matters. The key is shown only
// beside the keyboard wording.
struct Control {
    Icon icon;
    std::string_view withTouch, withKeyboard, key;
};

constexpr std::array<Control, 8> controls = {{
    {Icon::knob, "Drag the stick to walk", "Walk", "WASD"},
    {Icon::look, "Swipe anywhere to look", "Look", "Mouse"},
    {Icon::hand, "Take or use", "Take or use", "E"},
    {Icon::door, "Open, close or pull", "Open, close or pull", "E"},
    {Icon::drop, "Drop what you hold", "Drop what you hold", "Q"},
    {Icon::standing, "Crouch or stand up", "Crouch or stand up", "C"},
    {Icon::hide, "Hide, or come out", "Hide, or come out", "F"},
    {Icon::shotgun, "Fire a loaded weapon", "Fire a weapon", "Click"},
}};

void addControl(Object screen, const Control& control, float y) {
    using Kind = ShownWithInput::Kind;
    // Both wordings use this one place, so each must carry its ShownWithInput or they would be
    // drawn over each other.
    const Layout words{.offset = {0.42f, y}, .size = {0.46f, 0}};
    TextStyle style = leftAligned(bodyText);
    style.size = 0.035f;
    addIcon(screen, control.icon, {.offset = {0.135f, y}, .size = Vec2(0.066f)}, depth::panel, palette::candle);
    addText(screen, control.withTouch, words, style, depth::panel).object().add<ShownWithInput>(Kind::touch);
    addText(screen, control.withKeyboard, words, style, depth::panel).object().add<ShownWithInput>(Kind::keyboard);
    addKeyCap(screen, control.key, anchor::center, {0.585f, y}, depth::panel)
        .object()
        .add<ShownWithInput>(Kind::keyboard);
}

}  // namespace

Object buildHelpScreen(const MenuScene& menu) {
    beginScreen(menu.help, "How to get out");
    TextStyle style = leftAligned(bodyText);
    style.size = 0.035f;
    addText(menu.help, goal, {.offset = {-0.29f, 0}, .size = {0.64f, 0}}, style, depth::panel);
    float y = 0.255f;
    // Each row gets the current y, which then drops for the next: 0.255, 0.182 and so on to -0.256
    // for the eighth. A ninth would sit at -0.329 and run into the Close button, whose top edge is
    // at about -0.34.
    for (const Control& control : controls) addControl(menu.help, control, std::exchange(y, y - 0.073f));

    const Object close =
        addButton(menu.help, "Close", {.offset = {0, -0.4f}, .size = {0.46f, 0.115f}}, Emphasis::framed, depth::panel);
    close.add<KeyStandIn>().keys = {KeyCode::escape, KeyCode::enter};
    return close;
}

}  // namespace scenes
