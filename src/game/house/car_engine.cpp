#include "game/house/car_engine.h"

#include "game/enemies/morvid.h"

namespace game {

void checkTheCar::startCar() {
    const bool repaired = batteryOK && topplockOK && sparkplugOK && fuelOK && topplocksskruvar == 6;
    if (!repaired || !playerHaveCarKey) return showHint(repaired ? needCarKeyText : canNotStartCarText);

    startButton.switchOff();
    run(startEngine());
    const bool forwardIsNext = forwardOK && !reverseOK;
    forwardButton.setOn(forwardIsNext);
    reverseButton.setOn(!forwardIsNext);
}

Sequence checkTheCar::startEngine() {
    engineOn = true;
    engineStartSound.switchOn();
    morvid->playerStartCar = true;
    co_await seconds(0.6f);
    // The driver may have got out meanwhile, and nothing would ever silence the engine again.
    if (engineOn) engineOnSound.switchOn();
}

}  // namespace game
