#pragma once

#include <span>
#include <string>

#include "game/common/game.h"

namespace game {

/// The name of the waypoint at `index`, from 0.
inline std::string waypointName(std::size_t index) { return "Nav" + std::to_string(index + 1); }

/// Fills the gaps in the list with the objects named "Nav1" onwards: up to "Nav16" for Morvid, and to "Nav19" for the
/// farmhand. What the scene has filled in stays: he has a round of his own, out of her house.
inline void findWaypoints(std::span<Object> waypoints) {
    for (std::size_t i = 0; i < waypoints.size(); ++i)
        if (!waypoints[i]) waypoints[i] = findNamed(waypointName(i));
}

}  // namespace game
