#pragma once

#include "game/common/touch_button.h"

namespace game {

class checkTheCar;
class EnemyAIMorvid;
class soundEffects;

/// The button that gets the player into the car, and out again.
class insideCarButton : public TouchEndButton {
public:
    bool PlayerHiding = false;  ///< The player sits in the car.
    Wire<> player;
    Wire<EnemyAIMorvid> morvid;
    Wire<> inCoffin;     ///< The view from the seat.
    Wire<> underBedCam;  ///< Its camera.
    Wire<> playerPosition;
    Wire<> joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder;
    Wire<> pickupButton, openDoorButton, mittenRing;
    Wire<> startButton, reverseButton, forwardButton;
    Wire<> objectsHolder;
    Wire<soundEffects> soundHolder;
    Wire<checkTheCar> gameController;
    Wire<> engineOffSound, engineOnSound, engineStartSound;
    Wire<ScreenPicture> button;
    Texture hideTexture, UnhideTexture;

    void onStart() override { PlayerHiding = false; }
    void onFrame() override;

private:
    void onPress() override { PlayerHiding ? getOut() : getIn(); }
    void getIn();
    void getOut();
    void setSeated(bool seated);
};

}  // namespace game
