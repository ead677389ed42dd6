/*
 * Ends a drive when the car enters the volume at either end of the garage. A sensor records the
 * end reached, which the starter reads to pick the next direction, then plays the crash and offers
 * the opposite drive. At the front, the garage door and the ram count decide between a bounce, a
 * ram and the break-out.
 */
#include "game/house/car_sensors.h"

#include "engine/animation/animator.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "game/common/stored_settings.h"
#include "game/house/car_engine.h"
#include "game/house/car_wreckage.h"

namespace game {

void CarSensor::noteEnd(bool atFront) {
    gameController->reverseOK = atFront;
    gameController->forwardOK = !atFront;
}

void CarSensor::crash(std::string_view headClip, Object driveSound, Object impactSound) {
    headAnim->play(headClip);
    switchOff(driveSound, CarHitTriggers);
    switchOn(engineOnSound, impactSound);
}

void CarSensor::offerDrive(bool forward) {
    forwardButton.setOn(forward);
    ReverseButton.setOn(!forward);
    switchOn(outOffCarButton, optionButton);
}

void carBackSensor::onTriggerEnter(const Contact& body) {
    if (!body.hasTag("car")) return;
    noteEnd(false);
    crash("HeadBackward", carReverseSound1, crashSound);
    offerDrive(true);
    // The old flag is tested as it is set, so the lid is shed on the first crash only.
    if (!std::exchange(bakluckaLoss, true)) run(shedLid(baklucka));
}

void carFrontSensor::onTriggerEnter(const Contact& body) {
    if (!body.hasTag("car")) return;
    noteEnd(true);
    if (!garagedoorOpen) {
        run(bounceOffDoor());
    } else if (hitGaragedoorCounter == 2) {
        breakOut();
    } else {
        run(ramWall());
    }
}

Sequence carFrontSensor::bounceOffDoor() {
    crash("HeadForward", carForwardSound, crashSoundPort);
    co_await seconds(1);
    // The buttons come back a second after the impact, so the next drive cannot start during the
    // jolt.
    offerDrive(false);
    if (!std::exchange(textShown, true)) showHint(shouldOpenDoorFirstText);
}

Sequence carFrontSensor::ramWall() {
    // The count rises before the test: the first ram gives 1 and the lighter damage, the second
    // gives 2 and the heavier.
    const bool secondRam = ++hitGaragedoorCounter == 2;
    brickWallStart->material.texture = secondRam ? brokenTextureMax : brokenTextureMin;
    (secondRam ? dust2 : dust1).switchOn();
    crash("HeadForward", carForwardSound, crashSound);
    co_await seconds(1);
    offerDrive(false);
    if (!secondRam) co_return;
    carForwardSound.switchOff();
    switchOn(engineOnSound, crashSound);
}

void carFrontSensor::breakOut() {
    switchOff(brickWallStart, camInCar, morvid, optionButton, CarHitTriggers);
    switchOn(brickWallBroken, isPractice() ? escapeCamNoMorvid : escapeCam, crashSound);
    fog().on = false;
    findNamed("MorvidRagdoll(Clone)").destroy();
}

}  // namespace game
