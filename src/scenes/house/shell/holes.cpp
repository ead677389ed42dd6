/*
 * Works out where the plan's openings pierce walls and floors, and cuts surfaces into rectangles
 * that leave those holes open. For each side of a room, wallsOf calls wallAt, which turns the
 * openings into the wall's own coordinates and keeps those that lie in it. cutAround then splits
 * an area along the edges of its holes and drops the pieces inside them. Results are computed
 * afresh from the plan on each call, with no state kept between calls.
 */
#include "scenes/house/shell/holes.h"

#include <algorithm>

namespace scenes::shell {

namespace {

// Absorbs rounding: edges that merely touch do not overlap, and cuts closer together than this
// merge into one.
constexpr float tolerance = 0.005f;

// Matches by exact position, so a doorway counts as secret only while it has the very coordinates
// of one of these plan entries.
bool isSecret(const plan::Spot& doorway) {
    return doorway.position == plan::secretDoor.position || doorway.position == plan::secretWall.position ||
           doorway.position == plan::bookshelfGap.position;
}

bool overlapAlong(int axis, const Patch& a, const Patch& b) {
    return a.min[axis] < b.max[axis] - tolerance && b.min[axis] < a.max[axis] - tolerance;
}

/// The area's two ends and the holes' edges between them, in order.
std::vector<float> cutsAlong(int axis, const Patch& area, const std::vector<Patch>& holes) {
    // For an area from 0 to 10, a hole from 4 to 6 gives 0, 4, 6, 10. One from -1 to 3 gives 0, 3,
    // 10, as its outer edge is clamped to 0 and merged.
    std::vector<float> cuts{area.min[axis], area.max[axis]};
    for (const Patch& hole : holes)
        if (overlapAlong(0, area, hole) && overlapAlong(1, area, hole))
            for (float edge : {hole.min[axis], hole.max[axis]})
                cuts.push_back(std::clamp(edge, area.min[axis], area.max[axis]));
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](float a, float b) { return b - a < tolerance; }), cuts.end());
    return cuts;
}

}  // namespace

std::vector<Patch> Wall::gaps(float margin) const {
    std::vector<Patch> gaps;
    for (const WallHole& hole : holes) {
        // frameHoles puts no casing around a secret hole, so mouldings must run right up to its
        // edge instead of leaving room for one.
        const float grown = hole.kind == WallHole::Kind::secret ? 0 : margin;
        gaps.push_back({hole.min - grown, hole.max + grown});
    }
    return gaps;
}

std::vector<plan::Spot> doorways() {
    std::vector<plan::Spot> all;
    const auto append = [&](const auto& more) { all.insert(all.end(), more.begin(), more.end()); };
    append(plan::innerDoors);
    append(plan::smallDoors);
    append(plan::specialDoors);
    append(plan::openWays);
    return all;
}

std::vector<Bounds> floorHoles() {
    std::vector<Bounds> holes;
    const auto addUnderTopOf = [&](const plan::Spot& spot) {
        Bounds hole = spot.bounds();
        // Only the topmost slab of the spot is the hole. Its top lies level with the upper floor
        // and its bottom with the ceiling beneath, so holesAtHeight finds it for both rooms.
        hole.min.y = hole.max.y - plan::thickness;
        holes.push_back(hole);
    };
    for (const plan::Spot& flight : plan::flights) addUnderTopOf(flight);
    addUnderTopOf(plan::weakFloor);
    addUnderTopOf(plan::wellHole);
    return holes;
}

Wall wallAt(const Pose& pose, float length, float height) {
    Wall wall{pose, length, {}};
    const auto pierce = [&](const plan::Spot& opening, WallHole::Kind kind) {
        const Vec3 sill = pose.unapply(opening.position);
        // A match lies half the wall's thickness behind this face, so the rooms on both sides find
        // the same opening. Only its centre must be within the length; cutsAlong clamps what
        // sticks out.
        const bool inThisWall = std::abs(sill.z + plan::thickness / 2) < tolerance && std::abs(sill.x) < length / 2 &&
                                sill.y > -tolerance && sill.y < height - tolerance;
        if (!inThisWall) return;
        const float half = opening.size.x / 2;
        wall.holes.push_back({{{sill.x - half, sill.y}, {sill.x + half, sill.y + opening.size.y}}, kind});
    };
    for (const plan::Spot& doorway : doorways())
        pierce(doorway, isSecret(doorway) ? WallHole::Kind::secret : WallHole::Kind::doorway);
    for (const plan::Spot& window : plan::windows) pierce(window, WallHole::Kind::window);
    return wall;
}

std::array<Wall, 4> wallsOf(const plan::Room& room) {
    const Vec3 middle = room.middle(), size = room.inside().size();
    return {wallAt(room.northWall(middle.x, Vec3(0)), size.x, size.y),
            wallAt(room.eastWall(middle.z, Vec3(0)), size.z, size.y),
            wallAt(room.southWall(middle.x, Vec3(0)), size.x, size.y),
            wallAt(room.westWall(middle.z, Vec3(0)), size.z, size.y)};
}

Patch floorOf(const plan::Room& room, float margin) {
    return {Vec2(room.westX(), room.southZ()) - margin, Vec2(room.eastX(), room.northZ()) + margin};
}

std::vector<Patch> holesAtHeight(float y) {
    std::vector<Patch> patches;
    for (const Bounds& hole : floorHoles())
        if (y > hole.min.y - tolerance && y < hole.max.y + tolerance)
            patches.push_back({{hole.min.x, hole.min.z}, {hole.max.x, hole.max.z}});
    return patches;
}

std::vector<Patch> cutAround(const Patch& area, const std::vector<Patch>& holes, Cut cut) {
    std::vector<Patch> pieces;
    const std::vector<float> xs = cutsAlong(0, area, holes);
    for (std::size_t column = 1; column < xs.size(); ++column) {
        const Patch strip{{xs[column - 1], area.min.y}, {xs[column], area.max.y}};
        // Take an area of 10 by 4 with a hole at x 4 to 6, y 0 to 3. A grid cuts all three columns
        // at y = 3 and leaves 5 pieces; fewest cuts only the middle column and leaves 3.
        const std::vector<float> ys = cutsAlong(1, cut == Cut::grid ? area : strip, holes);
        for (std::size_t row = 1; row < ys.size(); ++row) {
            const Patch piece{{strip.min.x, ys[row - 1]}, {strip.max.x, ys[row]}};
            // Any overlap means that the whole piece is hole, because the cuts already run along
            // the edges of the holes it could meet.
            const auto covers = [&](const Patch& hole) {
                return overlapAlong(0, piece, hole) && overlapAlong(1, piece, hole);
            };
            if (std::none_of(holes.begin(), holes.end(), covers)) pieces.push_back(piece);
        }
    }
    return pieces;
}

}  // namespace scenes::shell
