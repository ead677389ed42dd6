#pragma once

#include "game/common/touch_button.h"

namespace game {

class backgroundSound;
class saveSensitivityData;

/// What the buttons that open and close the pause panel share.
class PauseButton : public TouchEndButton {
public:
    Wire<> optionMenu;  ///< The pause panel.
    Wire<> optionButton, joystick, crouchButton, bedButtons, carControls;
    Wire<backgroundSound> soundHolder;

protected:
    void setPaused(bool paused);
};

/// Pauses the game.
class clickOptionButtonIG : public PauseButton {
    void onPress() override;
};

/// Resumes the game and stores the look sensitivity.
class closeOptionMenuIG : public PauseButton {
public:
    Wire<saveSensitivityData> savedValue;

private:
    void onPress() override;
};

/// A silent pause button for a layout with other controls.
class PlainPauseButton : public TouchEndButton {
public:
    Wire<> optionMenu, joystick, joystickRing, mapButton, swordButton;
    Wire<> allapapperslappar;  ///< All the paper notes.
    Wire<> pianoCollider;

protected:
    void setPaused(bool paused);
};

class PressOptionButton : public PlainPauseButton {
    void onPress() override { setPaused(true); }
};

class CloseOptionButton : public PlainPauseButton {
    void onPress() override { setPaused(false); }
};

}  // namespace game
