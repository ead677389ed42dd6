/*
 * Solves the house's puzzles in a fixed order with the enemy switched off, carrying off what each
 * one hides. Then it arms the player with both weapons, and fetches the message before leaving
 * through the secret door and the tunnel.
 */
#include "game/interaction/pick_up.h"
#include "game/interaction/plank_hole.h"
#include "playtest/encounters.h"
#include "playtest/mechanism_steps.h"
#include "playtest/obstacles/obstacles.h"

namespace playtest {
namespace {

/// Solves an obstacle, and takes whatever this game's layout has put behind it.
void winPrize(std::string_view obstacle, std::string_view place) {
    Step step(fmt::format("win the prize of the {}", obstacle));
    // Then an earlier puzzle needed what it kept, and took it.
    const bool wasSolved = isSolved(obstacle);
    solve(obstacle);
    std::optional<Item> prize;
    // Inactive children are passed over, so only what this game has really put there can become
    // the prize.
    for (const Object& child : named(place).children())
        if (child.isActive()) {
            prize = game::itemTagged(child.tag());
            approach(child);
        }
    shot(obstacle);
    // An empty place is excused only if the obstacle was already solved on arrival.
    if (wasSolved && !prize) return;
    expect(prize.has_value(), "there is a prize behind it");
    fetch(*prize);
    expect(heldItem() == prize, "the prize is in hand");
}

void puzzles() {
    options().enemy = false;
    startGame();
    winPrize("melon", "InMelon");
    winPrize("playhouse", "OnTheStage");
    winPrize("well", "InBucket");
    winPrize("safe", "InSafe");
    winPrize("fan", "BehindTheFan");
    winPrize("hole", "AcrossTheHole");
    expect(named("PlankPlace").get<game::placePlanka>()->holeOpen && day() == 1, "the floor gave way, and did no harm");
    expect(!findTagged("shotgun"), "there is no gun until its parts are on the table");
    for (const Item weapon : {Item::shotgun, Item::crossbow}) {
        arm(weapon);
        wait(0.5f);
        shot(game::kindOf(weapon).tag);
    }
    fetch(Item::message);
    shot("secret-wall");
    goThroughSecretDoor();
    goThroughTunnel();
}

const Route route{"puzzles", puzzles};

}  // namespace
}  // namespace playtest
