/*
 * Hides the player and follows the enemy on her round, striking off each waypoint as she reaches
 * it, until none is left or she stands still too long.
 */
#include "playtest/encounters.h"
#include "playtest/session.h"

namespace playtest {
namespace {

/// With the player under the bed and every door shut, her own round takes her to all sixteen waypoints.
void patrol() {
    constexpr double longestStandstill = 10;
    startGame();
    walkTo(scenes::plan::bed1.inFront(1.2f));
    press("BedButton1");

    const auto& mind = her();
    waitUntil([&] { return bool(mind.target); }, 10, "she sets out");
    const Object morvid = mind.object();
    std::vector<Object> unvisited(mind.nav.begin(), mind.nav.end());
    Vec3 lastPlace = morvid.position();
    double lastMoved = gameTime();
    const auto hasBeenEverywhere = [&] {
        // Being at a waypoint counts as moving, so a rest there is not taken for being stuck.
        if (glm::distance(morvid.position(), lastPlace) > 1 || mind.distanceWaypoint < mind.arrivalDistance) {
            lastPlace = morvid.position();
            lastMoved = gameTime();
        }
        if (gameTime() - lastMoved > longestStandstill)
            throw Failure(fmt::format("{} is stuck on her way to {}", describe(morvid), describe(mind.target)));
        // Only the waypoint she is bound for is struck off, not one she merely passes.
        if (glm::distance(morvid.position(), mind.target.position()) < 2.5f) std::erase(unvisited, mind.target);
        return unvisited.empty();
    };
    // Eight hours, given in seconds.
    if (!waitFor(hasBeenEverywhere, 8 * 3600)) throw Failure("she never gets to " + describe(unvisited.front()));
}

const Route route{"patrol", patrol};

}  // namespace
}  // namespace playtest
