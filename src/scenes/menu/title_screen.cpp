/*
 * Builds the title screen and, along with it, the help screen that takes its place. Play is the
 * centre of it: the lettering hangs from the Play object, and its fading label holds handles to
 * the buttons around it. Help and Close are two ends of one switch and are wired to the same
 * objects. Help and the other buttons start switched off, and Play starts fully transparent.
 */
#include "art/screen/backdrop.h"
#include "engine/services/services.h"
#include "game/frontend/menu_buttons.h"
#include "game/frontend/title.h"
#include "scenes/menu/menu.h"
#include "scenes/screen/widgets.h"

namespace scenes {
namespace {

/// A place in the column that stands to the left of the house.
Layout inColumn(float y, Vec2 size = {0.4f, 0.105f}) { return {{0.275f, 0.5f}, {0, y}, size}; }

// Everything here becomes a child of the given parent and so shows and hides with it.
void addLettering(Object parent) {
    const TextStyle name{.face = Typeface::book, .size = 0.2f, .color = palette::bone, .tracking = 0.03f};
    addText(parent, "Morvid", inColumn(0.25f, {}), name, depth::controls);
    addIcon(parent, art::Icon::flourish, inColumn(0.14f, {0.64f, 0.16f}), depth::controls,
            withAlpha(palette::candle, 0.8f));
    const TextStyle motto{.face = Typeface::book, .size = 0.046f, .color = palette::faded, .tracking = 0.03f};
    addText(parent, "Five days. She hears everything.", inColumn(0.085f, {}), motto, depth::controls);

    const Object advice = parent.addChild("Advice");
    auto& picture = advice.add<ScreenPicture>();
    picture.layout = inColumn(0.395f, {});
    picture.style = noteText;
    picture.setText("Best played with headphones");
    auto& fade = advice.add<game::fadeText1>();
    fade.text = picture;
    fade.fadeTextSpeed = 0.3f;
}

Object addMoreGames(const MenuScene& menu) {
    // The button keeps to fixed places within its parent, so the parent makes up for them.
    const Object holder = menu.otherButtons.addChild("MoreGamesHolder");
    // The link decides whether this inner object is on, while callers get only the outer holder.
    // Switching the holder on can therefore never bring up a button that has no link.
    const Object parent = holder.addChild("MoreGamesPlace").setOn(!configuration().moreGamesLink.empty());
    const Object button = addButton(parent, "More games", inColumn(-0.42f), Emphasis::quiet, depth::controls);
    auto& link = button.add<game::ClickMoregamesButton>();
    link.ljudHolder = menu.sounds;
    // The two offsets cancel: the button moves by its rest position and the parent by the
    // opposite, so the button still appears where inColumn puts it.
    button.setLocalPosition(link.restPosition());
    parent.setLocalPosition(-link.restPosition());
    return holder;
}

// Serves both the Help button and the Close button, which each pass as a HelpButton. The field
// quitButton gets the whole group of other buttons, not Quit alone.
void wire(game::HelpButton& button, const MenuScene& menu, Object helpButton) {
    button.HelpMenu = menu.help;
    button.playButton = menu.playButton;
    button.quitButton = menu.otherButtons;
    button.helpButton = helpButton;
    button.ljudHolder = menu.sounds;
}

void addPlay(const MenuScene& menu, Object helpButton) {
    auto& picture = menu.playButton.add<ScreenPicture>();
    dressAsButton(picture, "Play", inColumn(-0.06f, {0.4f, 0.125f}), Emphasis::main, depth::controls);
    // Invisible at first. The fadeText component below is given this picture to work on.
    picture.setAlpha(0);
    menu.playButton.add<KeyStandIn>().keys = {KeyCode::enter};

    auto& label = menu.playButton.add<game::fadeText>();
    label.text = picture;
    label.ljudHolder = menu.sounds;
    label.difficultyMenu = menu.options;
    label.Menu = menu.title;
    label.helpButton = helpButton;
    label.quitButton = menu.otherButtons;
    label.moreGamesButton = addMoreGames(menu);
    label.buttonEffect = art::backdrop::halo(0.7f);
    // Play and the label both start from the same faint halo, while buttonEffect gets the stronger
    // one.
    label.playButton = picture.texture = art::backdrop::halo(0.15f);

    // Either screen switches the title off, which may cut its fade short.
    for (Object screen : {menu.options, menu.consent}) {
        // Each watcher is an object of its own outside the title, so it stays on when the title is
        // switched off.
        auto& watcher = Object::create("TitleWatcher").add<game::checkIfEnabled>();
        watcher.Menu = screen;
        watcher.playButton = menu.playButton;
    }
}

}  // namespace

void buildTitleScreen(const MenuScene& menu) {
    addLettering(menu.playButton);  // So that it too makes way for the help.

    // Made before Play and the help screen's wiring, since both need its handle.
    const Object help = addButton(menu.title, "Help", inColumn(-0.19f), Emphasis::quiet, depth::controls).switchOff();
    wire(help.add<game::pressHelpButton>(), menu, help);
    // This call builds the whole help screen, so it must be made only once for each menu.
    wire(buildHelpScreen(menu).add<game::PressCloseButton>(), menu, help);

    addButton(menu.otherButtons, "Quit", inColumn(-0.305f), Emphasis::quiet, depth::controls)
        .add<game::QuitApp>()
        .ljudHolder = menu.sounds;
    addPlay(menu, help);
}

}  // namespace scenes
