/*
 * Plays the escape by car through to the menu. A drive at the shut garage door must count no ram;
 * once the garage is open, three drives break out.
 */
#include "game/house/car_sensors.h"
#include "playtest/escapes.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

int rams() { return int(findComponent<game::carFrontSensor>()->hitGaragedoorCounter); }

void car() {
    startGame();
    repairCar();
    startCar();
    shot("in-the-car");
    driveForward();
    expect(rams() == 0, "the car bounces off the shut door");
    press("CarButton");
    waitForControl(2);

    openGarage();
    startCar();
    driveForward();
    driveForward();
    // The drive at the shut door left the count at 0, so the two since make 2.
    expect(rams() == 2, "two rams crack the wall");
    shot("cracked-wall");
    driveForward();
    expect(bool(findNamed(game::isPractice() ? "EscapeCamNoMorvid" : "EscapeCam")), "the escape is shown");
    wait(2);
    shot("breakout");
    waitForMenu();
}

const Route route{"car", car};

}  // namespace
}  // namespace playtest
