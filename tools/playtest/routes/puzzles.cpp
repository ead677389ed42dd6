#include "game/interaction/pick_up.h"
#include "game/interaction/plank_hole.h"
#include "playtest/mechanism_steps.h"
#include "playtest/obstacles/obstacles.h"

namespace playtest {
namespace {

/// Solves an obstacle, and takes whatever this game's layout has put behind it.
void winPrize(std::string_view obstacle, std::string_view place) {
    Step step(fmt::format("win the prize of the {}", obstacle));
    solve(obstacle);
    std::optional<Item> prize;
    for (const Object& child : named(place).children())
        if (child.isActive()) {
            prize = game::itemTagged(child.tag());
            approach(child);
        }
    shot(obstacle);
    // An earlier puzzle may have needed it already.
    if (prize) fetch(*prize);
}

void buildShotgun() {
    Step step("build the shotgun");
    for (const Item part : {Item::shotgunPart2, Item::shotgunPart3, Item::shotgunPart1}) {
        expect(!findTagged("shotgun"), "there is no gun while a part is missing");
        fetch(part);
        walkTo(plan::shotgunTable.inFront(0.9f));
        expect(!heldItem(), "the part is on the table");
    }
    lookAt(plan::shotgunTable.top());
    shot("shotgun-table");
    fetch(Item::shotgun);
    use(tagged("ammo"));
    expect(isShown("ShootGunButton"), "the gun is loaded");
    wait(0.5f);
    shot("shotgun");
}

void loadCrossbow() {
    fetch(Item::crossbow);
    shot("weapon-cabinet");
    use(tagged("arrow"));
    expect(isShown("ShootArrowButton"), "the crossbow is loaded");
    shot("crossbow");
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
    buildShotgun();
    loadCrossbow();
    fetch(Item::message);
    shot("secret-wall");
    goThroughSecretDoor();
    goThroughTunnel();
}

const Route route{"puzzles", puzzles};

}  // namespace
}  // namespace playtest
