#include "engine/physics/capsule_mover.h"
#include "game/enemies/bear_trap.h"
#include "game/player/crouch.h"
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

/// Holds the button until the trap lets go: two seconds of the bar filling, and the few frames that a finger takes
/// to count as resting on the button.
void priseOpen(const Ref<game::BearTrap>& trap) {
    const double pressed = gameTime();
    double held = 0;
    hold("TrapButton", 3, [&] {
        held = gameTime() - pressed;
        return !trap;
    });
    const bool isTwoSeconds = held > 1.999 && held < 2 + 4 / options().fps;
    const bool isStanding = player().get<CapsuleMover>()->height() == game::playerCrawl::standing.height;
    expect(isTwoSeconds && isStanding, "the trap lets go after two seconds' hold, and the player stands");
}

/// The trap's noise has called her to where it held the player. Whether she finds the player there is her affair.
void letHerCome(Vec3 trapPlace) {
    const Object morvid = named("MorvidParent");
    const auto hasCome = [&] { return her().playerGetCaught || glm::distance(morvid.position(), trapPlace) < 2.5f; };
    waitUntil(hasCome, 90, "she comes to the trap");
    waitUntil([] { return her().playerGetCaught || isCalm(); }, 60, "she takes the player, or goes on");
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
    const Vec3 place = trap.position();
    priseOpen(trap);
    waitForControl(1);
    useControlsOnTheSpot();
    letHerCome(place);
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
