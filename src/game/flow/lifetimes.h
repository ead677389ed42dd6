#pragma once

#include "game/common/game.h"

/// Objects that go early, and objects that stay past their scene.
namespace game {

/// Counts from its object's first frame; switching the object off calls the destruction off.
class TimedDestroyer : public Behaviour {
protected:
    Sequence destroyAfter(float delay, Object victim) {
        co_await seconds(delay);
        victim.destroy();
    }
};

class destroyInSeconds : public TimedDestroyer {
public:
    void onStart() override { run(destroyAfter(1.3f, object())); }
};

class DestroyText : public TimedDestroyer {
public:
    void onStart() override { run(destroyAfter(3, object())); }
};

class destroyObjects : public TimedDestroyer {
public:
    Wire<> object;
    float timer = 0;

    void onStart() override { run(destroyAfter(timer, object)); }
};

/// Removes a noise marker after five seconds, on or off.
class destroyTempNav : public Behaviour {
public:
    void onStart() override { object().destroy(5); }
};

class DestroyInMainScene : public Behaviour {};

/// Keeps its object across scene loads.
class SceneSurvivor : public Behaviour {
protected:
    void onCreate() override { object().keepAcrossScenes(); }
};

class BetweenScenesValues : public SceneSurvivor {
public:
    static inline bool difficultyEasy = false, difficultyMedium = false, difficultyHard = false;
};

class gameOverScenes : public SceneSurvivor {
public:
    float GameOverScenes = 0;
};

}  // namespace game
