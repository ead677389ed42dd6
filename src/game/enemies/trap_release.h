#pragma once

#include "game/common/game.h"
#include "game/common/touch_button.h"

namespace game {

class removeBeartrap;

/// The player's view while trapped: looking at the trap offers the button that prises it open.
class seeBearTrap : public Behaviour {
public:
    int layerMask = 1 << 8;  ///< The layers that the ray ignores; turned into its complement at the start.
    Wire<ScreenPicture> button;
    Wire<ScreenImage> removeBar;
    Wire<> SeeRay;
    bool destroyTrap = false;  ///< The button is held.
    bool playerTaken = false;
    Wire<class FPSControllerNEW> player;
    Wire<> joystick, crawlButton, allBedButtons;
    Sound removeBeartrapSound;

    void onStart() override { layerMask = ~layerMask; }
    void onFrame() override;

private:
    void offerButton(bool offered);
    void release(Object trap);
};

/// The button that is held to open a trap.
class removeBeartrap : public HoldButton {
public:
    Wire<ScreenImage> removeBar;
    bool PressButton = false;
    Wire<seeBearTrap> rayHolder;
    bool seeTrap = false;
    bool playerTaken = false;

    void onStart() override;
    void onFrame() override;

private:
    void onHold(bool held) override { rayHolder->destroyTrap = PressButton = held; }
};

/// A picture of a trap that snaps shut, once, when it is tapped.
class clickBeartrapMenu : public TouchBeginButton {
public:
    Wire<> beartrapOpen, beartrapClose;
    Wire<class ButtonClicks> SoundHolder;
    bool beartrapOK = false;  ///< Already tapped.

private:
    void onPress() override;
};

}  // namespace game
