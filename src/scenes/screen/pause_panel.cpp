/*
 * Fills the pause panel and connects the components that open it, close it and lead back to the
 * menu. buildPausePanel takes the HUD objects, sound holder, cast and sensitivity object out of
 * the House, so those must be in place before it runs. The opening and the resume button are wired
 * alike and so act on the same panel and playing controls.
 */
#include "scenes/screen/pause_panel.h"

#include "game/frontend/pause.h"
#include "game/frontend/return_to_menu.h"
#include "game/player/sensitivity.h"
#include "scenes/house/house.h"
#include "scenes/screen/widgets.h"

namespace scenes {
namespace {

// 51, so words and buttons come in front of the panel's own plate at 50.
constexpr int front = depth::panel + 1;

void wire(game::PauseButton& button, const House& house) {
    const Hud& hud = house.hud;
    button.optionMenu = hud.pausePanel;
    button.optionButton = hud.whilePlayingPause;
    button.joystick = hud.whilePlayingMove;
    button.crouchButton = hud.whilePlayingCrouch;
    button.bedButtons = hud.whilePlayingHide;
    button.carControls = hud.whilePlayingCar;
    button.soundHolder = house.sound.clicks;
}

void addSlider(Object panel, Object sensitivity) {
    // The slider places itself: just below the middle, over three tenths of the width.
    addText(panel, "Look sensitivity", {.offset = {0, 0.06f}}, bodyText, front);
    // The two anchors lie 0.304 of the width apart, about the slider's span, and the offsets push
    // the words outwards by 0.07 from its ends.
    addText(panel, "Slow", {{0.345f, 0.475f}, {-0.07f, 0}}, noteText, front);
    addText(panel, "Fast", {{0.649f, 0.475f}, {0.07f, 0}}, noteText, front);

    auto& slider = panel.addChild("SensitivitySlider").add<game::SensitivitySlider>();
    slider.savedValue = sensitivity;
    slider.style = {.plate = {.fill = withAlpha(palette::bone, 0.35f), .radius = 1}, .thickness = 0.18f};
    slider.style1 = {.plate = {.fill = palette::candle, .radius = 1}};
}

}  // namespace

void buildPausePanel(House& house) {
    const Object panel = house.hud.pausePanel.switchOff();
    wire(house.hud.optionButton.add<game::clickOptionButtonIG>(), house);

    // The way back to the menu, once a game is over.
    auto& wayBack = house.gameController.add<game::FetchAds>();
    wayBack.blackScreen = house.hud.blackScreen;
    wayBack.optionMenu = panel;
    wayBack.morvid = house.cast.morvid;

    addPlate(panel, Layout::fullScreen(), {.fill = withAlpha(palette::night, 0.8f)}, depth::panel);
    addHeading(panel, "Paused", {0, 0.29f}, front);
    addSlider(panel, house.player.sensitivity);

    const Object resume =
        addButton(panel, "Resume", {.offset = {0, -0.2f}, .size = {0.52f, 0.125f}}, Emphasis::main, front);
    auto& close = resume.add<game::closeOptionMenuIG>();
    wire(close, house);
    // The slider was given this same object, so both work on one saved sensitivity.
    close.savedValue = house.player.sensitivity;
    // Escape comes first because addKeys puts the first key's name on the cap; either key presses
    // the button.
    addKeys(resume, {KeyCode::escape, KeyCode::enter});
}

}  // namespace scenes
