/*
 * Builds what stays shut until the right thing is brought: the safe, the weapon cabinet, the loft
 * door and the secret wall with its lectern. The cases are hollow boxes of solids with a hinged
 * door in front, while the two ways through are sealed for navigation until their clip ends.
 * Builders either return the spot where a prize may lie or lay the contents themselves. Locks and
 * fitted pieces that change in play are left in `hand`, the pieces switched off.
 */
#include "art/items/items.h"
#include "art/puzzles/locks.h"
#include "art/puzzles/puzzles.h"
#include "art/sounds/sounds.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/render/rooms.h"
#include "scenes/house/items/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

using namespace props;

/// The solid sides of a case whose hollow, open towards +z, lies between `low` and `high`.
void addCaseWalls(Object object, const plan::Spot& spot, Vec3 low, Vec3 high) {
    // The case stands on y 0 and is centred on x and z. For the safe this gives a base up to 1.05,
    // a top from 2 upwards, two sides and a back ending at z -0.55, all stopping at z 0.58, just
    // short of the door.
    const float x = spot.size.x / 2, back = -spot.size.z / 2;
    addSolid(object, {-x, 0, back}, {x, low.y, high.z});
    addSolid(object, {-x, high.y, back}, {x, spot.size.y, high.z});
    addSolid(object, {-x, low.y, back}, {low.x, high.y, high.z});
    addSolid(object, {high.x, low.y, back}, {x, high.y, high.z});
    addSolid(object, {low.x, low.y, back}, {high.x, high.y, low.z});
}

/// Has Morvid walk round a leaf once `opening` has swung it to `open`. It reaches `width` along x from its hinge.
void addOpening(Object animated, const Clip& opening, const Pose& open, float width) {
    // `width` may be negative: the safe's -1.52 puts the middle at -0.76 and the size at 1.52. The
    // obstacle lies where the leaf will end up, so it must stay dormant until the leaf is there.
    const Ref<NavObstacle> ground =
        mechanisms::keepOut(open, {width / 2, 0, 0}, {std::abs(width), 4, 0.2f}, NavObstacle::dormant);
    // An empty list still gives the object its Animator, which the clip needs.
    mechanisms::addClipThen(animate(animated, {}), opening, 1, [ground] { ground->setCarving(true); });
}

/// The door reaches `size.x` along x from its hinge.
void addCaseDoor(Object owner, Mesh mesh, Vec3 hinge, Vec2 size, std::string_view tag, std::string_view clip) {
    // The hinge lies at half the door's height, so the target is centred on y 0.
    const Object door = part(owner, "CaseDoor", at(hinge), mesh);
    makeTarget(door, tag, {size.x / 2, 0, 0}, {glm::abs(size), 0.12f});
    // The sign follows the side the leaf reaches to, so that its free edge comes out towards +z:
    // 115 for the safe, hinged on the right, and -115 for the cabinet, hinged on the left.
    const Vec3 open{0, size.x < 0 ? 115 : -115, 0};
    addOpening(door, swing(clip, open, 1.4f), door.pose() * at(Vec3(0), open), size.x);
}

/// A doorway that stays shut, to Morvid too, until its clip moves "Leaf" out of the way.
Object addSealedWay(std::string_view name, const plan::Doorway& doorway, Clip& opening) {
    const Object way = Object::create(name, {}, doorway);
    way.addChild("Seal").add<NavObstacle>(Vec3(0, doorway.size.y / 2, 0), doorway.size, NavObstacle::carving);
    // This adds a track to the caller's clip, so the clip must come through here before it is
    // given to an animator.
    opening.show("Seal", {{0, true}, {opening.length, false}});
    return way;
}

}  // namespace

// Returns a spot on the floor of the hollow, at height 1.05.
Object buildSafe() {
    const Object safe = fixture("Safe", plan::safe, art::lock::safe());
    addCaseWalls(safe, plan::safe, {-0.68f, 1.05f, -0.55f}, {0.68f, 2, 0.58f});
    addCaseDoor(safe, art::lock::safeDoor(), {0.76f, 1.21f, 0.66f}, {-1.52f, 1.72f}, "safedoor", "safeDoorOpen");
    return safe.addChild("InSafe", at({0, 1.05f, 0.1f}));
}

