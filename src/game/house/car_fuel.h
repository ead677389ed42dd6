#pragma once

#include "game/common/touch_button.h"

namespace game {

class checkTheCar;
class pickUp;

/// Fills the tank while the player, gas can in hand, looks at the filler and holds the button.
class fillingFuel : public Behaviour {
public:
    int layerMask = 256;  ///< The hand's layer; turned into all the others before the first frame.
    Wire<> doorRay;
    Wire<pickUp> pickUpHolder;
    Wire<> pickUpButton;
    Wire<> fillFuelButton, fillFuelMeter;
    Wire<ScreenImage> fillFuealBar;  ///< Its fill amount is the level in the tank.
    bool playerHoldButton = false;
    Wire<Animator> tanklockAnim;  ///< The filler cap.
    bool tanklockAnimPlayed = false;
    Wire<> fillingGasSoundHolder;
    Wire<checkTheCar> gameController;
    bool playerTaken = false, noMoreFill = false;

    void onStart() override { layerMask = ~layerMask; }
    void onFrame() override;

private:
    void aimAtFiller(Object filler);
    void finish(Object filler);
    void lookAway();
};

/// The hold-to-fill button.
class pressFueltankButton : public HoldButton {
public:
    Wire<fillingFuel> brunnsVevScriptHolder;

private:
    void onHold(bool held) override { brunnsVevScriptHolder->playerHoldButton = held; }
};

}  // namespace game
