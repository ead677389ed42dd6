#include "playtest/obstacles/obstacles.h"
#include "playtest/session.h"

namespace playtest {
namespace {

bool hasFallen() { return feet().y < plan::atticY - 1; }

void throughTheWeakFloor() {
    Step step("the weak floor");
    useOnAll(Item::hammer, {"plankavind"});
    wait(1.5f);
    walkTo(plan::weakFloor.inFront(1));
    walkStraightTo(plan::weakFloor.position, hasFallen);
    waitUntil([] { return feet().y < plan::upperY + 1.5f; }, 10, "the floor gives way");
    wait(10);
    expect(day() == 1 && hasControl(), "the fall is harmless");
}

void downTheHoistShaft() {
    Step step("the hoist shaft");
    const int today = day();
    walkTo(plan::hoistTop.inFront(1));
    walkStraightTo(plan::hoistShaft.middle(plan::atticY - plan::cellarY), hasFallen);
    waitUntil([] { return !hasControl(); }, 5, "the landing");
    expect(feet().y < plan::cellarY + 1, "at the foot of the shaft");
    wait(1);
    if (today == 1) shot("fallen");
    waitUntil([&] { return day() == today + 1; }, 10, "the next day");
}

/// In practice nothing else ends a day, so this is the only way to its game over.
void fallUntilTheGameIsOver() {
    options().difficulty = Difficulty::practice;
    session().launchAfresh();
    startGame();
    for (downTheHoistShaft(); day() <= 5; downTheHoistShaft()) waitForControl();
    waitUntil([] { return isShown("Game over"); }, 1, "the game is over");
    shot("practice game over");
    waitForMenu(10);
}

/// The hoist shaft ends the day. The weak floor does not, and neither does walking in at the shaft's foot.
void fall() {
    options().enemy = false;
    startGame();
    throughTheWeakFloor();
    downTheHoistShaft();
    waitForControl();
    walkTo(plan::hoistShaft.middle(), 1);
    expect(day() == 2 && hasControl(), "the fall is forgotten");
    fallUntilTheGameIsOver();
}

const Route route{"fall", fall};

}  // namespace
}  // namespace playtest
