/*
 * Starts a drive of the car when a driving button is pressed. The shared part plays the clip and
 * takes away the buttons that could interrupt it; each button then settles its own sounds and the
 * volumes that hit Morvid.
 */
#include "game/house/car_driving.h"

#include "engine/animation/animator.h"
#include "game/house/car_sensors.h"

namespace game {

void DriveButton::setOff(std::string_view clip, Object button, Object sound) {
    carAnimation->play(clip);
    switchOff(button, outOffCarButton, optionButton);
    sound.switchOn();
}

void forwardCar::onPress() {
    // Two rams have been counted, so this drive is the escape.
    if (carSensorFront->hitGaragedoorCounter == 2) {
        setOff("CarEscape", forwardButton, carForwardSound);
        escapeMusic.switchOn();
        mainMusic.switchOff();
    } else {
        setOff("CarForward", forwardButton, carForwardSound);
        switchOff(engineOnSound, backCrashSound);
        CarHitTriggers.switchOn();
    }
}

void reverseCar::onPress() {
    // The old flag is tested while it is being set: the first press plays "CarReverse", later ones
    // "CarReverse2".
    setOff(std::exchange(reverse1Played, true) ? "CarReverse2" : "CarReverse", reverseButton, carReverseSound1);
    switchOff(engineOnSound, frontCrashSound, frontCrashSound2);
    CarHitTriggers.switchOn();
}

}  // namespace game
