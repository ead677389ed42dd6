// Sitting in the car, starting it and filling its tank.
#include "art/car/car.h"
#include "art/screen/icons.h"
#include "art/sounds/sounds.h"
#include "engine/render/camera.h"
#include "game/enemies/senses.h"
#include "game/house/car_engine.h"
#include "game/house/car_fuel.h"
#include "game/house/car_seat.h"
#include "game/player/hiding_volumes.h"
#include "scenes/house/car/builders.h"
#include "scenes/house/player/builders.h"

namespace scenes::car {

namespace {

Clip jolt(std::string name, float way) {
    return Clip(std::move(name))
        .move("", {{0, Vec3(0)}, {0.1f, {0, -0.08f, 0.28f * way}}, {0.35f, {0, 0, -0.07f * way}}, {0.7f, Vec3(0)}})
        .turn("", {{0, Vec3(0)}, {0.12f, {14 * way, 0, 3}}, {0.35f, {-4 * way, 0, -2}}, {0.7f, Vec3(0)}});
}

// Nests the view as seatView, head, seatCamera, neck, eye. The jolt clips move the head, while the
// look control works on the camera and neck beneath it, so a jolt shakes the view without
// overwriting where the player looks.
void buildSeat(House& house, Object head) {
    const Car& car = house.car;
    car.seatView.placeIn(car.body, at(art::car::driversEye)).switchOff();
    head.placeIn(car.seatView).add<Animator>().addClip(jolt("HeadForward", 1)).addClip(jolt("HeadBackward", -1));
    Object neck = car.seatCamera.placeIn(head).addChild("Neck");
    neck.addChild("Eye", at(Vec3(0), Vec3(10, 0, 0))).add<Camera>().fieldOfView = 66;
    addLookControl(house, car.seatCamera, car.seatCamera, neck);

    // At x -2.4 and z -0.4 this lies inside the door volume (x -2.6 to -1.4, z -0.8 to 1), so
    // whoever gets out stands where the car button is worked.
    car.exitPlace.placeIn(car.body, at(Vec3(-2.4f, 0, -0.4f) + toPlayerCenter));
    volume(car.body, "CarDoorVolume", {-2, 1.2f, 0.1f}, {1.2f, 2, 1.8f}).add<game::bedTrigger>().button =
        house.hud.carButton;
    // The volume below is centred on this spot and reaches 2 to either side of it and 3 fore and
    // aft.
    car.morvidPlace.placeIn(car.body, at({-3, 0, 1}));
    // She stops short of her place, on whichever side she comes from.
    volume(car.body, "BesideCar", {-3, 1.5f, 1}, {4, 3, 6}).add<game::morvidStandCarTrigger>().morvid =
        house.cast.morvid;
}

void wireSeatButton(House& house) {
    const Hud& hud = house.hud;
    auto& button = hud.carButton.add<game::insideCarButton>();
    wireHideButton(house, button, house.car.seatCamera, house.car.exitPlace);
    button.inCoffin = house.car.seatView;
    button.startButton = hud.startCarButton;
    button.reverseButton = hud.reverseButton;
    button.forwardButton = hud.forwardButton;
    button.objectsHolder = house.player.hand;
    button.gameController = house.gameController;
    button.engineOffSound = house.car.engineOffSound;
    button.engineOnSound = house.car.engineOnSound;
    button.engineStartSound = house.car.engineStartSound;
    button.hideTexture = art::icon(art::Icon::enterCar);
    button.UnhideTexture = art::icon(art::Icon::leaveCar);
}

// Gives the game controller one checkTheCar record and points the start button at it, so both work
// on the same state.
void wireEngine(House& house) {
    const Hud& hud = house.hud;
    const Car& car = house.car;
    const Pose engine = at(art::car::blockTop + Vec3(0, 0.7f, 0));
    auto& record = house.gameController.add<game::checkTheCar>();
    record.morvid = house.cast.morvid;
    record.startButton = hud.startCarButton;
    record.forwardButton = hud.forwardButton;
    record.reverseButton = hud.reverseButton;
    record.engineStartSound = soundWhileOn(car.engineStartSound.placeIn(car.body, engine), art::sounds::engineStarts());
    record.engineOnSound = soundWhileOn(car.engineOnSound.placeIn(car.body, engine), art::sounds::engineIdles(), true);
    soundWhileOn(car.engineOffSound.placeIn(car.body, engine), art::sounds::engineStops());
    record.canNotStartCarText = hud.hint("It won't start. The car isn't ready yet.");
    record.needCarKeyText = hud.hint("I need the car key.");
    hud.startCarButton.add<game::startTheCar>().gameController = record;

    const Bounds garage = plan::garage.inside();
    // Has no parent, so it stays over the garage floor while the car drives away; it covers the
    // whole inside of the garage.
    auto& onFoot = volume({}, "GarageFloor", garage.center(), garage.size()).add<game::inactivateButtons>();
    onFoot.forwardButton = hud.forwardButton;
    onFoot.backButton = hud.reverseButton;
    onFoot.startButton = hud.startCarButton;
}

// The ray, the fuel button and the cap meet in one fillingFuel component, and the button gets a
// reference back to it. The cap's tanklockOpen and tanklockClose clips come from buildBody, which
// has to run before.
void wireFuel(House& house, Object cap) {
    auto& fuel = house.mechanisms.doorRayHolder.add<game::fillingFuel>();
    fuel.doorRay = house.player.ray;
    fuel.pickUpHolder = house.player.body;
    fuel.pickUpButton = house.hud.useButton;
    fuel.fillFuelButton = house.hud.fuelButton;
    fuel.fillFuelMeter = house.hud.fuelMeter;
    fuel.fillFuealBar = house.hud.fuelBar;
    fuel.tanklockAnim = cap;
    fuel.fillingGasSoundHolder =
        soundWhileOn(house.mechanisms.doorRayHolder.addChild("Pouring"), art::sounds::fuelPours(), true);
    fuel.gameController = house.gameController;
    house.hud.fuelButton.add<game::pressFueltankButton>().brunnsVevScriptHolder = fuel;
}

}  // namespace

void buildControls(House& house, const Pieces& pieces) {
    buildSeat(house, pieces.head);
    wireSeatButton(house);
    wireEngine(house);
    wireFuel(house, pieces.fillerCap);
}

}  // namespace scenes::car
