/*
 * Makes the car's moves along the garage and what they set off. Each drive takes the body from one
 * resting place to the end it strikes, where a sensor that stands still in the garage meets the
 * car, and then lets it bounce back to the next resting place. The two buttons are wired to the
 * car's animator and the sensors to the crash; they share sound cues, so the sensors are built
 * first. The walkers' keep-out areas are swapped as the car leaves and strikes.
 */
#include "art/car/car.h"
#include "art/sounds/sounds.h"
#include "game/enemies/knockouts.h"
#include "game/house/car_driving.h"
#include "game/house/car_sensors.h"
#include "game/house/car_wreckage.h"
#include "scenes/house/car/builders.h"
#include "scenes/staging.h"

namespace scenes::car {

namespace {

using art::car::halfLength;

// Along z from the parking place: where the car strikes each end of the garage, and how far it bounces back. Off the
// shut garage door it comes back far enough for her, felled between the two, to drop to the floor and lie still.
constexpr float backStrike = plan::garage.southZ() + halfLength - plan::car.position.z;
constexpr float frontStrike = plan::garageDoor.position.z - halfLength - plan::car.position.z;
constexpr float backRest = backStrike + 0.15f, frontRest = frontStrike - 1.4f;
constexpr float sensorDepth = 0.12f;

/// From a standstill, faster and faster.
std::vector<Key> runUp(float from, float to, float seconds) {
    // Eleven keys along a square curve, joined by straight lines in the clips: at half the time
    // the car has gone a quarter of the way.
    std::vector<Key> keys;
    for (int step = 0; step <= 10; ++step) {
        const float share = float(step) / 10;
        keys.push_back({seconds * share, {0, 0, from + (to - from) * share * share}});
    }
    return keys;
}

Clip drive(std::string name, float from, float strike, float rest, float seconds) {
    std::vector<Key> keys = runUp(from, strike, seconds);
    // It stays a moment in the sensor, so that the slowest frame still finds it there.
    keys.insert(keys.end(), {{seconds + 0.12f, {0, 0, strike}},
                             {seconds + 0.25f, {0, 0, blend(strike, rest, 0.7f)}},
                             {seconds + 0.45f, {0, 0, rest}}});
    return Clip(std::move(name)).move("", keys, Easing::linear);
}

// Starts from the back resting place, so it fits only after a reverse. It reaches the strike point
// at 2 seconds and drives on instead of bouncing: 4.5 past it at 2.6, 33 at 6 and 125 at 16, while
// the body rocks until 3.6.
Clip escape() {
    constexpr float toWall = 2;
    std::vector<Key> keys = runUp(backRest, frontStrike, toWall);
    keys.insert(keys.end(), {{toWall + 0.6f, {0, 0, frontStrike + 4.5f}},
                             {toWall + 4, {0, 0, frontStrike + 33}},
                             {toWall + 14, {0, 0, frontStrike + 125}}});
    return Clip("CarEscape")
        .move("", keys, Easing::linear)
        .turn("", {{toWall, Vec3(0)},
                   {toWall + 0.3f, {-3, 1.5f, 2}},
                   {toWall + 0.8f, {1.5f, -2, -1.5f}},
                   {toWall + 1.6f, Vec3(0)}});
}

/// Walkers go round the car wherever it stands, and may be run over in between.
void addDriveClips(Object body) {
    const auto footprint = [](float z) { return keepOut(plan::car, {0, 1.5f, z}, {3, 3, 2 * halfLength - 0.3f}); };
    // One keep-out area for each of the three resting places, with only the parked one on at
    // first. The leaves event switches off all three, so it needn't know where the car stood.
    const std::array<Object, 3> stands{footprint(0), footprint(backRest).switchOff(), footprint(frontRest).switchOff()};
    body.add<Animator>().addClip(escape()).bind("leaves", [=] {
        for (Object stand : stands) stand.switchOff();
    });
    const auto add = [&](Clip clip, Object stand) {
        // Takes the bounce off the length again: CarReverse, 2.55 long, gives 2.1, so the new area
        // comes on at the strike.
        const float arrival = clip.length - 0.45f;
        addClipThen(body, clip.event(0, "leaves"), arrival, [=] { stand.switchOn(); });
    };
    // Each clip has to start where the car was left, or it would jump: first back from the parking
    // place, then forward from the back rest, and back again from the front rest.
    add(drive("CarReverse", 0, backStrike, backRest, 2.1f), stands[1]);
    add(drive("CarReverse2", frontRest, backStrike, backRest, 2.4f), stands[1]);
    add(drive("CarForward", backRest, frontStrike, frontRest, 2), stands[2]);
}

/// A volume that the car's end just enters as it strikes.
Object sensor(Object object, float strike, float way) {
    // The box is 2 deep with its middle 0.88 beyond the car's end at the strike, so the car
    // reaches 0.12 into it.
    object.placeIn({}, at(plan::car.point(0, 1, strike + way * (halfLength + 1 - sensorDepth))));
    object.add<BoxCollider>(Vec3(0), Vec3(2)).setTrigger();
    return object;
}

void wireSensor(game::CarSensor& sensor, const House& house, const Pieces& pieces) {
    sensor.gameController = house.gameController;
    sensor.forwardButton = house.hud.forwardButton;
    sensor.ReverseButton = house.hud.reverseButton;
    sensor.outOffCarButton = house.hud.carButton;
    sensor.optionButton = house.hud.optionButton;
    sensor.headAnim = pieces.head;
    sensor.engineOnSound = house.car.engineOnSound;
    sensor.crashSound = addCue("CarCrash", art::sounds::carCrash());
    sensor.CarHitTriggers = house.car.hitVolumes;
}

void wireButton(game::DriveButton& button, const House& house) {
    button.carAnimation = house.car.body;
    button.outOffCarButton = house.hud.carButton;
    button.optionButton = house.hud.optionButton;
    button.engineOnSound = house.car.engineOnSound;
    button.CarHitTriggers = house.car.hitVolumes;
}

}  // namespace

void buildDrives(House& house, const Pieces& pieces) {
    const Car& car = house.car;
    addDriveClips(car.body);
    volume(car.body, "CarOutline", {0, 1, 0}, {2.6f, 1.4f, 2 * halfLength}).setTag("car");
    car.hitVolumes.placeIn(car.body).switchOff().add<game::carHitMorvid>();
    for (float end : {-1.0f, 1.0f})
        car.hitVolumes.add<BoxCollider>(Vec3(0, 1.2f, end * halfLength), Vec3(3, 2, 1.2f)).setTrigger();
    sensor(Object::create("BonnetVolume"), frontStrike, 1).add<game::motorhuvLoss>().motorhuv = pieces.bonnet;

    auto& back = sensor(Object::create("CarBackSensor"), backStrike, -1).add<game::carBackSensor>();
    wireSensor(back, house, pieces);
    back.carReverseSound1 = addCue("CarReversing", art::sounds::engineRevs());
    back.baklucka = pieces.bootLid;

    auto& front = sensor(car.frontSensor, frontStrike, 1).add<game::carFrontSensor>();
    wireSensor(front, house, pieces);
    front.camInCar = car.seatView;
    front.escapeCam = house.flow.escapeView;
    front.escapeCamNoMorvid = house.flow.escapeViewInPractice;
    front.morvid = house.cast.morvid;
    front.carForwardSound = addCue("CarDriving", art::sounds::engineRevs());
    front.crashSoundPort = addCue("GarageDoorCrash", art::sounds::heavyMetalFalls());
    front.shouldOpenDoorFirstText = house.hud.hint("I should open the garage door first.");
    buildBrickWall(front);

    auto& reverse = house.hud.reverseButton.add<game::reverseCar>();
    wireButton(reverse, house);
    reverse.reverseButton = reverse;
    // The driving cue is the one the back sensor holds, but the crash sounds are those of the
    // front, the end the car is leaving. The forward button below gets its cues the other way
    // round.
    reverse.carReverseSound1 = back.carReverseSound1;
    reverse.frontCrashSound = front.crashSound;
    reverse.frontCrashSound2 = front.crashSoundPort;

    auto& forward = house.hud.forwardButton.add<game::forwardCar>();
    wireButton(forward, house);
    forward.forwardButton = forward;
    forward.carSensorFront = front;
    forward.carForwardSound = front.carForwardSound;
    forward.backCrashSound = back.crashSound;
    forward.escapeMusic = addCue("EscapeMusic", art::sounds::endingTheme());
    forward.mainMusic = house.sound.music;
}

}  // namespace scenes::car