void buildWeaponCabinet(const House& house) {
    const Object cabinet = fixture("WeaponCabinet", plan::weaponCabinet, art::lock::weaponCabinet());
    addCaseWalls(cabinet, plan::weaponCabinet, {-1, 1.32f, -0.36f}, {1, 3.33f, 0.34f});
    addCaseDoor(cabinet, art::lock::weaponCabinetDoor(), {-1.08f, 2.32f, 0.41f}, {2.16f, 2.16f}, "vapenskopdoor",
                "VapenDoorOpen");
    layItem(house, Item::crossbow, cabinet, facingOut({0, 2.42f, -0.32f}, -90));
    for (const Vec2& place : {Vec2(-0.7f, -0.3f), Vec2(0.7f, -0.3f), Vec2(-0.3f, 0)})
        layItem(house, Item::dart, cabinet, facingOut({place.x, 1.7f, place.y}, -90));
}

Object buildLoftDoor(game::pickUp& hand) {
    const plan::Doorway& doorway = plan::spiderLoftDoor;
    const Vec3 shut(0), open{0, doorway.openYaw(), 0};
    // The leaf holds still for the first 0.6 seconds, a little longer than the lock's own swing of
    // 0.5, and is open at 2.2.
    Clip opening = Clip("vind2DoorOpen").turn("Leaf", {{0, shut}, {0.6f, shut}, {2.2f, open}});
    const Object way = addSealedWay("LoftDoor", doorway, opening);
    // The leaf is turned about, so that its front is towards the box room.
    const Object leaf = part(way, "Leaf", at({-doorway.size.x / 2, 0, 0}, 180), art::lock::loftDoor());
    // Since the leaf is turned by 180 degrees, reaching towards its own -x carries it from the
    // hinge across the doorway. The width given to addOpening is negative for the same reason.
    addSolid(leaf, {-doorway.size.x, 0, -0.1f}, {0, doorway.size.y, 0.1f});
    addDoorLeaf(leaf);
    addOpening(way, opening, leaf.pose() * at(Vec3(0), open), -doorway.size.x);

    const Object lock = part(leaf, "LoftLock", at({-1.95f, 1.9f, 0.08f}), art::lock::loftLock());
    animate(makeTarget(lock, "vind2lock", {0, 0, 0.08f}, {0.8f, 0.9f, 0.16f}),
            {swing("vind2LockOpen", {0, 0, 90}, 0.5f)});
    way.add<AudioSource>();
    lock.add<AudioSource>();
    hand.specialkeyDoor = way;
    hand.specialkeyLock = lock;
    hand.specialkeyInPlace =
        part(lock, "FittedKey", {{0.035f, 0.04f, 0.2f}, euler(0, 90, 0) * euler(-90, 0, 0)}, art::item::specialKey())
            .switchOff();
    // The spot is placed in the world and not under the door, so the swing does not carry it
    // along.
    return Object::create("InLoft", {}, at(plan::spiderLoftPrize));
}

void buildSecretWall(game::pickUp& hand) {
    const Vec3 size = plan::secretWall.size;
    // The slab sinks by its height less 0.01. Its solid is 0.02 lower than the slab, so it ends
    // 0.01 below the threshold and nothing catches on it.
    Clip sinking = Clip("fakeWallMove").move("Leaf", {{0, Vec3(0)}, {3.5f, {0, -size.y + 0.01f, 0}}});
    const Object way = addSealedWay("SecretWall", plan::secretWall, sinking);
    const Object slab = part(way, "Leaf", {}, art::puzzle::secretWall(size));
    addSolid(slab, {-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y - 0.02f, size.z / 2});
    addDoorLeaf(slab);
    mechanisms::addClipThen(animate(way, {}), sinking, 0.05f,
                            [way, sound = art::sounds::stoneSlides()] { playSoundAt(sound, way.position()); });
    hand.secretWall = way;

    const Object lectern = fixture("Lectern", plan::bookPlace, art::puzzle::lectern());
    addSolid(lectern, {-0.4f, 0, -0.4f}, {0.4f, 1.2f, 0.4f});
    // The tilt of 28 degrees belongs to the desk, so the book placed on it lies along the slope.
    const Object desk = lectern.addChild("BookPlace", at({0, 1.52f, 0}, Vec3(28, 0, 0)));
    makeTarget(desk, "bookplace", Vec3(0), {1.15f, 0.2f, 0.95f});
    hand.bookInPlace = part(desk, "PlacedBook", at({0, 0.06f, 0}, 180), art::item::book()).switchOff();
}

}  // namespace scenes
