#pragma once

#include "scenes/house/house.h"
#include "scenes/house/mechanisms/kit.h"

namespace game {
class carFrontSensor;
}

/// The steps of `buildCar`.
namespace scenes::car {

using namespace mechanisms;

/// What only those steps share.
struct Pieces {
    Object bonnet = Object::create("Bonnet");
    Object bootLid = Object::create("BootLid");
    Object fillerCap = Object::create("FillerCap");
    Object head = Object::create("DriversHead");
};

void buildBody(House& house, const Pieces& pieces);
void buildControls(House& house, const Pieces& pieces);
/// The drive clips, the sensors at their ends, and the buttons that play them.
void buildDrives(House& house, const Pieces& pieces);
void buildGarageDoor(House& house);
void buildBrickWall(game::carFrontSensor& sensor);

}  // namespace scenes::car
