#include "playtest/playtest.h"
#include "scenes/house/plan.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

/// Every storey, all five stairs and the crawl hole can be walked, there and back.
void rooms() {
    options().enemy = false;
    startGame();
    for (std::size_t i = 0; i < 16; ++i) walkTo(plan::waypoints[i], 1);
    walkTo(plan::place::crawlHole);
    walkTo(plan::bathroom.middle(), 2);
    walkTo(plan::playerStart.position, 1);
}

const Route route{"rooms", rooms};

}  // namespace
}  // namespace playtest
