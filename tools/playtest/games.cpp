/*
 * Takes the game from its launch through the menus to the moment the player can act, waiting at
 * each stage for a button, a scene or control before going on.
 */
#include "playtest/session.h"

namespace playtest {
namespace {

void storeOptions() {
    settings().set(game::key::difficulty, int(options().difficulty));
    settings().set(game::key::extraLocks, options().extraLocks);
    if (options().layout) settings().set(game::key::nextLayout, options().layout);
}

}  // namespace

void startGame() {
    Step step("start a game");
    // Only the first game of a session stores the options; later ones start from the settings as
    // they then are.
    if (session().gamesStarted() == 0) storeOptions();
    if (waitFor([] { return isShown("Accept"); }, 0.2f)) press("Accept");
    waitUntil([] { return isShown("Help"); }, 20, "the title");
    press("Play");
    press("Continue");
    waitUntil([] { return bool(player()); }, 10, "the house");
    // Control must first be seen to go, or the wait below could succeed before the morning has
    // begun.
    waitUntil([] { return !hasControl(); }, 1, "the morning");
    waitForControl();
}

void waitForControl(float seconds) {
    waitUntil(hasControl, seconds, "the player has control");
    wait(0.2f);
}

void waitForMenu(float seconds) {
    waitUntil([] { return sceneName() == "Menu"; }, seconds, "the menu");
}

void relaunch() { session().launch(); }

}  // namespace playtest
