/*
 * Builds the garage door with its padlock, and the brick wall beyond it that the car breaks
 * through. Door and wall are both placed from `plan::garageDoor`, so a change to the plan moves
 * them together. `buildBrickWall` hands the whole wall, two clouds of dust and the collapsed wall
 * to the car's front sensor, so it must run before the sensor has to use them.
 */
#include "art/car/garage.h"

#include "art/kit/canvas.h"
#include "art/sounds/sounds.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/render/rooms.h"
#include "game/house/car_sensors.h"
#include "scenes/house/car/builders.h"

namespace scenes::car {

namespace {

Object dust(Object parent, const Pose& pose, int puffs, float speed) {
    Object object = parent.addChild("Dust", pose);
    // Nothing is emitted over time: all the puffs are born in one burst. They swell while their
    // alpha falls to zero, so none pops out of view when its 2.4 seconds are over.
    object.add<Particles>(ParticleStyle{.perSecond = 0,
                                        .burst = puffs,
                                        .lifeSeconds = 2.4f,
                                        .birthBox = {4, 2.4f, 0.3f},
                                        .velocity = {0, 0.2f, speed},
                                        .scatter = 1,
                                        .gravity = {0, -0.4f, 0},
                                        .drag = 0.7f,
                                        .startSize = 0.7f,
                                        .endSize = 1.7f,
                                        .startColor = rgb(0xb8a08c, 0.45f),
                                        .endColor = rgb(0xb8a08c, 0)});
    return object;
}

/// Thrown ahead of the car and to its sides, where they stay.
void addFlyingBricks(Object wall) {
    for (int i = 0; i < 8; ++i) {
        // `i / 2` is a whole-number division, so bricks come in pairs, one to each side at the
        // same height, and higher ones fly longer. Brick 5 is on the +1 side at 0.8 + 0.7 * 2 =
        // 2.2 and flies for about 1.01 seconds.
        const float side = i % 2 ? 1.0f : -1.0f, height = 0.8f + 0.7f * float(i / 2), flight = 0.7f + 0.14f * height;
        const Vec3 start{side * 0.9f, height, 0};
        // This is an offset from `start`, not a place: `0.2f - height` brings a brick down to 0.2
        // above the wall's foot, whatever height it left.
        const Vec3 thrown{side * (1.3f + 0.6f * art::hashNoise(i, 1)), 0.2f - height, -3 - 7 * art::hashNoise(i, 2)};
        std::vector<Key> arc;
        // Sideways and forward the motion is even, while the fall grows with the square of time.
        // The extra hop, `share * (1 - share)`, is zero at both ends, so it does not shift the
        // landing place.
        for (float share : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f})
            arc.push_back(
                {flight * share, thrown * Vec3(share, share * share, share) + axis::up * 2.5f * share * (1 - share)});
        part(wall, "Bricks", at(start), art::garage::rubble(i % 3))
            .add<Animator>()
            .addAutoClip(Clip("Fly")
                             .move("", arc, Easing::linear)
                             .turn("", {{0, {270, 0, 0}}, {flight, {0, side * 100, 0}}}, Easing::linear));
    }
}

}  // namespace

void buildGarageDoor(House& house) {
    const plan::Doorway& doorway = plan::garageDoor;
    const Vec2 size{doorway.size};
    const Pose pose = at(doorway.point(0, 0, 0.1f), doorway.yaw);
    Object door = house.car.garageDoor.placeIn({}, pose);
    door.add<Renderer>(art::garage::door(size));
    // Up and over: the foot rises in the doorway while the head runs in under the ceiling.
    door.add<Animator>().addClip(
        Clip("garageportOpen")
            .move("", {{0, Vec3(0)}, {0.6f, {0, 0.5f, 0.2f}}, {1.3f, {0, 2.3f, 0.3f}}, {2.2f, {0, 4.3f, 0.3f}}})
            .turn("", {{0, Vec3(0)}, {0.6f, {28, 0, 0}}, {1.3f, {58, 0, 0}}, {2.2f, {88, 0, 0}}}));
    addDoorLeaf(door);
    // Not a child of the door, so this box stays in the doorway while the door lifts.
    Object::create("GarageDoorHandle", {}, pose)
        .setTag("garageport")
        .add<BoxCollider>(Vec3(0, size.y / 2, 0), Vec3(size, 0.25f));

    // On the driver's side, where it can be reached even with the car against the door.
    const Vec3 staple{size.x / 2 - 0.3f, 2, 0.08f};
    part(door, "Hasp", at(staple), art::garage::hasp());
    Object padlock = part({}, "GaragePadlock", pose * at(staple + Vec3(0, -0.04f, 0.17f)), art::garage::padlock());
    // In the doorway's frame this box runs from 0.17 to 0.37 in depth, clear of the handle's box,
    // which ends at 0.125.
    padlock.setTag("hanglockgarage").add<BoxCollider>(Vec3(0, -0.26f, 0.02f), Vec3(0.5f, 0.6f, 0.2f));
    // Kinematic, so the padlock hangs in the air without falling until something releases it.
    padlock.add<RigidBody>(0.5f).setKinematic(true);
}

void buildBrickWall(game::carFrontSensor& sensor) {
    const Vec2 size{plan::brickWall.size};
    const Pose pose = at(plan::garageDoor.point(0, 0, -0.45f), plan::garageDoor.yaw);
    sensor.brickWallStart = part({}, "BrickWall", pose, art::garage::wall(size));
    sensor.brickWallStart.add<BoxCollider>(Vec3(0, size.y / 2, -0.1f), Vec3(size, 0.6f));
    sensor.brokenTextureMin = art::garage::bricks(1);
    sensor.brokenTextureMax = art::garage::bricks(2);
    // The wall's collider ends at 0.2 on this side, so dust placed at 0.4 with a positive speed
    // drifts away from it, towards the car.
    sensor.dust1 = dust({}, pose * at({0, 1.8f, 0.4f}), 12, 0.8f).switchOff();
    sensor.dust2 = dust({}, pose * at({0, 1.8f, 0.4f}), 22, 1.2f).switchOff();

    // The second dust and the bricks are children of the remains, so one object carries the whole
    // collapse.
    Object broken = part({}, "BrokenWall", pose, art::garage::wallRemains(size));
    sensor.brickWallBroken = soundWhileOn(broken, art::sounds::wallCollapses());
    dust(broken, at({0, 1.6f, -0.5f}), 30, -4);
    addFlyingBricks(broken);
}

}  // namespace scenes::car
