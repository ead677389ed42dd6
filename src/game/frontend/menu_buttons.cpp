/*
 * Carries out the menu buttons' actions: switching screens, opening a link, loading the game or
 * quitting. Buttons of the main column act on release and get their click through playClick(). The
 * others act in onPress() and play the click there.
 */
#include "game/frontend/menu_buttons.h"

#include "engine/services/services.h"
#include "game/frontend/ads_manager.h"
#include "game/frontend/sound_banks.h"

namespace game {

void MainMenuButton::playClick() { ljudHolder->clickButton(); }

void ClickPlayButton::onRelease() {
    LoadingScreen.switchOn();
    switchOff(allButtons, background);
    Optionbackground.switchOn();
}

void ClickOptionButton::onRelease() {
    OptionsMenu.switchOn();
    MenuButtons.switchOff();
}

void ClickMoregamesButton::onRelease() { openLink(configuration().moreGamesLink); }

void ClickContinueButton::onPress() {
    // The lines below still use this scene's objects, so the load must not remove them before this
    // method returns.
    loadScene("Scene");
    AdsManager::Instance()->ShowAd();
    LoadingScreen.switchOn();
    ljudHolder->clickButton();
    button.switchOff();
}

void ClickContinueButton2::onPress() {
    LoadingScreen.switchOn();
    allButtons.switchOff();
    ljudHolder->clickButton();
}

void ClickCloseButton::onPress() {
    OptionsMenu.switchOff();
    MenuButtons.switchOn();
    ljudHolder->clickButton();
}

void ClickBackButton::onPress() {
    ljudHolder->buttonClick();
    difficultyMenu.switchOff();
    Menu.switchOn();
}

void QuitApp::onPress() {
    ljudHolder->buttonClick();
    quitGame();
}

}  // namespace game
