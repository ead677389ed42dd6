/*
 * Builds the exit door with what holds it shut: planks, a bar, padlocks, cables, and three extra
 * locks that start switched off. `buildExitDoor` places the door first, since the helpers hang
 * their parts on it, and then fills two receivers. `pickUp` gets the parts that the player's hand
 * works on, and `CheckExitDoor` on the game controller gets the extra locks, the spare places and
 * the scene references. `addCable` and `addPadlock` are open to the other builders too.
 */
#include "game/flow/exit_door.h"

#include "art/items/items.h"
#include "art/puzzles/locks.h"
#include "art/sounds/sounds.h"
#include "engine/physics/joints.h"
#include "game/enemies/loose_props.h"
#include "game/enemies/noise_makers.h"
#include "scenes/house/items/builders.h"
#include "scenes/house/plan.h"

// All is laid out in the doorway's frame: +z points into the hall, and +x is on the left of whoever faces the door.
namespace scenes {
namespace {

using namespace game;
using namespace props;

// Where the door's front face stands on the z axis. The door's collider ends here, and the bar,
// the padlock and the lock plates are set off from it, so a change moves them together.
constexpr float leafFace = 0.1f;

/// It swings on the nail at one end until it is knocked off. It stands clear of the locks, so none stops it.
void addPlank(const House& house, float height, float side) {
    const Object plank = Object::create("DoorPlank");
    // The plank has no parent, so the door's pose is multiplied in to carry a place in the
    // doorway's frame out to the world. The sign of `side` tilts the plank 4 degrees one way or
    // the other.
    nailPlank(house, plank, "planka", plan::exitDoor.pose() * facingOut({0, height, 0.56f}, 4 * side));
    // `nailPlank` has to run before this, as it gives the new plank the rigid body fetched here.
    plank.get<RigidBody>()->setDamping(0.1f, 0.5f);
    // Side 1 puts the hinge at x = -1.35 on the plank and side -1 puts it at 1.35, so the two
    // planks hang from opposite ends.
    plank.add<HingeJoint>(Vec3(-1.35f * side, 0, 0), axis::up);
}

void addBarAndPadlock(const House& house, pickUp& hand) {
    const Object door = house.items.exitDoor;
    const Object bar = part(door, "DoorBar", at({0, 1.72f, leafFace + 0.16f}), art::lock::doorBar());
    // Kinematic, so gravity leaves the bar where it is until that flag is cleared. The padlock
    // below hangs 0.14 further into the hall, in front of the bar.
    makeTarget(bar, "Untagged", Vec3(0), {2.6f, 0.24f, 0.09f}).add<RigidBody>(4.0f).setKinematic(true);
    addNoise<PlanksMakesSound>(bar, art::sounds::heavyMetalFalls(), house.cast.noiseMarker);
    hand.Bom = bar;
    addPadlock(house, door, "hanglock", art::lock::padlock(0x4f9bf0), {0, 1.66f, leafFace + 0.3f});
}

void addCables(Object door, pickUp& hand) {
    const auto addLamp = [&](float x) {
        const Object lamp = part(door, "DoorLamp", at({x, 5.05f, 0.42f}), art::lock::doorLamp());
        lamp.get<Renderer>()->material.color = rgb(0xff2414);
        return lamp;
    };
    hand.LampaDoor1 = addLamp(-0.45f);
    hand.LampaDoor2 = addLamp(0.45f);
    // Only the cut cable goes to `hand`. The whole one is known by its tag, and the cut one starts
    // switched off in the same box.
    hand.avklipptKabel = addCable(plan::hallCable.onWall(), "bluekabel", 2.72f).cut;
    hand.avklipptKabelCellar = addCable(plan::cellarCable.onWall(), "bluekabelcellar", 3.3f).cut;
}

Object addCodeLock(const House& house, pickUp& hand) {
    const Object lock = part(house.items.exitDoor, "CodeLock", at({-0.75f, 2.85f, leafFace}), art::lock::boltPlate());
    hand.DdoorLock =
        animate(part(lock, "Bolt", at({0, 0, 0.1f}), art::lock::bolt()), {slide("DlockAnim", {0.32f, 0, 0}, 0.5f)});
    // Hung under the plate rather than the door, so the padlock stays hidden until the whole lock
    // is switched on.
    addPadlock(house, lock, "dpadlock", art::lock::codePadlock(), {0.3f, 0.02f, 0.14f});
    return lock.switchOff();
}

Object addBatteryLock(pickUp& hand) {
    // This box stands on a wall and not on the door, so it gets no parent and takes its pose
    // straight from the plan.
    const Object box = part(Object(), "BatteryLock", plan::batteryLock.onWall(), art::lock::batteryBox());
    part(box, "Bolt", {}, art::lock::batteryBolt());
    makeTarget(box, "batteryholder", {0, 0, 0.18f}, {1.05f, 1.3f, 0.36f});
    // The clip finds its part by name, so the child must go on being called `Bolt`.
    animate(box, {Clip("BatteryLockOpen").move("Bolt", {{0, Vec3(0)}, {0.8f, {0.8f, 0, 0}}})});

    const Vec3 up(0), halfway{35, 0, 0};
    // Turns are counted from the pose in which the lever was built, and an empty name means the
    // animated object itself. The good pull swings 120 degrees in 0.4 seconds; the failed one gets
    // to 35 degrees by 0.15 and is back by 0.35.
    hand.batterySpak =
        animate(part(box, "Lever", at({-0.22f, 0.2f, 0.26f}, Vec3(25, 0, 0)), art::lock::leverArm(0.36f)),
                {swing("BattSpakOK", {120, 0, 0}, 0.4f),
                 Clip("BattSpakNotOK").turn("", {{0, up}, {0.15f, halfway}, {0.35f, up}})});
    hand.batteryOnPlace = part(box, "FittedBattery", facingOut({0.02f, -0.3f, 0.2f}), art::item::battery()).switchOff();
    return box.switchOff();
}

/// The motor on the door, and its lever behind the plate in the yard.
Object addExtremeLock(const House& house, pickUp& hand) {
    const Object motor = part(house.items.exitDoor, "LockMotor", at({0.62f, 2.5f, leafFace}), art::lock::lockMotor());
    makeTarget(motor, "lockmotor", {0, 0, 0.17f}, {0.8f, 0.6f, 0.34f});
    // Shut and open are two models in the same place, of which one should show at a time. It
    // starts shut.
    hand.extremeLockOn = part(motor, "Shut", {}, art::lock::lockMotorRods(true));
    hand.extremeLockOff = part(motor, "Open", {}, art::lock::lockMotorRods(false)).switchOff();

    // The lever hangs behind the yard's screw plate and not under the motor, so switching the
    // motor off does not hide it.
    const Object lever = part(house.mechanisms.behindScrewPlateOutside, "LockLever", {}, art::lock::leverBase());
    part(lever, "Arm", at({0, 0, 0.12f}, Vec3(22, 0, 0)), art::lock::leverArm(0.4f));
    animate(makeTarget(lever, "spak", {0, 0, 0.15f}, {0.7f, 0.95f, 0.3f}),
            {Clip("Spak").turn("Arm", {{0, Vec3(0)}, {0.45f, {135, 0, 0}}})});
    return motor.switchOff();
}

}  // namespace

Cable addCable(const Pose& onWall, std::string_view tag, float conduit) {
    const Object box = fixture("JunctionBox", onWall, art::lock::junctionBox(conduit));
    return {makeTarget(part(box, "Cable", {}, art::lock::cable(false)), tag, {0, 0, 0.2f}, {1, 1.2f, 0.4f}),
            part(box, "CutCable", {}, art::lock::cable(true)).switchOff()};
}

Object addPadlock(const House& house, Object parent, std::string_view tag, Mesh mesh, Vec3 position) {
    const Object padlock =
        makeTarget(part(parent, "Padlock", at(position), mesh), tag, {0, -0.28f, 0}, {0.56f, 0.62f, 0.16f});
    padlock.add<RigidBody>().setKinematic(true);
    // Once it falls, the padlock passes through the player instead of pushing against them.
    ignoreCollisions(*padlock.get<Collider>(), *house.player.body.get<Collider>());
    addLandingVolume(padlock).add<onlySound>().ObjectLjud = art::sounds::metalFalls();
    return padlock;
}

void buildExitDoor(const House& house, pickUp& hand) {
    // Comes first, because the helpers below read `house.items.exitDoor` and expect it in its
    // place.
    const Object door = house.items.exitDoor.placeIn({}, plan::exitDoor);
    door.add<Renderer>(art::lock::exitDoor(), Mobility::fixed);
    addSolid(door.setTag("exitdoor"), {-1.4f, 0, -0.3f}, {1.4f, 4.4f, leafFace});
    addPlank(house, 3.5f, 1);
    addPlank(house, 0.68f, -1);
    addBarAndPadlock(house, hand);
    addCables(door, hand);

    auto& check = house.gameController.add<CheckExitDoor>();
    wireFreezer(house, check);
    check.extraLock = addCodeLock(house, hand);
    check.extraLockHard = addBatteryLock(hand);
    check.extraLockExtreme = addExtremeLock(house, hand);
    check.padlockCodePL = laySpares(house, Item::codeNote);
    check.battery = laySpares(house, Item::battery);
    check.blackScreen = house.hud.blackScreen;
    check.blackScreenTexture = house.hud.blackScreen;
    check.crouchButton = house.hud.crouchButton;
    // Copied out of `hand`, so the text must have been set there before this function is called.
    check.CantopenDoorYetText = hand.CantopenDoorYetText;
    check.Morvid = house.cast.morvid;
    check.MorvidSkin = house.cast.morvidEyeColor;
    check.MorvidBone = house.cast.morvidBody;
}

}  // namespace scenes
