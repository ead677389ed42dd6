/*
 * Puts together the fixed part of the house under one root: night sky and moonlight, rooms, stairs
 * and furniture, then openings, the blocked exit and the markers. buildLevel runs the steps in
 * turn, and the helpers take their measures from the plan and the shell.
 */
#include "scenes/house/parts/level.h"

#include "art/building/exterior.h"
#include "art/building/stairs.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/render/rooms.h"
#include "game/enemies/waypoints.h"
#include "scenes/house/rooms/rooms.h"

namespace scenes {

namespace {

void addNight(Object root) {
    root.addChild("Sky").add<Renderer>(art::nightSky(shell::towardsMoon)).material.shader = Shading::sky;
    setAmbientLight(rgb(0x4c5a7c));
    // The light shines along the reverse of the direction in which the sky is drawn with its moon,
    // so shadows agree with it.
    addLight({.kind = Light::Kind::moon,
              .direction = -shell::towardsMoon,
              .color = shell::moonlight,
              .intensity = 1.05f,
              .softness = 0.15f});
}

void addOpenings(Object root) {
    // The exit is left out, as nothing is ever seen through it.
    for (const plan::Spot& doorway : shell::doorways())
        if (doorway.position != plan::exitDoor.position) addOpening(doorway.bounds());
    for (const Bounds& hole : shell::floorHoles()) {
        // The well's hole gets neither an opening nor a rim here.
        if (hole.contains(plan::wellHole.position)) continue;
        addOpening(hole);
        shell::addFixed(root, art::holeRim(hole.size()), at(hole.center()));
    }
}

/// The exit door never swings, so all that lies behind it is the dark in its cracks.
void closeTheExit(Object root) {
    // One unit wider and higher than the door, so the dark reaches 0.5 past each edge and no crack
    // shows its border.
    const Vec3 size = plan::exitDoor.size + Vec3(1, 1, 0);
    const Mesh dark =
        art::makeMesh("behind the exit", [&](art::MeshBuilder& m) { m.paint(art::paints::soot()).box(Vec3(0), size); });
    const Vec3 center = plan::exitDoor.point(0, plan::exitDoor.size.y / 2, 0.05f - plan::thickness);
    shell::addFixed(root, dark, at(center)).add<BoxCollider>(Vec3(0), size);
}

// A trigger, so things fall into it and are not stopped by it. It is known by its tag.
void addCatchFloor(Object root, Vec3 center, Vec3 size) {
    root.addChild("CatchFloor", at(center)).setTag("resetfloor").add<BoxCollider>(Vec3(0), size).setTrigger();
}

void addMarkers(Object root) {
    for (std::size_t i = 0; i < plan::waypoints.size(); ++i)
        root.addChild(game::waypointName(i), at(plan::waypoints[i]));
    root.addChild("ObjectResetPoint", at(plan::objectResetPoint));
    // The wide one has its top 4 below the cellar floor. The small one lies under the well's hole,
    // its top 4.5 down.
    addCatchFloor(root, {0, plan::cellarY - 8, 15}, {200, 8, 200});
    addCatchFloor(root, plan::wellHole.point(0, -5.5f, 0), {4, 2, 4});
    root.addChild("Navigation").add<NavSurface>("house");
}

}  // namespace

void buildLevel(const Level& level) {
    addNight(level.root);
    // Paler than the dark corners, so that it reads as mist and doors stand out against it. The options turn it on.
    fog().color = rgb(0x2b323b);
    for (const plan::Room* room : plan::rooms) shell::addStructure(level.root, *room);
    shell::addStairs(level.root);
    rooms::furnishAll(level.root);
    addOpenings(level.root);
    closeTheExit(level.root);
    addMarkers(level.root);
}

}  // namespace scenes
