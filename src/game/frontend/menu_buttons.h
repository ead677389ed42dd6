/*
 * Declares the menu's buttons and the objects they are wired to. Those of the main column share
 * MainMenuButton, which supplies the click and leaves onRelease() to them. The other working
 * buttons derive straight from a touch button and handle click and action together in onPress().
 */
#pragma once

#include "game/common/touch_button.h"

// In all of these, `ljudHolder` carries the click.
namespace game {

// The wires below need only these names; menu_buttons.cpp includes sound_banks.h to call through
// them.
class ButtonClicks;
class soundEffectsMenu;

/// A button of the main menu's column.
class MainMenuButton : public PressReleaseButton {
public:
    Wire<ButtonClicks> ljudHolder;

protected:
    using PressReleaseButton::PressReleaseButton;

private:
    void playClick() override;
};

class ClickPlayButton : public MainMenuButton {
public:
    // On release the first and last come on and the middle two go off. No scene is loaded by this
    // button.
    Wire<> LoadingScreen, allButtons, background, Optionbackground;

    ClickPlayButton() : MainMenuButton(0.15f) {}

private:
    void onRelease() override;
};

class ClickOptionButton : public MainMenuButton {
public:
    Wire<> OptionsMenu, MenuButtons;

    ClickOptionButton() : MainMenuButton(-0.04f) {}

private:
    void onRelease() override;
};

class ClickMoregamesButton : public MainMenuButton {
public:
    ClickMoregamesButton() : MainMenuButton(-0.17f) {}

private:
    void onRelease() override;
};

// Quits on release, whereas QuitApp does so in onPress().
class clickQuitButton : public MainMenuButton {
public:
    clickQuitButton() : MainMenuButton(-0.3f) {}

private:
    void onRelease() override { quitGame(); }
};

/// Starts the game.
class ClickContinueButton : public TouchEndButton {
public:
    Wire<> LoadingScreen;
    Wire<ButtonClicks> ljudHolder;
    // Goes off as the last step of the press, after the load and the click.
    Wire<> button;

private:
    void onPress() override;
};

/// Only shows the loading screen.
class ClickContinueButton2 : public TouchEndButton {
public:
    Wire<> LoadingScreen, allButtons;
    Wire<ButtonClicks> ljudHolder;

private:
    void onPress() override;
};

/// Closes the options.
class ClickCloseButton : public TouchBeginButton {
public:
    // The press reverses ClickOptionButton, so both buttons need the same two objects wired.
    Wire<> OptionsMenu, MenuButtons;
    Wire<ButtonClicks> ljudHolder;

private:
    void onPress() override;
};

/// From the difficulty menu back to the title.
class ClickBackButton : public TouchEndButton {
public:
    Wire<> Menu, difficultyMenu;
    // Not interchangeable with ButtonClicks: the call made on this one is buttonClick(), not
    // clickButton().
    Wire<soundEffectsMenu> ljudHolder;

private:
    void onPress() override;
};

class QuitApp : public TouchEndButton {
public:
    Wire<soundEffectsMenu> ljudHolder;

private:
    void onPress() override;
};

class PressBackButton : public Behaviour {};
class PressNoThanks : public Behaviour {};

}  // namespace game
