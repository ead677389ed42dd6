/*
 * Turns a table of flights into fixed meshes and colliders under one parent. Each entry names the
 * room at its foot and the room at its head, and points probed beside and beyond the flight are
 * tested against those two rooms to decide where banisters stand and whether the slot at the head
 * is filled. Everything under a Stairs object is in the flight's own space, which climbs from -z
 * to +z.
 */
#include "art/building/stairs.h"

#include "engine/physics/collider.h"
#include "scenes/house/shell/shell.h"

namespace scenes::shell {

namespace {

struct Staircase {
    plan::Spot flight;
    const plan::Room &below, &above;
    art::Paint steps, sides;
    std::optional<art::Paint> runner;
};

// Replaces the point's height with one just above the room's floor, so only its place on the plan
// counts and one point can be tested against both storeys.
bool isInside(const plan::Room& room, Vec3 point) { return room.inside().contains({point.x, room.floor + 1, point.z}); }

// The collider spans eight corners, 0.12 to either side of the line. The line must not be vertical
// or of no length, or the cross product is zero and cannot be normalized.
void addBanister(Object stairs, Vec3 from, Vec3 to, bool joins = false) {
    addFixed(stairs, art::banister(from, to, joins));
    const Vec3 side = glm::normalize(glm::cross(to - from, axis::up)) * 0.12f;
    std::vector<Vec3> corners;
    for (Vec3 end : {from, to})
        for (Vec3 foot : {end - side, end + side})
            corners.insert(corners.end(), {foot, foot + axis::up * art::banisterHeight});
    stairs.addChild("Banister").add<MeshCollider>(std::move(corners));
}

void addStaircase(Object parent, const Staircase& staircase) {
    const plan::Spot& flight = staircase.flight;
    const float x = flight.size.x / 2, rise = flight.size.y, z = flight.size.z / 2;
    // A slot between the head of the flight and the wall would only swallow things, so it is filled.
    const float filled =
        isInside(staircase.below, flight.inFront(0.5f)) && !isInside(staircase.below, flight.inFront(1)) ? 0.75f : 0;

    const Object stairs = parent.addChild("Stairs", flight);
    addFixed(stairs, art::flightOfStairs(flight.size, filled, staircase.steps, staircase.sides, staircase.runner));
    // A plain wedge stands in for the steps, so the collider is a smooth slope.
    stairs.addChild("StairColliderC")
        .setTag("golv")
        .add<MeshCollider>(
            std::vector<Vec3>{{-x, 0, -z}, {x, 0, -z}, {-x, 0, z}, {x, 0, z}, {-x, rise, z}, {x, rise, z}});
    if (filled > 0) stairs.add<BoxCollider>(Bounds{{-x, 0, z}, {x, rise - plan::thickness, z + filled}});

    for (float side : {-1.0f, 1.0f}) {
        const Vec3 beside = flight.point(side * (x + 1), 0, 0);
        // With x = 0.5 on the positive side, the rail up the flight stands at 0.34, on the steps,
        // and the landing's at 0.66, clear of the opening.
        const float inner = side * (x - 0.16f), outer = side * (x + 0.16f);
        if (isInside(staircase.below, beside))
            addBanister(stairs, {inner, 0, 0.1f - z}, {inner, rise - 0.15f, z - 0.15f});
        if (!isInside(staircase.above, beside)) continue;
        addBanister(stairs, {outer, rise, z - 0.15f}, {outer, rise, -z - 0.16f});
        // Closes the opening at its foot end, but only where the upper room goes on past it.
        if (isInside(staircase.above, flight.point(0, 0, -z - 1)))
            addBanister(stairs, {outer, rise, -z - 0.16f}, {-inner, rise, -z - 0.16f}, true);
    }
}

}  // namespace

void addStairs(Object parent) {
    using namespace art::paints;
    using namespace plan;
    const Staircase staircases[]{
        {mainStairs, hall, landing, walnut(), panelling(rgb(0x654b39)), cloth(rgb(0x7c3232))},
        {backStairs, scullery, backLanding, oak(), planks(rgb(0x7e897b)), {}},
        {atticStairs, landing, boxRoom, oak(), planks(rgb(0x705943)), {}},
        {cellarStairs, cellarFoot, cellarHead, stone(), rubble(), {}},
        {shedStairs, shedFoot, woodshed, stone(), rubble(), {}},
    };
    for (const Staircase& staircase : staircases) addStaircase(parent, staircase);
}

}  // namespace scenes::shell
