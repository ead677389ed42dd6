#pragma once

#include "game/common/game.h"

namespace game {

/// The head-bob clip that goes with a pair of day flags.
std::string_view headBobClip(bool day2, bool day3);

/// The player's step sounds and head-bob.
class Footsteps : public Behaviour {
public:
    std::vector<Sound> footstepConcrete;
    std::vector<Sound> footstepGrus;  ///< On gravel.
    bool isWalking = true;
    bool walkGrus = false;  ///< The player is on gravel.
    bool day2 = false, day3 = false;
    Wire<Animator> headBob;

    /// One step's sound. The head-bob clips call this.
    void step();
    /// Keeps the head bobbing, as long as the player really moves.
    void walk();
    void stopwalk();
};

/// Steps by the clock, for a walker without a head-bob.
class FootstepScript : public Behaviour {
public:
    std::vector<Sound> footstepConcrete;

    void walk() { standing_ = false; }
    void stopwalk() { standing_ = true; }

    void onFrame() override {
        if (!standing_ && readyToStep_) run(step());
    }

private:
    Sequence step();

    bool standing_ = true, readyToStep_ = true;
};

}  // namespace game
