#pragma once

#include "game/common/game.h"

namespace game {

class backgroundSound;
class EnemyAIMorvid;
class EnemyEye;
class Footsteps;
class FPSControllerNEW;
class MorvidGoneText;
class playerDead;
class saveSensitivityData;

/// Plays the sound that comes with each day's text.
class SoundEffectsPlayerInBed : public Behaviour {
public:
    Sound startText;

    void startTextSound();
};

/// The day cycle: sets the house up for a new game, counts the days and plays each morning.
class startNewDay : public Behaviour {
public:
    float daysCounter = 0;
    std::array<bool, 4> tavelbit{};      ///< Which pieces of the picture are in its frame.
    bool allaTavelbitarOnPlace = false;  ///< All of them are, and the player has been told.
    bool ombreliseAppeard = false;       ///< The teddy has reached its place in the wall.
    bool ombreliseMomAppeard = false;    ///< The book has been placed and the secret wall is open.
    float RandomNR = 0;                  ///< The layout that was drawn, if none was stored.
    float RandomNRTavelbitar = 0;        ///< The spot that was drawn for the loose picture piece.

    // The screen.
    float fadeBlackSpeed = 1, fadeTextSpeed = 1;
    Wire<ScreenPicture> blackScreen;
    Wire<> blackScreenTexture;
    std::array<Wire<ScreenPicture>, 6> days;  ///< The texts of days 1 to 6,
    std::array<Wire<>, 6> dayTexts;           ///< and their objects.
    Wire<ScreenPicture> day5LastDay;          ///< Shown in place of day 5's text when no sixth day will come.
    Wire<> day5LastDayText;
    Wire<> allTexts;
    Wire<> bloodscreen, haveToLeaveText;
    Wire<> MorvidMessage;  ///< Shown in practice only.
    Wire<MorvidGoneText> playerGetExtraDay;
    Wire<> joystick, crouchButton, optionButton, allBedButtons;
    Wire<ScreenPicture> joystickTexture, joystickRingTexture;
    Wire<> mittPrick;  ///< The dot at the centre of the view.

    // The player.
    Wire<Animator> animationHolder;  ///< Plays the wake-ups.
    Wire<> playerInBed, bloodOnBed;
    Wire<FPSControllerNEW> Player;
    Wire<Footsteps> playerCam;
    Wire<Camera> clipPlaneHolder;
    Wire<saveSensitivityData> savedValue;

    // Morvid.
    Wire<EnemyAIMorvid> Morvid;
    Wire<EnemyEye> MorvidEye;
    Wire<Renderer> MorvidEyeColor;
    Wire<playerDead> gameController;

    // Sound.
    Wire<SoundEffectsPlayerInBed> soundHolder;
    Wire<backgroundSound> soundHolder2;
    Wire<> musicHolder;
    Wire<> kliverUrBedLjud;  ///< The sound of climbing out of bed.

    // The house.
    Wire<> doorRoom1, doorRoom2;                 ///< Found locked on days 2 and 3.
    Wire<> KnarrandeGolv, KnarrandeGolvExtreme;  ///< The two sets of creaking boards.
    std::array<std::vector<Object>, 5> OP;       ///< The objects of each item layout.
    Wire<> tavla;                                ///< The picture frame.
    std::array<Wire<>, 3> tavelBitPlaces;        ///< Where the loose picture piece may lie.
    Template Teddy;
    Wire<> TeddyPos;
    Wire<Animator> bokhyllaClose;  ///< The bookshelf.

    /// Counts the day up, then plays its morning or starts the game over. Expects the screen to be black.
    Sequence newDay();

    void onStart() override { run(firstDay()); }
    void onFrame() override;

private:
    Sequence firstDay();
    void setUpDifficulty();
    void chooseLayout();
    bool pictureIsWhole() const;

    Sequence morning(int day);
    Sequence fadeDayText(int day, bool isLastDay, float startLevel, float endLevel);
    Sequence putTeddyBack();
    void lockTodaysDoor(int day);
    void setGait(int day);
    void handOver();
    void calmMorvid();
    void startGameOver();

    Sequence FadeText(int day, float startLevel, float endLevel);
    Sequence FadeText5LD(float startLevel, float endLevel);
    Sequence Fade(float startLevel, float endLevel);
    Sequence FadeJoy(float startLevel, float endLevel);
};

}  // namespace game
