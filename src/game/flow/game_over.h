#pragma once

#include "game/common/game.h"

namespace game {

/// The sound of the cellar game over. Switching its object on also lifts the fog.
class endSound : public Behaviour {
public:
    Sound playerEnd;

    void startEndSound();
    void onStart() override;
};

/// The three game overs. Each starts on a black screen and ends in the menu.
class playerDead : public Behaviour {
public:
    bool endSceneRunning = false;  ///< The cellar scene has begun: she can no longer be knocked out.

    Wire<ScreenPicture> blackScreen, gameOverTexture;
    Wire<> blackScreenTexture, gameOverText, bloodscreenEnd;
    float fadeBlackSpeed = 1;  ///< Of the black screen and of the text.
    Wire<> gameController, player, playerInBed, morvid, cellarDoor, musicHolder;

    // In the cellar.
    Wire<> cam1, cam2;
    Wire<> MorvidEndPos, morvidOverPlayer;
    Wire<Animator> morvidOverPlayerAnim;
    Wire<endSound> soundHolder;

    // Under the guillotine.
    Wire<> endScene2, BGnoiceHolder, giljoSoundHolder;
    Wire<Animator> giljoAnimHolder, morvidAnimHolder;

    /// Struck down in the cellar, and laid out with Morvid standing over the player.
    Sequence startEndScene();
    /// Under the guillotine.
    Sequence startEndScene2();
    /// The words alone, for practice.
    Sequence gameOverNoMorvid();

private:
    void clearTheStage();
    Sequence blink();
    Sequence blackOut();
    Sequence showGameOverText();
    void leaveForMenu();
    Sequence Fade(float startLevel, float endLevel);
    Sequence FadeGO(float startLevel, float endLevel);
};

}  // namespace game
