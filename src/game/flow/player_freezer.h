#pragma once

#include "game/common/game.h"

namespace game {

class Footsteps;
class FPSControllerNEW;
class openDoors;
class pickUp;
class soundEffects;

/// What a capture and the escape through the door have in common: both take the controls away from the player.
class PlayerFreezer : public Behaviour {
public:
    Wire<FPSControllerNEW> player;
    Wire<Footsteps> footstepScriptHolder;
    Wire<> joystick;
    Wire<> swipe;  ///< The look pad.
    Wire<> trapButton, trapBar;
    Wire<ScreenImage> removeBar;
    Wire<openDoors> dooropener;
    Wire<pickUp> seeHolder;
    Wire<soundEffects> soundHolder;
    Object playerStop;                ///< The player's camera,
    Ref<Behaviour> playerStopscript;  ///< and its look control.

protected:
    void findLookControl();
    void stopWalking();
    /// Stops the view and hides the joystick, the look pad and the bear trap's controls.
    void takeControls();
    /// Neither doors nor items are offered from now on.
    void stopRays();
};

}  // namespace game
