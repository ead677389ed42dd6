#pragma once

#include "game/player/player_volume.h"

namespace game {

/// The floor on which the player last passed a marker.
class checkMapFloor : public Behaviour {
public:
    bool playerFloor1 = false, playerFloor2 = false, playerFloor3 = false;
    bool haveFirstLapp = false, havesecondLapp = false, havethirdLapp = false;  ///< Lapp: a slip of paper.
};

template <int Floor>
class FloorMarker : public PlayerVolume {
public:
    Wire<checkMapFloor> gameController;

protected:
    void onPlayer(bool inside) override {
        if (!inside) return;
        gameController->playerFloor1 = Floor == 1;
        gameController->playerFloor2 = Floor == 2;
        gameController->playerFloor3 = Floor == 3;
    }
};

class floor1Trigger : public FloorMarker<1> {};
class floor2Trigger : public FloorMarker<2> {};
class floor3Trigger : public FloorMarker<3> {};

}  // namespace game
