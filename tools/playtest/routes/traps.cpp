#include "game/enemies/bear_trap.h"
#include "playtest/encounters.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

/// Right where the trap held the player, before she comes: the joystick, the crouch button, the pause and the hiding
/// places' buttons are back.
void useControlsOnTheSpot() {
    setCrouched(true);
    setCrouched(false);
    press("OptionButton");
    press("Resume");
    waitForControl(1);
    expect(isShown("Joystick") && named("AllBedButtons").isOn() && !isShown("TrapButton"), "the controls are back");
}

/// The trap's noise has called her. Whether she finds the player there is her affair.
void letHerCome() {
    waitUntil([] { return her().playerGetCaught || isCalm(); }, 90, "she takes the player, or goes on");
    if (her().playerGetCaught) sleepItOff();
}

void useEveryControl() {
    walkTo(plan::bed1.inFront(3.5f), 0.6f);
    setCrouched(true);
    setCrouched(false);
    walkTo(plan::bed1.inFront(1.2f));
    press("BedButton1");
    waitUntil([] { return her().playerHidingUnderBed; }, 1, "the player hides");
    press("BedButton1");
    waitForControl(1);
    press("OptionButton");
    press("Resume");
    waitForControl(1);
    expect(!isShown("TrapButton"), "the trap's button is gone");
}

void getFree() {
    Step step("get free");
    const auto trap = haveHerSetATrap();
    letHerIn();
    stepIn(trap);
    lookAt(trap.position());
    shot("trapped");
    hold("TrapButton", 3, [&] { return !trap; });
    expect(!trap, "the trap is opened");
    waitForControl(1);
    useControlsOnTheSpot();
    letHerCome();
}

void getCaught() {
    Step step("be caught in a trap");
    const auto trap = haveHerSetATrap();
    letHerIn();
    stepIn(trap);
    lookAt(trap.position());
    waitUntil([] { return her().playerGetCaught; }, 90, "she comes for the player");
    sleepItOff();
    expect(!trap, "the trap has been cleared away");
    useEveryControl();
}

void springWithAnItem() {
    Step step("spring a trap with an item");
    const auto trap = haveHerSetATrap();
    walkStraightTo(moveTowards(trap.position(), feet(), 1.35f));
    letHerIn();
    lookAt(trap.position());
    drop();
    waitUntil([&] { return trap->beartrapOn; }, 3, "it snaps");
    wait(0.5f);
    shot("sprung trap");
    walkStraightTo(trap.position(), [&] { return glm::distance(feet(), trap.position()) < 0.6f; });
    expect(hasControl(), "a sprung trap holds nobody");
    waitUntil([&] { return !trap; }, 21, "it is gone");
}

void traps() {
    startWithHerHeld();
    getFree();
    getCaught();
    springWithAnItem();
}

const Route route{"traps", traps};

}  // namespace
}  // namespace playtest
