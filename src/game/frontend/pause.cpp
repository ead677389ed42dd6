/*
 * Opens and closes a pause panel for two sets of on-screen controls. A shared helper stops or
 * restarts the game clock and swaps the panel with the controls, so that one side is on while the
 * other is off.
 */
#include "game/frontend/pause.h"

#include "game/common/stored_settings.h"
#include "game/frontend/ambience.h"
#include "game/player/sensitivity.h"

namespace game {
namespace {

void switchToPanel(bool paused, Object panel, std::initializer_list<Object> controls) {
    setTimeScale(paused ? 0 : 1);
    panel.setOn(paused);
    for (Object control : controls) control.setOn(!paused);
}

}  // namespace

void PauseButton::setPaused(bool paused) {
    switchToPanel(paused, optionMenu, {optionButton, joystick, crouchButton, bedButtons, carControls});
    soundHolder->buttonClick();
}

void clickOptionButtonIG::onPress() { setPaused(true); }

void closeOptionMenuIG::onPress() {
    setPaused(false);
    // The conversion drops any fraction, so a slider at 7.9 is stored as 7.
    settings().set(key::sensitivity, int(savedValue->sliderValue));
}

void PlainPauseButton::setPaused(bool paused) {
    switchToPanel(paused, optionMenu,
                  {joystick, joystickRing, mapButton, swordButton, allapapperslappar, pianoCollider});
}

}  // namespace game
