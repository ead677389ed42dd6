#pragma once

#include <string_view>

#include "game/common/hint_timer.h"
#include "game/common/touch_button.h"

namespace engine {
class Particles;
}

namespace game {

class carFrontSensor;
class EnemyAIMorvid;
class pickUp;
class playerCrawl;
class playerInBeartrap;
class PlayerWindowController;

/// Decides what the Open button does, by the tag of whatever the player is looking at.
class openDoors : public Behaviour, public HintTimer {
public:
    int layerMask = 256;  ///< The hand's layer; turned into all the others before the first frame.
    Wire<> doorRay;
    Wire<> openDoorButton;
    bool openTheDoor = false;  ///< A press is pending.
    bool playSound = false;    ///< The pending press has done its once-per-press deed.
    bool playerTaken = false;
    bool garageportLock = false;  ///< The garage door's padlock is off.
    bool playerFanHurt = false;
    bool canJumpOut = false, canJumpIn = false;  ///< The player stands inside, or outside, the window.

    Wire<> needCarkeyText, garageportLockedText;
    Wire<pickUp> objectsHolder;
    Wire<Animator> garageportAnimHolder;  ///< The garage door.
    Wire<carFrontSensor> carSensorFront;
    Wire<> microSparks;
    Wire<Animator> footstepScriptHolder;
    Wire<playerInBeartrap> bloodScreenHolder;
    Wire<playerCrawl> checkPcrouch;
    Wire<PlayerWindowController> winController;
    Wire<Animator> giljotin;  ///< The guillotine.
    Wire<Animator> secretDoor;
    Wire<> secretDoorTrigger;
    Wire<EnemyAIMorvid> morvid;
    Wire<Animator> bastuSpak;  ///< The sauna's heat lever.
    Wire<Particles> bastuSteam;
    Wire<Animator> bastuBom;  ///< The bar across the sauna door.
    /// It hosts the bar's sequences: here they would end if the player hid, and the sauna would stay shut for good.
    Wire<Behaviour> bastuDoor;
    Wire<NavObstacle> bastuDoorCarv;
    Wire<> noiceObjectBastu;   ///< A noise that keeps her in the sauna.
    Wire<Animator> tavelspak;  ///< The picture lever.
    Wire<Animator> bokhylla;   ///< The bookshelf.

    Sound doorLockedLjud, microDoor, fingerFan, giljotinLjud, secretDoorButton, garagePortSound;
    Sound bakluckaLocked;  ///< The boot does not give.
    Sound brokenCarDoor, switchOnOff;
    Sound bastuBomNer;   ///< The sauna bar drops.
    Sound bokhyllaLjud;  ///< The bookshelf slides.

    void onStart() override { layerMask = ~layerMask; }
    void onFrame() override;

private:
    void aimAt(Object aimed);
    bool aimAtOpenable(Object aimed);

    /// Shows the button; true for as long as a press is pending.
    bool offer();
    /// Shows the button; true once for each press.
    bool offerOnce();
    /// Hides the button and drops the press.
    void consume();
    void playOnce(Sound sound);

    void rattleDoor(Object door);
    void unlockBoot(Object lid);
    void openGarage(Object handle);
    void openMicrowave(Object door);
    void rattleCage(Object door);
    void touchFan(Object);
    void climbWindow(Object);
    void dropGuillotine(Object lever);
    void pressSecretButton(Object button);
    void heatSauna(Object lever);
    void coolSauna(Object lever);
    void lowerSaunaBar(Object bar);
    void raiseSaunaBar(Object bar);
    void pullOffCarDoor(Object door);
    void openGloveBox(Object lid);
    void pullPictureLever(Object lever);

    Sequence bastuBommenNere();  ///< The sauna bar comes to rest, down.
    Sequence bastuBommenUppe();  ///< And up.
};

/// The Open button.
class pressOpenDoor : public TouchBeginButton {
public:
    Wire<openDoors> doorScriptHolder;

private:
    void onPress() override {
        doorScriptHolder->openTheDoor = true;
        doorScriptHolder->playSound = false;
    }
};

}  // namespace game
