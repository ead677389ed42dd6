#pragma once

#include <span>
#include <string>

#include "game/common/game.h"

namespace game {

/// The name of the waypoint at `index`, from 0.
inline std::string waypointName(std::size_t index) { return "Nav" + std::to_string(index + 1); }

/// Fills the list with the objects named "Nav1" onwards: up to "Nav16" for Morvid, and to "Nav19" for the farmhand.
inline void findWaypoints(std::span<Object> waypoints) {
    for (std::size_t i = 0; i < waypoints.size(); ++i) waypoints[i] = findNamed(waypointName(i));
}

}  // namespace game
