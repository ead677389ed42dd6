#pragma once

#include "game/common/game.h"

namespace game {

class backgroundSound;
class coffinButton;
class coffinButtonBackyard;
class EnemyAIMorvid;
class fadeUpDownTeddyMusic;
class furnitureControlls;
class HideButton;
class insideCarButton;
class openDoors;
class pickUp;
class spiderControll;
class startNewDay;
class UnderBedEyes;

/// What both ends of a day do behind the black screen: everyone goes back to the start and the next day begins.
class DayEnding : public Behaviour {
public:
    Wire<ScreenPicture> blackScreen;
    Wire<> blackScreenTexture;
    Wire<startNewDay> daysCountHolder;  ///< Also carries resetDay.
    Wire<furnitureControlls> furnitureHolder;
    Wire<Animator> playerBedAnim;
    Wire<> playerInBedCam;
    Wire<EnemyAIMorvid> Morvid;
    Wire<> Player, playerCam;
    Wire<> PlayerStartPos, MorvidStartPos;
    Wire<openDoors> DoorHolder;
    Wire<pickUp> PickUpHolder;
    Wire<> joystick, crouchButton, optionButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder;
    Wire<ScreenPicture> joystickTexture, joystickRingTexture;
    Wire<> mittPrick;  ///< The dot at the centre of the view.
    std::array<Wire<HideButton>, 3> bedButtons;
    Wire<> bloodScreen;
    Wire<ScreenPicture> bloodScreenTexture;
    Wire<backgroundSound> soundHolder2;
    Wire<fadeUpDownTeddyMusic> teddyMusicHolder;
    Wire<> bastuSteamHolder;          ///< The sauna's steam.
    Object playerStop;                ///< The player's camera,
    Ref<Behaviour> playerStopscript;  ///< and its look control.
    std::vector<Object> beartraps;

    /// Removes the traps that have sprung on the player.
    void beartrapDestroy();

protected:
    /// Finds the look control and forgets its pitch.
    void levelView();
    void setPlayerTaken(bool taken);
    void sendEveryoneHome();
    void putControlsAway(float joystickLevel);
    void callOffTheHunt();
    void beginNextDay();
};

/// The end of a day on which the player was caught in the open, or died.
class endDay : public DayEnding {
public:
    bool enDayStart = false;  ///< One is running; any other ends at once.
    float fadeBlackSpeed = 1;
    Wire<> playerHead;
    Wire<> swipe;  ///< The look pad.
    Wire<coffinButton> coffinButton1;
    Wire<coffinButtonBackyard> coffinButton2;
    Wire<insideCarButton> carButton;
    Wire<ScreenPicture> trapButtonGUI;
    Wire<> trapButton, trapBar;
    Wire<> brunnsvevButton;                ///< The button of the well's crank.
    Wire<backgroundSound> Sound1, Sound3;  ///< Ambiences that fade out,
    Wire<backgroundSound> Sound2;          ///< and the bedroom's, which fades in.
    Wire<> cameraSee, prisonDoorTrigger, prisonDoor;
    Wire<> prisonGaller, prisonGallerColliders;  ///< The cell's grating, and the colliders of its parts.
    Wire<spiderControll> Spider;

    Sequence EndDay();

private:
    Sequence Fade(float startLevel, float endLevel);
    void restorePlayer();
    void resetButtons();
    void resetCell();
};

/// The end of a day on which she found the player under a bed.
class playerCaughtUnderBed : public DayEnding {
public:
    float fadeBlackSpeed2 = 1;
    Wire<> allBedButtons, dropButton;
    std::array<Wire<>, 3> bedCamHolders;  ///< The views from under the beds.
    std::array<Wire<UnderBedEyes>, 3> bedCams;

    Sequence EndDayUnderBed();

private:
    Sequence Fade2(float startLevel, float endLevel);
    void releaseBeds();
};

}  // namespace game
