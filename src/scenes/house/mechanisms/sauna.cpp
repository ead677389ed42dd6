/*
 * Builds the sauna's door, the lever on the wall, the bar that can drop across the door, and the
 * source of a falling noise. The door, lever, bar and noise are handed to the dispatcher, which
 * keeps them for the Open button. The bar and the door also work on each other, through a trigger
 * on the bar and a tagged volume that swings with the door.
 */
#include "game/enemies/sauna.h"

#include "art/mechanisms/fittings.h"
#include "art/sounds/sounds.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/rooms.h"
#include "scenes/house/mechanisms/builders.h"

namespace scenes::mechanisms {

namespace {

Object buildLever(Object lever) {
    const Pose wall = plan::saunaLever.onWall();
    fixture("SaunaDial", wall, art::saunaDial());
    lever.placeIn({}, wall).setTag("bastuspakOff");
    lever.add<BoxCollider>(Vec3(0, 0, 0.2f), Vec3(0.65f, 1, 0.4f));
    part(lever, "Handle", at({0, 0, 0.05f}, Vec3(35, 0, 0)), art::saunaHandle());
    lever.add<Animator>();
    // The handle rests at 35 degrees and turns by -70, so it ends at -35. The clip finds it by
    // name among the lever's children, so "Handle" must match the part above.
    addBothWays(lever, Clip("BastuSpakOn").turn("Handle", {{0, Vec3(0)}, {0.3f, {-70, 0, 0}}}), "BastuSpakOff");
    return lever;
}

/// It stands beside the latch and drops across the door.
Object buildBar(House& house) {
    constexpr float length = 3.1f, height = 1.9f;
    const plan::Doorway& doorway = plan::saunaDoor;
    // The pivot is 0.18 outside the frame on the latch side. For a doorway 2 wide that is 1.18
    // from the middle, with the bracket 1.18 away on the hinge side. The bar reaches 2.9 past its
    // pivot, so once down it spans the 2.36 between them.
    const float pivot = -doorway.hingeSide * (doorway.size.x / 2 + 0.18f);
    Object bar = house.mechanisms.saunaBar.placeIn({}, at(doorway.point(pivot, height, 0.5f), doorway.yaw));
    const Vec3 middle{0, length / 2 - 0.2f, 0};
    bar.setTag("bastubomUppe").add<Renderer>(art::saunaBar(length));
    bar.add<BoxCollider>(middle, Vec3(0.4f, length, 0.2f));
    bar.add<BoxCollider>(middle, Vec3(0.3f, length, 0.2f)).setTrigger();
    // Kinematic, so that the clips move the bar and gravity does not.
    bar.add<RigidBody>(3.0f).setKinematic(true);
    bar.add<AudioSource>();
    bar.add<Animator>();
    // The sign follows the hinge side, so the upright bar falls towards the hinge and across the
    // door, not away from it.
    addBothWays(bar, swing("BastuBomNer", {0, 0, -90 * doorway.hingeSide}, 0.6f), "BastuBomUpp");
    auto& breaker = bar.add<game::bomDestroyTrigger>();
    breaker.taBortPlanka = art::sounds::woodSplinters();
    breaker.morvid = house.cast.morvid;
    fixture("BarBracket", at(doorway.point(-pivot, height, plan::thickness / 2), doorway.yaw), art::barBracket());
    return bar;
}

}  // namespace

void buildSauna(House& house, game::openDoors& dispatcher) {
    const Mechanisms& own = house.mechanisms;
    const plan::Doorway& doorway = plan::saunaDoor;
    const art::LeafShape shape = leafFor(doorway);
    addDoorLeaf(roomDoor(own.saunaDoor, doorway, art::saunaDoor(shape)));
    // A door that is forced open breaks the bar off with this.
    volume(own.saunaDoor, "BarBreaker", shape.center() * 1.3f, {0.3f, 1, 0.1f}).setTag("bomdestroyer");
    // Lies across the doorway itself, apart from the ground that the open leaf takes up, and stays
    // dormant until it is set to carve.
    own.saunaDoorCarving.placeIn({}, doorway).add<NavObstacle>(Vec3(0, 2, 0), doorway.size, NavObstacle::dormant);

    // A falling noise is used up, so each switching-on drops a new one.
    const Pose inside = at(plan::sauna.middle(0.6f));
    // The event fires at the very start of the clip. The action holds its own copies of the noise
    // and the pose, because it runs long after this function has returned.
    own.saunaNoise.placeIn({}, inside)
        .switchOff()
        .add<Animator>()
        .bind("noise", [noise = house.cast.fallingNoise, inside] { noise.spawn(inside); })
        .addAutoClip(Clip("Noise").event(0, "noise").lasting(0.1f));

    dispatcher.bastuSpak = buildLever(own.saunaLever);
    dispatcher.bastuSteam = house.cast.saunaSteamEmitter;
    dispatcher.bastuBom = buildBar(house);
    dispatcher.bastuDoor = own.saunaDoor;
    dispatcher.bastuDoorCarv = own.saunaDoorCarving;
    dispatcher.noiceObjectBastu = own.saunaNoise;
}

}  // namespace scenes::mechanisms
