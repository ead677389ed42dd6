#pragma once

#include "game/common/game.h"

namespace game {

/// The mannequin, which turns to watch a player who comes near.
class manikinMove : public Behaviour {
public:
    bool startStopMoving = false;
    bool soundPlayed = false;
    int damping = 0;  ///< How fast it turns.
    Object player;
    Ref<class soundEffects> soundHolder;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& other) override;

private:
    Sequence watch();
};

/// A picture of a head that looks right and left, ten seconds each.
class movHead : public Behaviour {
public:
    Wire<ScreenPicture> head;
    Texture headR, headL;
    bool headMove = false;  ///< Request for another round.

    void onStart() override;
    void onFrame() override {
        if (std::exchange(headMove, false)) run(lookAround());
    }

private:
    Sequence lookAround();
};

/// A face that flashes once, for a tenth of a second.
class MomHead : public Behaviour {
public:
    Wire<> momFaceScare;
    bool faceReady = false;
    bool faceNot = false;  ///< It has been shown.

    void onFrame() override {
        if (!faceNot && std::exchange(faceReady, false)) run(flash());
    }

private:
    Sequence flash();
};

/// Shows a head after five seconds.
class startMomHead : public Behaviour {
public:
    Wire<> head;

    void onStart() override { run(show()); }

private:
    Sequence show();
};

/// Removes a flying head after one second.
class selfDestructMomFly : public Behaviour {
public:
    Wire<> head;

    void onStart() override { run(remove()); }

private:
    Sequence remove();
};

/// Startles the bats, which wakes the farmhand, and arms the next volume.
class batsTrigger : public Behaviour {
public:
    Wire<class AIfollow> NOS;  ///< The farmhand.
    Wire<> bats;
    Wire<> nextTrigger;

    void onTriggerEnter(const Contact& other) override;
};

/// Startles the bats, once, when it meets something tagged "floor".
class TriggerBats : public Behaviour {
public:
    Wire<> bats;
    Wire<> triggerHolder;

    void onTriggerEnter(const Contact& other) override;
};

/// Puts the bats away two seconds after each time they are startled.
class destroyBats : public Behaviour {
public:
    Wire<> bats;
    float timer = 0;

    void onStart() override { timer = flightSeconds; }
    void onFrame() override;

private:
    static constexpr float flightSeconds = 2;
};

}  // namespace game
