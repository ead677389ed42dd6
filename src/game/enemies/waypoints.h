#pragma once

#include <span>

#include "game/common/game.h"

namespace game {

/// Fills the list with the objects named "Nav1" onwards: up to "Nav16" for Morvid, and to "Nav19" for the farmhand.
inline void findWaypoints(std::span<Object> waypoints) {
    for (std::size_t i = 0; i < waypoints.size(); ++i) waypoints[i] = findNamed(fmt::format("Nav{}", i + 1));
}

}  // namespace game
