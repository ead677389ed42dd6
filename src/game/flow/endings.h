#pragma once

#include "game/common/game.h"

namespace game {

class FetchAds;

/// Plays one of the two endings that follow the escape through the front door.
class startEndScene : public Behaviour {
public:
    bool fog = false;            ///< The fog is closing in.
    bool ombreliseFade = false;  ///< Ombrelise is fading away.

    float fadeBlackSpeed = 1;
    Wire<ScreenPicture> blackScreen;
    Wire<> theEndText1, theEndText2;  ///< The second is for practice.
    Wire<> morvid3Home;               ///< Morvid coming home to an empty house, in practice.

    // The plain ending.
    Wire<> cam1, morvid1, soundEffects;
    Wire<Animator> morvid1Anim, morvidAnim;

    // The teddy ending.
    Wire<> cam2, morvid2, morvid2Gone, teddy, MorvidGoneTeddy;
    Wire<Renderer> ombreliseTexture;
    float fadeSpeed = 1;  ///< Of Ombrelise.

    void readyToMainMenu();

    void onStart() override;
    void onFrame() override;

private:
    Sequence startTheEnd1();
    Sequence startTheEnd2();
    Sequence fadeIn();
    Sequence fadeOutAndLeave();
    Sequence Fade(float startLevel, float endLevel);
};

/// The ending after the escape by car. It runs as soon as its object is switched on.
class theEndCarEscape : public Behaviour {
public:
    Wire<FetchAds> GameController;
    Wire<> theEndText;
    Wire<ScreenPicture> theEndTexture;
    float fadeTextSpeed = 1;
    float time = 0;   ///< Seconds before the text,
    float time2 = 0;  ///< and from then to the menu.

    void onStart() override { run(ending()); }

private:
    Sequence ending();
    Sequence FadeText(float startLevel, float endLevel);
};

/// Plays the closing camera move at half speed.
class animationSpeed1 : public Behaviour {
public:
    Wire<Animator> CameraAnim;

    void onStart() override;
};

/// Starts its object's music when a clip tells it to.
class playEndMusic : public Behaviour {
public:
    void play();
};

}  // namespace game
