#pragma once

#include "game/common/game.h"

namespace engine {
class Particles;
}

namespace game {

/// Ombrelise's visit: she fades in and out twice and is gone.
class ombreliseAppear : public Behaviour {
public:
    bool OmbreliseAppear = false;
    bool fadeUpDown = false;  ///< True while she fades out.
    float fadeSpeed = 0;      ///< In hundredths of full opacity a second.
    Wire<Renderer> ombreliseTexture, ombreliseHairTexture;
    Wire<Particles> particleSys;

    void onStart() override { run(visit()); }
    void onFrame() override;

private:
    Sequence visit();
};

/// She is not there when the player comes close.
class deactivateOmbrelise : public Behaviour {
public:
    Wire<> ombrelise;

    void onTriggerEnter(const Contact& other) override;
};

/// Slows her "Attack" clip to a drift.
class animationSpeed : public Behaviour {
public:
    Wire<Animator> ombrelise;

    void onStart() override;
};

}  // namespace game
