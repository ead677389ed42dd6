/*
 * Plays the two ways out by using items on tagged targets and pressing the on-screen buttons. The
 * door route clears the locks, fetches the key and waits for the end scene. The car route goes
 * from repairs to garage to engine, then drives until the session has an ending. Tags and the
 * car's own flags tell at each call what is already done.
 */
#include "playtest/escapes.h"

#include "game/house/car_engine.h"
#include "playtest/obstacles/obstacles.h"
#include "playtest/session.h"

namespace playtest {

void unlockTheExitDoor() {
    useOnAll(Item::hammer, {"planka"});
    useOnAll(Item::wireCutter, {"bluekabel", "bluekabelcellar"});
    useOnAll(Item::padlockKey, {"hanglock"});
    useOnAll(Item::codeNote, {"dpadlock"});
    useOnAll(Item::battery, {"batteryholder"});
    if (findTagged("lockmotor") && findTagged("spak")) {
        useOnAll(Item::screwdriver, {"screwout1", "screwout2", "screwout3", "screwout4"});
        wait(2);
        use(tagged("spak"));
    }
    fetch(Item::exitKey);
    approach(tagged("exitdoor"));
}

void leaveByTheDoor() {
    unlockTheExitDoor();
    shot("exit-door");
    press("PickUpButton");
    waitUntil([] { return sceneName() == "EndScene"; }, 15, "the door opens");
}

void repairCar() {
    // A reference, so that the flags read further on, even inside the hold at the end, are the
    // car's current ones.
    const auto& car = *findComponent<game::checkTheCar>();
    if (!car.topplockOK) useOn(Item::enginePart, "topplockPlace");
    useOnAll(Item::wrench, {"topplocksskruv"});
    if (!car.batteryOK) useOn(Item::carBattery, "carbatteryPlace");
    if (!car.sparkplugOK) useOn(Item::sparkPlug, "sparkplugPlace");
    if (car.fuelOK) return;
    fetch(Item::gasCan);
    approach(tagged("fueltankPlace"));
    hold("FillFuelButton", 12, [&] { return car.fuelOK; });
}

void openGarage() {
    useOnAll(Item::padlockKey, {"hanglockgarage"});
    if (findTagged("garageport")) open(tagged("garageport"));
}

void startCar() {
    Step step("start the car");
    fetch(Item::carKey);
    walkTo(named("CarExitPlace").position(), 0.5f);
    press("CarButton");
    press("StartCarButton");
    wait(1);
}

void leaveByCar() {
    const auto& car = *findComponent<game::checkTheCar>();
    // A player who is not active counts as already in the seat: repairs and garage are then passed
    // over.
    if (player().isActive()) {
        repairCar();
        openGarage();
        startCar();
    } else if (!car.engineOn) {
        press("StartCarButton");
        wait(1);
    }
    // Drives 0 to 3 are allowed. If the fourth brings no ending, the check fails the route instead
    // of looping for ever.
    for (int drives = 0; session().ending().empty(); ++drives) {
        expect(drives < 4, "the car breaks out");
        driveForward();
    }
}

void driveForward() {
    Step step("drive");
    if (isShown("ReverseButton")) {
        press("ReverseButton");
        waitUntil([] { return isShown("ForwardButton"); }, 10, "the car reaches the back wall");
    }
    press("ForwardButton");
    waitUntil([] { return isShown("ReverseButton") || !session().ending().empty(); }, 15, "the drive ends");
}

}  // namespace playtest
