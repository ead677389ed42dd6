/*
 * Plays through to the ending that giving up the teddy brings. It is fetched while she is held and
 * set down with her in play; only then are the keys gathered and the exit door used.
 */
#include "game/flow/endings.h"
#include "playtest/encounters.h"
#include "playtest/escapes.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

void teddy() {
    startWithHerHeld();
    solve("secret door");
    fetch(Item::teddy);
    letHerIn();
    if (!game::isPractice()) waitUntil([] { return her().morvidIsFollow; }, 1, "she comes for whoever has the teddy");

    walkTo(plan::teddyPlace.inFront(1.1f));
    lookAt(plan::teddyPlace.point(0, 1.2f, 0));
    shot("cradle");
    drop();
    waitUntil([] { return bool(findNamed("Ombrelise")); }, 6, "Ombrelise appears");
    expect(!findTagged("teddy") && settings().get(game::key::teddyInPlace) == 1, "the teddy has been given");
    walkTo(plan::teddyPlace.inFront(3.5f));
    lookAt(plan::ombrelise.point(0, 1.9f, 0));
    wait(3);
    shot("ombrelise");

    keepHerOut();  // for the gathering of the keys
    unlockTheExitDoor();
    letHerIn();
    leaveByTheDoor();
    wait(1);
    expect(findComponent<game::startEndScene>()->cam2.isActive(), "the teddy's ending plays");
    waitForMenu();
    // Read once the menu is back: this key was 1 after the drop, and a 1 left here would carry
    // over.
    expect(settings().get(game::key::teddyInPlace) == 0, "the next game starts afresh");
}

const Route route{"teddy", teddy};

}  // namespace
}  // namespace playtest
