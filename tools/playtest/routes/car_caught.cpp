#include "playtest/encounters.h"
#include "playtest/escapes.h"

namespace playtest {
namespace {

/// The engine brings her running, she pulls the player out, and the next day the car works as before.
void carCaught() {
    startWithHerHeld();
    repairCar();
    startCar();
    letHerIn();
    waitUntil([] { return player().isActive(); }, 60, "she pulls the player out of the car");
    wait(0.5f);
    shot("pulled-out");
    waitUntil([] { return day() == 2; }, 15, "the next day");
    waitForControl();
    for (const char* button : {"StartCarButton", "ForwardButton", "ReverseButton", "CarButton"})
        expect(!isShown(button), "the car's buttons are gone");
    expect(!named("EngineOnSound").isOn(), "the engine has stopped");

    keepHerOut();  // on the way back to the car
    fetch(Item::carKey);
    walkTo(named("CarExitPlace").position(), 0.5f);
    letHerIn();
    startCar();
    expect(named("EngineOnSound").isOn(), "the engine runs again");
    driveForward();
}

const Route route{"car-caught", carCaught};

}  // namespace
}  // namespace playtest
