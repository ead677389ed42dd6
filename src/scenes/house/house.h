#pragma once

#include "scenes/house/parts/car.h"
#include "scenes/house/parts/cast.h"
#include "scenes/house/parts/flow.h"
#include "scenes/house/parts/hud.h"
#include "scenes/house/parts/items.h"
#include "scenes/house/parts/level.h"
#include "scenes/house/parts/mechanisms.h"
#include "scenes/house/parts/player.h"
#include "scenes/house/parts/soundscape.h"

namespace scenes {

/// Every object of the house scene that more than one area refers to. They all exist, blank, before any area is built,
/// so a wire can be laid to any of them in any order; the area that owns one places it and gives it its components.
struct House {
    /// Carries the day cycle and everything else that there is one of.
    Object gameController = Object::create("GameController");

    Level level;
    Hud hud;
    PlayerRig player;
    Flow flow;
    Items items;
    Cast cast;
    Mechanisms mechanisms;
    Car car;
    Soundscape sound;
};

/// Builds "Scene".
void buildHouse();

}  // namespace scenes
