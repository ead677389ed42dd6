/*
 * Leaves the house for the scene named "Menu", with the game clock first set running.
 */
#include "game/frontend/return_to_menu.h"

namespace game {

void FetchAds::toMainMenu() {
    setTimeScale(1);
    blackScreen.switchOn();
    switchOff(optionMenu, morvid);
    readyToMainMenu();
}

void FetchAds::readyToMainMenu() {
    setTimeScale(1);
    loadScene("Menu");
}

}  // namespace game
