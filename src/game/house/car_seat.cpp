/*
 * Switches the view, buttons and engine state as the player gets into or out of the car. The base
 * class receives the Morvid members and sounds that belong to this hiding place, while showView
 * handles the rest.
 */
#include "game/house/car_seat.h"

#include "game/enemies/morvid.h"
#include "game/frontend/sound_banks.h"
#include "game/house/car_engine.h"

namespace game {

insideCarButton::insideCarButton()
    : HideButton({0, 0, &EnemyAIMorvid::playerHidingInCar, &EnemyAIMorvid::hidingInCar, &soundEffects::CarIn,
                  &soundEffects::CarOut}) {}

void insideCarButton::showView(bool seated) {
    inCoffin.setOn(seated);
    startButton.setOn(seated);
    objectsHolder.setOn(!seated);
    if (seated) {
        engineOffSound.switchOff();
    } else {
        stopDriving();
    }
}

void insideCarButton::stopDriving() {
    morvid->playerStartCar = false;
    switchOff(reverseButton, forwardButton);
    // If the engine was not running, getting out leaves its sounds alone.
    if (!std::exchange(gameController->engineOn, false)) return;
    engineOffSound.switchOn();
    switchOff(engineOnSound, engineStartSound);
}

}  // namespace game
