#include "game/interaction/item_table.h"
#include "playtest/encounters.h"
#include "playtest/obstacles/obstacles.h"
#include "playtest/session.h"

namespace playtest {
namespace {

/// Pushes against whatever is there for a moment, lets the item go, and picks it up again.
void dropAndRetrieve(Item item, std::string_view where, Vec3 from, Vec3 towards, float seconds) {
    Step step(fmt::format("drop {} {}", game::kindOf(item).tag, where));
    walkTo(from, 0.5f);
    const double until = session().gameSeconds() + seconds;
    walkStraightTo(towards, [&] { return session().gameSeconds() > until; });
    drop();
    wait(2);
    fetch(item);
}

void dropEverywhere(Item item) {
    fetch(item);
    dropAndRetrieve(item, "over the hole", plan::weakFloor.inFront(0.8f), plan::weakFloor.position, 0.4f);
    dropAndRetrieve(item, "on the stairs", plan::mainStairs.point(1, 3, 0), plan::mainStairs.point(4, 3, 0), 0.4f);
    dropAndRetrieve(item, "against a wall", plan::hall.point(5.5f, 17.5f), plan::hall.point(9, 17.5f), 0.6f);
    dropAndRetrieve(item, "by the well", plan::well.inFront(1), plan::well.position, 0.6f);
    // Out of the way of the next.
    const int place = int(item);
    walkTo(plan::yard.point(float(place % 8), -3 - float(place / 8)), 1);
    drop();
}

/// Every item that fills the hand can be got at, and survives being dropped in the worst places.
void drops() {
    options().enemy = false;
    options().extraLocks = true;
    options().layout = 1;
    startGame();
    solve("hole");

    // First those that are used up, or lost, on the way to the others. The planks that still lie in the attic go
    // when the cell's camera locks the player in, which the fan's cable takes.
    const std::vector<Item> usedUp{Item::plank, Item::melon,      Item::cogwheel1, Item::cogwheel2,
                                   Item::crank, Item::specialKey, Item::meat,      Item::book};
    for (Item item : usedUp) dropEverywhere(item);
    for (std::size_t i = 0; i < game::handItemCount; ++i)
        if (Item(i) != Item::shotgun && std::find(usedUp.begin(), usedUp.end(), Item(i)) == usedUp.end())
            dropEverywhere(Item(i));

    assembleShotgun();
    waitUntil([] { return bool(findTagged(game::kindOf(Item::shotgun).tag)); }, 10, "the shotgun is whole");
    dropEverywhere(Item::shotgun);
}

const Route route{"drops", drops};

}  // namespace
}  // namespace playtest
