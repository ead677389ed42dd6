#pragma once

#include "game/player/hiding_places.h"

namespace game {

class checkTheCar;

/// The button that gets the player into the car, and out again.
class insideCarButton : public HideButton {
public:
    insideCarButton();

    Wire<> inCoffin;  ///< The view from the seat.
    Wire<> startButton, reverseButton, forwardButton;
    Wire<> objectsHolder;  ///< The hand.
    Wire<checkTheCar> gameController;
    Wire<> engineOffSound, engineOnSound, engineStartSound;

private:
    void showView(bool seated) override;
    void stopDriving();
};

}  // namespace game
