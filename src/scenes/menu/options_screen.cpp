/*
 * Builds the options screen, with the difficulty list and its notes on the left and three tick-box
 * rows on the right. The fog and extra-locks rows are shared: their own toggles, the difficulty
 * list and the note checker all hold the same boxes and greyed ticks, since the difficulty can
 * override both options. The rows are therefore made first and passed on. Back and Continue stand
 * along the bottom, each with a key of its own.
 */
#include "engine/ui/dropdown.h"
#include "game/frontend/menu_buttons.h"
#include "game/frontend/options.h"
#include "scenes/menu/menu.h"
#include "scenes/screen/widgets.h"

namespace scenes {
namespace {

using art::Icon;

constexpr float leftColumn = -0.315f, rightColumn = 0.315f, columnWidth = 0.56f;

/// A row with a tick box. While the difficulty forces the option, the greyed tick shows in place of the box.
struct ToggleRow {
    // The row carries the toggle component, the box shows its state, and the greyed tick starts
    // switched off.
    Object row, box, greyedTick;
};

// Only lays the row out. It does nothing when pressed until addToggle gives it a component.
ToggleRow addRow(Object screen, std::string_view name, std::string_view note, float y) {
    const Object row = screen.addChild(name);
    dressAsButton(row.add<ScreenPicture>(), "", {.offset = {rightColumn, y}, .size = {columnWidth, 0.135f}},
                  Emphasis::framed, depth::panel);
    // The text is 0.44 wide and centred 0.06 right of the column's middle, so it starts just clear
    // of the tick box and ends level with the row's right edge.
    const auto textPlace = [&](float up) {
        return Layout{.offset = {rightColumn + 0.06f, y + up}, .size = {0.44f, 0}};
    };
    addText(row, name, textPlace(0.024f), leftAligned(bodyText), depth::panel);
    addText(row, note, textPlace(-0.026f), leftAligned(noteText), depth::panel);

    // Box and greyed tick share this place, so that swapping one for the other moves nothing.
    const Layout boxPlace{.offset = {rightColumn - 0.215f, y}, .size = Vec2(0.085f)};
    auto& box = row.addChild("Tick").add<ScreenPicture>();
    box.layout = boxPlace;
    box.depth = depth::panel;
    showIcon(box, Icon::boxEmpty, palette::candle);
    return {row, box.object(),
            addIcon(row, Icon::boxTicked, boxPlace, depth::panel, rgb(0x77746e)).object().switchOff()};
}

// Toggle must have the fields OnOffButton, OnTexture and OffTexture. The component is returned so
// that a caller can fill in what only its own kind has.
template <class Toggle>
Toggle& addToggle(const ToggleRow& row) {
    auto& toggle = row.row.add<Toggle>();
    toggle.OnOffButton = row.box;
    toggle.OnTexture = art::icon(Icon::boxTicked);
    toggle.OffTexture = art::icon(Icon::boxEmpty);
    return toggle;
}

// The list takes over the boxes of both rows, so the rows must exist before it.
void addDifficultyList(Object screen, const ToggleRow& fog, const ToggleRow& locks) {
    addText(screen, "Difficulty", {.offset = {leftColumn, 0.25f}, .size = {columnWidth, 0}}, leftAligned(bodyText),
            depth::panel);
    const Object control = screen.addChild("Difficulty");
    auto& list = control.add<Dropdown>();
    dressAsButton(list, "", {.offset = {leftColumn, 0.155f}, .size = {columnWidth, 0.11f}}, Emphasis::framed,
                  depth::panel);
    list.entries = {"Extreme", "Hard", "Normal", "Easy", "Practice"};
    // Entry 2 is Normal, counting from 0 at Extreme. It is chosen before onChanged is set, so this
    // first choice does not call diffOptions through it.
    list.select(2);
    addIcon(control, Icon::chevron, {.offset = {leftColumn + 0.22f, 0.155f}, .size = Vec2(0.06f)}, depth::panel,
            palette::candle);

    auto& options = control.add<game::dropDownOptions>();
    options.dropdownOptions = control;
    // The plain names are the fog row's, and those with twoLocks are the extra-locks row's.
    options.originalBock = fog.box;
    options.grayedBock = fog.greyedTick;
    options.twoLocksoriginalBock = locks.box;
    options.twoLocksgrayedBock = locks.greyedTick;
    // Captures the component itself, not a local. List and component sit on the same object.
    list.onChanged = [&options] { options.diffOptions(); };
}

// All five notes are laid in the same place and start switched off, so no more than one may be on
// at a time. Which one shows is left to the check component, which also gets the boxes and greyed
// ticks of both rows.
void addDifficultyNotes(Object screen, const ToggleRow& fog, const ToggleRow& locks) {
    const auto note = [&](std::string_view text) {
        return addText(screen, text, {.offset = {leftColumn, -0.04f}, .size = {columnWidth, 0}}, leftAligned(bodyText),
                       depth::panel)
            .object()
            .switchOff();
    };
    auto& check = screen.add<game::DiffEasyTextCheck>();
    check.diffPractiseText = note("Morvid is not at home. Learn the house and its puzzles in peace.");
    check.diffEasyText = note("She is slow, the floors do not creak, and the front door has one lock fewer.");
    check.diffNormalText = note("The house as it is meant to be played. She walks, listens and lays traps.");
    check.diffHardText = note("She is faster, the front door has one more lock, and there is no sixth day to be won.");
    check.diffExtremeText =
        note("She is faster than you. The house is full of fog, and the front door has every lock.");
    check.originalBock = fog.box;
    check.grayedBock = fog.greyedTick;
    check.originalTwoLocksBock = locks.box;
    check.grayedtwoExtraLocks = locks.greyedTick;
}

void addWaysOn(const MenuScene& menu) {
    const auto place = [](float x) { return Layout{.offset = {x, -0.37f}, .size = {columnWidth, 0.125f}}; };
    const Object back = addButton(menu.options, "Back", place(leftColumn), Emphasis::framed, depth::panel);
    back.add<KeyStandIn>().keys = {KeyCode::escape};
    auto& toTitle = back.add<game::ClickBackButton>();
    toTitle.Menu = menu.title;
    toTitle.difficultyMenu = menu.options;
    toTitle.ljudHolder = menu.sounds;

    const Object start = addButton(menu.options, "Continue", place(rightColumn), Emphasis::main, depth::panel);
    start.add<KeyStandIn>().keys = {KeyCode::enter};
    auto& toHouse = start.add<game::ClickContinueButton>();
    // A separate object and not a child of the options, so that switching the options off does not
    // take the loading screen with it.
    toHouse.LoadingScreen = makeBlackScreen(Object::create("LoadingScreen").switchOff());
    // The picture is there only once makeBlackScreen has run, so the depth is set after it.
    toHouse.LoadingScreen.get<ScreenPicture>()->depth = depth::loading;
    toHouse.ljudHolder = menu.sounds;
    toHouse.button = start;
}

}  // namespace

void buildOptionsScreen(const MenuScene& menu) {
    beginScreen(menu.options, "Before you wake");
    // Music is not tied to the difficulty, so this row's greyed tick is handed to nobody and stays
    // off.
    addToggle<game::ClickOnOffMusic>(addRow(menu.options, "Music", "Here and in the house", 0.205f)).musicOnOffHolder =
        menu.music;
    const ToggleRow fog = addRow(menu.options, "Fog", "You cannot see far", 0.045f);
    const ToggleRow locks = addRow(menu.options, "Extra locks", "More on the front door", -0.115f);
    addToggle<game::FogOnOff>(fog);
    addToggle<game::LocksOnOff>(locks);
    addDifficultyList(menu.options, fog, locks);
    addDifficultyNotes(menu.options, fog, locks);
    addWaysOn(menu);
}

}  // namespace scenes
