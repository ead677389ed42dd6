#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

struct House;

/// The car and its garage.
struct Car {
    /// Moved by the drive clips. It stands on the floor, in the middle between the wheels, and faces along its z axis.
    Object body = Object::create("Car");

    Object seatView = Object::create("CarSeatView");  ///< On while the player sits in the car.
    Object seatCamera = Object::create("CarCamera");  ///< Within the seat view.
    /// Beside the driver's door, at the height of the player's middle: for getting out, and for being pulled out.
    Object exitPlace = Object::create("CarExitPlace");
    /// On the floor by the driver's door, inside her `morvidStandCarTrigger` volume: where she goes to get the player.
    Object morvidPlace = Object::create("CarMorvidPlace");
    Object hitVolumes = Object::create("CarHitTriggers");  ///< Carries `carHitMorvid`; on while the car moves.

    // Parts that show once they are fitted, and the target that the spark plug replaces.
    Object cylinderHead = Object::create("CylinderHeadInPlace");
    Object battery = Object::create("CarBatteryInPlace");
    Object sparkPlug = Object::create("SparkPlugInPlace");
    Object sparkPlugCable = Object::create("SparkPlugCable");

    // Places where an item can lie. They move with the car.
    Object inBoot = Object::create("InBoot");          ///< 1.7 wide, 1.2 deep, 0.5 high.
    Object inGloveBox = Object::create("InGloveBox");  ///< For something small: 0.7 wide, 0.35 deep.

    // They sound while they are switched on.
    Object engineStartSound = Object::create("EngineStartSound");
    Object engineOnSound = Object::create("EngineOnSound");
    Object engineOffSound = Object::create("EngineOffSound");

    Object garageDoor = Object::create("GarageDoor");
    Object frontSensor = Object::create("CarFrontSensor");  ///< Carries `carFrontSensor`.
};

/// Builds the car, the garage door and the wall behind it, and wires the car's buttons.
void buildCar(House& house);

}  // namespace scenes
