#include "game/interaction/item_table.h"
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

/// Every item that fills the hand can be got at, and survives being dropped in the worst places.
void drops() {
    options().enemy = false;
    options().extraLocks = true;
    startGame();
    for (const char* obstacle : {"hole", "fan", "melon", "well", "playhouse", "secret wall"}) solve(obstacle);

    int dropped = 0;
    for (std::size_t i = 0; i < game::handItemCount; ++i) {
        const Item item = Item(i);
        const std::string_view tag = game::kindOf(item).tag;
        if (!findTagged(tag)) continue;
        fetch(item);
        dropAndRetrieve(item, "over the hole", plan::weakFloor.inFront(0.8f), plan::weakFloor.position, 0.4f);
        dropAndRetrieve(item, "on the stairs", plan::mainStairs.point(1, 3, 0), plan::mainStairs.point(4, 3, 0), 0.4f);
        dropAndRetrieve(item, "against a wall", plan::hall.point(5.5f, 17.5f), plan::hall.point(9, 17.5f), 0.6f);
        dropAndRetrieve(item, "by the well", plan::well.inFront(1), plan::well.position, 0.6f);
        // Out of the way of the next.
        walkTo(plan::yard.point(float(dropped % 8), -3 - float(dropped / 8)), 1);
        drop();
        ++dropped;
    }
    session().figures["items_dropped"] = std::to_string(dropped);
}

const Route route{"drops", drops};

}  // namespace
}  // namespace playtest
