#pragma once

#include "game/common/game.h"

// A scene may be left while paused or slowed down. The first three put time and sound back to normal.
namespace game {

class backToMenu : public Behaviour {
public:
    void onStart() override;
};

class LoadVideos : public Behaviour {
public:
    void onStart() override;
};

/// Acts whenever the first scene, the menu, has been loaded.
class PlayVideoAds : public Behaviour {
public:
    void onSceneLoaded(int buildIndex) override;
};

/// Only holds references.
class BackToMenu : public Behaviour {
public:
    Object savedValue, soundHolder, gameController;
    bool buttonClicked = false;
};

/// An opening in slow motion, which ends in a cut from one camera to another.
class StartTrailer : public Behaviour {
public:
    Wire<> Cam1, Cam2;

    void onStart() override { run(intro()); }

private:
    Sequence intro();
};

/// Fades the materials of its object and of everything below it, in steps.
class FadeInFadeOut : public Behaviour {
public:
    std::vector<Ref<Renderer>> childMaterials;  ///< Each material is reached through its renderer.
    float currentAlpha = 1;
    int fading = 1;  ///< 1: in, -1: out.
    float timeStep = 0.05f;
    float blendTime = 4;
    float blend = 0;  ///< Seconds of the present fade done.
    std::string colorName = "_TintColor";

    void onStart() override;
    void FadeIn() { begin(1); }
    void FadeOut() { begin(-1); }

private:
    void begin(int direction);
    Sequence repeat(int fade);
    void step();

    int fadesBegun_ = 0;
};

}  // namespace game
