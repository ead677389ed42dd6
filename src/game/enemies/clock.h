#pragma once

#include "game/common/game.h"

namespace game {

/// The clock ("klocka"), which strikes on request.
class klockaRinger : public Behaviour {
public:
    bool startKlock = false;
    Sound klockljud;  ///< The chime.

    void onFrame() override;
};

/// The floor before the clock: stepping on it makes the clock strike, and she hears it.
class klockaTrigger : public Behaviour {
public:
    Wire<class EnemyAIMorvid> Morvid;
    Template spawnObject;           ///< The noise marker.
    Wire<klockaRinger> ljudHolder;  ///< The clock.

    void onTriggerEnter(const Contact& other) override;
};

}  // namespace game
