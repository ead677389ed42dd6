#pragma once

#include "game/common/game.h"

namespace game {

/// Her footfalls. The "Walk" clip calls `step`.
class MorvidFootstep : public Behaviour {
public:
    std::vector<Sound> footstepMorvid;
    std::vector<Sound> footstepGrusMorvid;  ///< On gravel.
    bool walkGrus = false;                  ///< She is on gravel.

    void step();
};

/// Her voice.
class MorvidSounds : public Behaviour {
public:
    std::vector<Sound> Glaugh;  ///< What she mutters when a search has come to nothing.
    Sound skratt;               ///< Her laugh.

    void startMorvidSound();
    /// She laughs.
    void morvidSkrattar();
};

}  // namespace game
