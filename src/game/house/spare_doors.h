#pragma once

#include <string_view>

#include "game/common/game.h"

/// Doors and locks that the house has no use for at present.
namespace game {

/// A double door that can be smashed. Its two leaves share one state.
class OpenCloseDoorV : public Behaviour {
public:
    bool doorOpen = false;
    float doorHealth = 0;
    bool doorDead = false;
    Wire<> doorStop;
    Sound doorDeadLjud;  ///< The splintering.

    void onStart() override { doorHealth = 100; }
    void onFrame() override;

private:
    void smash();
    Sequence swing(std::string_view tagAtRest);
};

class lockerdoorscript : public Behaviour {
public:
    bool doorOpen = false;

    void onFrame() override;
};

class OpenMetalBox : public Behaviour {};

class PlayHouseLock : public Behaviour {
public:
    bool kugg1OK = false, kugg2OK = false;  ///< The cogwheels are fitted. `pickUp` keeps the flags that count.
};

}  // namespace game
