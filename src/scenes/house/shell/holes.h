#pragma once

#include <array>
#include <vector>

#include "scenes/house/plan.h"

/// Where the plan's openings meet a room's walls, floor and ceiling.
namespace scenes::shell {

using namespace engine;

/// A rectangle in a wall (along it, up) or in a floor (x, z).
struct Patch {
    Vec2 min, max;

    Vec2 center() const { return (min + max) / 2.0f; }
    Vec2 size() const { return max - min; }
};

struct WallHole : Patch {
    enum class Kind { doorway, secret, window };
    Kind kind;
};

struct Wall {
    Pose pose;  ///< The middle of its foot, facing into the room.
    float length;
    std::vector<WallHole> holes;

    /// The holes, each grown by `margin`.
    std::vector<Patch> gaps(float margin = 0) const;
};

/// Every hole through a wall but the windows that never open.
std::vector<plan::Spot> doorways();
/// Every hole through a floor, as a box as thick as the floor.
std::vector<Bounds> floorHoles();

Wall wallAt(const Pose& pose, float length, float height);
/// North, east, south and west.
std::array<Wall, 4> wallsOf(const plan::Room& room);
/// The room's floor, grown by `margin`.
Patch floorOf(const plan::Room& room, float margin = 0);
/// The holes in the floor or ceiling that lies at height `y`.
std::vector<Patch> holesAtHeight(float y);

enum class Cut {
    fewest,  ///< Strips: for colliders and mouldings.
    grid,    ///< Pieces meet corner to corner, so no crack can show between them.
};
/// What is left of `area` without the holes.
std::vector<Patch> cutAround(const Patch& area, const std::vector<Patch>& holes, Cut cut);

}  // namespace scenes::shell
