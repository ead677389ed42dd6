#pragma once

#include <vector>

#include "engine/render/material.h"
#include "game/common/game.h"

namespace game {

class morvidRestart;

/// Lets a ragdoll lie for a while, fades it out, and starts the timer that brings Morvid back.
class FadingRagdoll : public Behaviour {
public:
    Ref<morvidRestart> gameController;
    bool ragdollFade = true;  ///< It is fading. A template that is to lie still first stores false.
    Shading shader2{};        ///< The see-through shader that it fades with.
    Wire<Renderer> rend;
    Wire<Renderer> ragdollTexture, Hair;               ///< These fade,
    Wire<> leg1Texture, leg2Texture, Eyes, Tand, Bat;  ///< and these vanish at once. Tand: teeth.
    float fadeStartTime = 0;                           ///< Seconds that it lies, except on extreme.
    float timerCount = 5;                              ///< Seconds of the fade left.

    void onStart() override { run(lieStill()); }
    void onFrame() override;

private:
    virtual void startRespawnTimer() = 0;
    Sequence lieStill();
};

/// After a dart, the car or the sauna.
class RagdollFade : public FadingRagdoll {
    void startRespawnTimer() override;
};

/// After a shot or an explosion.
class RagdollShotFade : public FadingRagdoll {
    void startRespawnTimer() override;
};

/// A body pinched between the car and a wall trembles for ever, though it goes nowhere: once no part of it has moved
/// a hand's breadth for a second, every part is laid still where it lies.
class RagdollRest : public Behaviour {
public:
    static constexpr float stillFor = 1, within = 0.1f;

    void onPhysicsStep() override;

private:
    std::vector<Vec3> partsWereAt_;
    float stillSeconds_ = 0;
    bool laidStill_ = false;
};

/// Turns into a ragdoll after five seconds.
class spawnRagdoll : public Behaviour {
public:
    Template morvidRagdoll;

    void onStart() override { run(spawn()); }

private:
    Sequence spawn();
};

/// The thud of a body on the floor.
class ragdollFallSound : public Behaviour {
public:
    Sound ObjectLjud;  ///< The thud.

    void onTriggerEnter(const Contact& other) override;
};

}  // namespace game
