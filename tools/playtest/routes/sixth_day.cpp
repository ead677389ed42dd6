#include "playtest/encounters.h"
#include "playtest/obstacles/obstacles.h"

namespace playtest {
namespace {

/// She is held while each piece is fetched, and the piece goes into the frame with her in play.
void completePicture() {
    for (std::size_t piece = 0; piece < 4; ++piece) {
        keepHerOut();
        fetch(game::nthOf(Item::picturePiece1, piece));
        walkTo(plan::hallTable.inFront(1.8f));
        letHerIn();
        walkTo(plan::hallTable.inFront(0.8f));
        expect(!heldItem(), "the piece is in the frame");
    }
    lookAt(plan::pictureFrame.center());
    shot("picture");
}

/// Sets the clock off, again and again, until she comes for the player.
void getCaught() {
    Step step(fmt::format("get caught on day {}", day()));
    const auto isTaken = [] { return !player().isActive(); };
    try {
        for (int rings = 0; rings < 10 && !isTaken(); ++rings) {
            walkTo(plan::hall.middle(), 1);
            walkTo(plan::clock.inFront(0.8f));
            waitFor(isTaken, 40);
        }
    } catch (const LostControl&) {
        // That may be one of her traps: then she is on her way.
    }
    waitUntil(isTaken, 180, "she takes the player");
}

void sixthDay() {
    startWithHerHeld();
    completePicture();
    for (int morning = 2; morning <= 6; ++morning) {
        getCaught();
        waitForControl();
        expect(day() == morning, fmt::format("day {} begins", morning));
    }
    getCaught();
    waitUntil([] { return isShown("Game over"); }, 90, "the game is over, for there is no seventh day");
    waitForMenu();
}

const Route route{"sixth-day", sixthDay};

}  // namespace
}  // namespace playtest
