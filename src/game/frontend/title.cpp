/*
 * Runs the title screen. The Play label fades in, then accepts a tap and brings out the other
 * buttons; the tap leads on to the difficulty menu. Other classes ask for a new fade by setting
 * scriptReady, which the label picks up in its own onFrame.
 */
#include "game/frontend/title.h"

#include "engine/ui/screen_picture.h"
#include "game/common/fade.h"
#include "game/frontend/sound_banks.h"

namespace game {

void fadeText::onFrame() {
    TouchEndButton::onFrame();
    if (std::exchange(scriptReady, false)) run(StartFade());
}

void fadeText::onPress() {
    // Accepting a tap clears the flag, so a second one does nothing until another fade has
    // finished.
    if (!std::exchange(buttonReady, false)) return;
    ljudHolder->buttonClick();
    text->setAlpha(0);
    switchOff(helpButton, quitButton, moreGamesButton);
    difficultyMenu.switchOn();
    Menu.switchOff();
}

Sequence fadeText::Fade(float startLevel, float endLevel) {
    return fadePicture(text, startLevel, endLevel, &fadeTextSpeed, ScreenPicture::fullStrength);
}

Sequence fadeText::StartFade() {
    text->texture = playButton;
    return fadeInAndFlash(0.1f);
}

Sequence fadeText::fadeInAndFlash(float flashSeconds) {
    co_await Fade(0, 1);
    buttonReady = true;
    text->texture = buttonEffect;
    switchOn(helpButton, quitButton, moreGamesButton);
    co_await seconds(flashSeconds);
    text->texture = playButton;
}

Sequence fadeText1::fadeAway() {
    co_await seconds(2);
    co_await fadePicture(text, 1, 0, &fadeTextSpeed);
}

void HelpButton::showHelp(bool shown) {
    ljudHolder->buttonClick();
    HelpMenu.setOn(shown);
    for (Object button : std::initializer_list<Object>{playButton, quitButton, helpButton}) button.setOn(!shown);
}

void PressCloseButton::onPress() {
    ljudHolder->buttonClick();
    HelpMenu.switchOff();
    // Taps are refused until the requested fade has run, as the label may still be marked ready
    // from the last one.
    playButton->buttonReady = false;
    playButton->scriptReady = true;
    playButton.switchOn();
}

}  // namespace game
