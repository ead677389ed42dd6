#include "scenes/house/mechanisms/doors.h"

#include "art/sounds/sounds.h"

namespace scenes::mechanisms {

namespace {

constexpr float hingeInset = 0.03f;

template <class T>
T& makeDoor(Object leaf, const plan::Doorway& doorway, Mesh mesh) {
    const art::LeafShape shape = leafFor(doorway);
    hangDoor(leaf, doorway, mesh);
    // The swinging leaf meets the player with this before it can push.
    leaf.add<BoxCollider>(shape.center(), shape.box() + Vec3(0.3f, 0, 0.5f)).setTrigger();
    auto& door = makeOpenable<T>(leaf, swing, {0, doorway.openYaw(), 0});
    door.Innerdoor = keepOutOfOpenLeaf(doorway);
    door.doorOpen = art::sounds::doorOpens();
    door.doorClose = art::sounds::doorCloses();
    return door;
}

}  // namespace

art::LeafShape leafFor(const plan::Doorway& doorway) {
    return {{doorway.size.x - hingeInset - 0.01f, doorway.size.y - 0.02f}, doorway.hingeSide};
}

Pose hingeOf(const plan::Doorway& doorway, float depth) {
    return at(doorway.point(doorway.hingeSide * (doorway.size.x / 2 - hingeInset), doorway.size.y / 2, depth),
              doorway.yaw);
}

Object keepOutOfOpenLeaf(const plan::Doorway& doorway, NavObstacle::Kind kind) {
    return keepOut(hingeOf(doorway), {0, 0, doorway.size.x / 2 + 0.05f}, {0.3f, doorway.size.y, doorway.size.x + 0.1f},
                   kind);
}

Object hangDoor(Object leaf, const plan::Doorway& doorway, Mesh mesh) {
    const art::LeafShape shape = leafFor(doorway);
    dressLeaf(leaf.placeIn({}, hingeOf(doorway)), shape, mesh);
    // Smaller than the ground that it keeps free when open, so that nobody who goes round that is stopped by this.
    leaf.add<NavObstacle>(shape.center(), shape.box() - Vec3(0.3f, 0, 0.1f));
    return leaf;
}

namespace {

template <class T>
Object lockableDoor(Object leaf, const plan::Doorway& doorway, Mesh mesh) {
    auto& door = makeDoor<T>(leaf, doorway, mesh);
    door.doorLockedLjud = art::sounds::doorRattles();
    door.doorUnLockedLjud = art::sounds::doorUnlocks();
    Ref<Animator>(leaf)->addClip(rattle("InnerdoorLocked"));
    return leaf;
}

}  // namespace

Object roomDoor(Object leaf, const plan::Doorway& doorway, Mesh mesh) {
    return lockableDoor<game::OpenCloseDoors>(leaf, doorway, mesh);
}

Object atticDoor(Object leaf, const plan::Doorway& doorway, Mesh mesh) {
    // Anyone may open it the first time; once it has shut itself, only she can.
    return lockableDoor<game::OpenCloseDoorVind>(leaf, doorway, mesh).setTag("innerdoorClosed");
}

Object smallDoor(const plan::Doorway& doorway, Color color) {
    const Mesh mesh = art::boardedDoor(leafFor(doorway), art::paints::paintedWood(color));
    return makeDoor<game::OpenCloseSmallDoors>(Object::create("SmallDoor"), doorway, mesh).object();
}

}  // namespace scenes::mechanisms
