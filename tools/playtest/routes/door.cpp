/*
 * Plays one game out by the door, pictures the ending and returns to the menu.
 */
#include "playtest/escapes.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

void door() {
    startGame();
    leaveByTheDoor();
    wait(6);
    shot("ending");
    waitForMenu();
}

const Route route{"door", door};

}  // namespace
}  // namespace playtest
