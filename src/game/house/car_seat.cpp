#include "game/house/car_seat.h"

#include "engine/ui/screen_picture.h"
#include "game/enemies/morvid.h"
#include "game/frontend/sound_banks.h"
#include "game/house/car_engine.h"

namespace game {

void insideCarButton::onFrame() {
    TouchEndButton::onFrame();
    button->texture = PlayerHiding ? UnhideTexture : hideTexture;
}

void insideCarButton::getIn() {
    setSeated(true);
    underBedCam.setLocalAngles({0, 0, 0});
    morvid->playerNearMorvid = false;
    switchOff(pickupButton, openDoorButton, mittenRing, engineOffSound);
    soundHolder->CarIn();
}

void insideCarButton::getOut() {
    player.setPosition(playerPosition.position());
    player.setLocalAngles({0, 0, 0});
    setSeated(false);
    morvid->playerStartCar = false;
    switchOff(reverseButton, forwardButton);
    soundHolder->CarOut();
    if (std::exchange(gameController->engineOn, false)) {
        engineOffSound.switchOn();
        switchOff(engineOnSound, engineStartSound);
    }
}

void insideCarButton::setSeated(bool seated) {
    PlayerHiding = morvid->playerHidingInCar = morvid->hidingInCar = seated;
    for (Object onFoot :
         {player, joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder, objectsHolder})
        onFoot.setOn(!seated);
    inCoffin.setOn(seated);
    startButton.setOn(seated);
}

}  // namespace game
