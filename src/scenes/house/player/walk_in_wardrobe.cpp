/*
 * Builds the walk-in wardrobe as a case with an open front, two doors that stand open, and two
 * volumes inside. Both doors are made before anything is wired, since the components on them and
 * on the closing volume refer to the pair.
 */
#include "art/player/hideaways.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/player/hiding_volumes.h"
#include "game/player/wardrobe.h"
#include "scenes/house/plan.h"
#include "scenes/house/player/builders.h"

namespace scenes {
namespace {

using namespace game;

constexpr plan::Spot spot = plan::walkInWardrobe;
constexpr Vec3 size = spot.size;

Object buildCase() {
    const Object wardrobe = Object::create("WalkInWardrobe", {}, spot);
    wardrobe.add<Renderer>(art::walkInWardrobe(size), Mobility::fixed);
    // One box would fill the inside, so the sides and the back get separate ones and the front
    // stays open.
    for (float side : {-1.0f, 1.0f})
        wardrobe.add<BoxCollider>(Vec3(side * (size.x / 2 - 0.1f), size.y / 2, 0), Vec3(0.3f, size.y, size.z));
    wardrobe.add<BoxCollider>(Vec3(0, size.y / 2, -size.z / 2), Vec3(size.x, size.y, 0.3f));
    return wardrobe;
}

/// A door that stands open. `side` is -1 or 1.
Object addDoor(Object wardrobe, float side, std::string closeClip, std::string openClip) {
    // The width is negative for side 1, so the leaf runs from its hinge towards the middle. In a
    // case 4 wide the hinge is at 1.83 and the leaf is 1.82 long, so when shut it ends 0.01 from
    // the centre; its collider, 0.03 longer at each end, crosses it.
    const float width = -side * (size.x / 2 - 0.18f), height = size.y - 0.32f, openYaw = side * 105;
    const Object door =
        wardrobe.addChild("WardrobeDoor", at({side * (size.x / 2 - 0.17f), 0, size.z / 2 + 0.06f}, openYaw));
    door.add<Renderer>(art::slattedDoor(width, height));
    const Vec3 center{width / 2, height / 2, 0},
        leaf{std::abs(width) + 0.06f, height, 0.16f};  // No ray slips between the two.
    door.add<BoxCollider>(center, leaf);
    door.add<NavObstacle>(center, leaf);

    // The keys are offsets from the open pose: at side 1 the door stands at 105 and turns by -105,
    // ending shut at 0. The reversed clip leads back to the open pose.
    const Clip closing = Clip(std::move(closeClip)).turn("", {{0, {0, 0, 0}}, {0.6f, {0, -openYaw, 0}}});
    door.add<Animator>().addClip(closing).addClip(closing.reversed(std::move(openClip)));
    return door;
}

}  // namespace

void buildWalkInWardrobe(House& house) {
    const Object wardrobe = buildCase();
    const Object left = addDoor(wardrobe, 1, "VgarderobDoorClose", "VgarderobDoorOpen");
    const Object right = addDoor(wardrobe, -1, "HgarderobDoorClose", "HgarderobDoorOpen");
    const auto wire = [&](auto& part) -> auto& {
        // Only the WardrobeWires part is assigned, so a component's own fields stay untouched and
        // can be set on the returned reference.
        static_cast<WardrobeWires&>(part) = {left, right, house.hud.wardrobeButton, house.cast.pursuer,
                                             house.player.body};
        return part;
    };

    auto& leftWatcher = wire(left.add<IfgarderobDoorOpens>());
    leftWatcher.gardeDoorH = right;
    leftWatcher.gardeDoorsOpen = art::sounds::cupboardOpens();
    wire(right.add<IfHgarderobDoorOpens>()).gardeDoorV = left;
    house.hud.wardrobeButton.add<WardrobeButton>().doorV = left;

    // The doors shut once the player is well inside.
    const Object back = addVolume("WardrobeVolume", at(spot.point(0, 0, -0.7f)), {size.x - 0.6f, 3, 1.2f});
    wire(back.add<triggerCloseGarderobdoor>()).gardeDoorsClose = art::sounds::cupboardCloses();
    // This volume covers depths from -1.3 to 0.7 and the closing one from -1.3 to -0.1, so a
    // player coming from the front enters this one first.
    addVolume("WardrobeNook", at(spot.point(0, 0, -0.3f)), {size.x - 0.6f, 3, 2}).add<hideTrigger>().morvid =
        house.cast.morvid;
}

}  // namespace scenes
