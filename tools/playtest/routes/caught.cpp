#include "engine/physics/rigid_body.h"
#include "game/flow/game_over.h"
#include "playtest/encounters.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

void makeANoiseAndWait() {
    Step step(fmt::format("day {}", day()));
    waitUntil([] { return !her().morvidIsFollow && !her().MorvidSearching; }, 20,
              "she has forgotten yesterday's chase");
    constexpr plan::Spot picture = plan::furnishing::LitenTavla2;
    walkTo(picture.inFront(1.5f) - axis::up);
    // Up against the wall, for a brush in passing may miss it.
    const Ref<RigidBody> hanging(named("LitenTavla2"));
    walkStraightTo(picture.position, [&] { return !hanging->isKinematic(); });
    walkStraightTo(picture.inFront(2));
    waitUntil([] { return her().morvidHearObject; }, 3, "she hears the picture fall");
    try {
        lookAt(plan::landing.point(-2, 11, 2.2f));
    } catch (const LostControl&) {
        // As fast as she is on the harder difficulties, she may be on the player before the view has turned.
        expect(her().playerGetCaught, "it is she who has taken the player");
    }

    waitUntil([] { return her().morvidIsFollow || her().playerGetCaught; }, 90,
              "she comes through the doors and sees the player");
    if (day() == 1) shot("seen");
    waitUntil([] { return her().playerGetCaught; }, 10, "she catches the player");
    for (const char* moment : {"wind-up", "blow", "gloat"}) {
        wait(0.32f);
        if (day() == 1) shot(moment);
    }
}

/// Returns whether it was the game over in the cellar, rather than the one under the guillotine.
bool loseAGame() {
    startGame();
    for (makeANoiseAndWait(); day() < 5; makeANoiseAndWait()) sleepItOff();

    const auto gameOver = findComponent<game::playerDead>();
    waitUntil([&] { return gameOver->cam1.isActive() || gameOver->endScene2.isActive(); }, 20, "a game over");
    const bool inTheCellar = gameOver->cam1.isActive();
    waitForMenu();
    return inTheCellar;
}

void caught() {
    const bool first = loseAGame();
    expect(loseAGame() != first, "the second game ends in the other scene");
}

const Route route{"caught", caught};

}  // namespace
}  // namespace playtest
