#pragma once

#include "game/common/touch_button.h"

// In all of these, `ljudHolder` carries the click.
namespace game {

class soundEffectsMenu;

/// The title's Play label. It fades in, flashes, brings out the other buttons, and opens the difficulty menu.
class fadeText : public TouchEndButton {
public:
    Wire<ScreenPicture> text;
    float fadeTextSpeed = 1;
    bool buttonReady = false;  ///< It accepts a tap.
    Wire<soundEffectsMenu> ljudHolder;
    Wire<> difficultyMenu, Menu;
    Wire<> helpButton, quitButton, moreGamesButton;
    Texture buttonEffect, playButton;  ///< The label as it flashes, and as it normally is.
    bool scriptReady = false;          ///< Request to fade in again.

    void onStart() override { run(fadeInAndFlash(0.05f)); }
    void onFrame() override;

private:
    void onPress() override;
    Sequence StartFade();
    Sequence Fade(float startLevel, float endLevel);
    Sequence fadeInAndFlash(float flashSeconds);
};

/// A picture that fades away two seconds after it appears.
class fadeText1 : public Behaviour {
public:
    Wire<ScreenPicture> text;
    float fadeTextSpeed = 1;

    void onStart() override { run(fadeAway()); }

private:
    Sequence fadeAway();
};

/// While `Menu` is on, asks the Play label to fade in the next time that it shows.
class checkIfEnabled : public Behaviour {
public:
    Wire<> Menu;
    Wire<fadeText> playButton;

    void onFrame() override {
        if (Menu.isOn()) playButton->scriptReady = true;
    }
};

/// What the buttons that open and close the help panel share.
class HelpButton : public TouchEndButton {
public:
    Wire<> HelpMenu;
    Wire<fadeText> playButton;
    Wire<> quitButton, helpButton;
    Wire<soundEffectsMenu> ljudHolder;

protected:
    void showHelp(bool shown);
};

class pressHelpButton : public HelpButton {
    void onPress() override { showHelp(true); }
};

/// Closes the help, and shows the title as it was.
class pressBackButtonHelpmenu : public HelpButton {
    void onPress() override { showHelp(false); }
};

/// Closes the help, and has the title fade in again.
class PressCloseButton : public HelpButton {
public:
    Object moreGamesButton;

private:
    void onPress() override;
};

}  // namespace game
