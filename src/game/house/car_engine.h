#pragma once

#include "game/common/hint_timer.h"
#include "game/common/touch_button.h"

namespace game {

class EnemyAIMorvid;

/// The record of what has been done to the car, and its starter.
class checkTheCar : public Behaviour, public HintTimer {
public:
    Wire<EnemyAIMorvid> morvid;
    bool batteryOK = false;
    bool topplockOK = false;  ///< The cylinder head is fitted.
    bool sparkplugOK = false;
    bool fuelOK = false;
    bool playerHaveCarKey = false;
    float topplocksskruvar = 0;  ///< How many of the cylinder head's six screws are in.
    Wire<> startButton, forwardButton, reverseButton;
    bool forwardOK = false;  ///< The car stands at the back wall.
    bool reverseOK = false;  ///< It stands at the front.
    bool engineOn = false;
    Wire<> engineStartSound, engineOnSound;
    Wire<> canNotStartCarText, needCarKeyText;

    /// Starts the engine, or says why it will not start.
    void startCar();

    void onFrame() override {
        if (hintTimeIsUp()) switchOff(canNotStartCarText, needCarKeyText);
    }

private:
    Sequence startEngine();
};

/// The engine-start button.
class startTheCar : public TouchEndButton {
public:
    Wire<checkTheCar> gameController;

private:
    void onPress() override { gameController->startCar(); }
};

/// A volume that keeps the driving buttons off the screen while the player stands in it.
class inactivateButtons : public Behaviour {
public:
    Wire<> forwardButton, backButton, startButton;

    void onTriggerStay(const Contact& body) override {
        if (body.hasTag("Player")) switchOff(forwardButton, backButton, startButton);
    }
};

}  // namespace game
