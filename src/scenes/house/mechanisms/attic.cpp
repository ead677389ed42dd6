// The cage and the spider's hatch.
#include "art/mechanisms/fittings.h"
#include "art/sounds/sounds.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "game/house/cage_door.h"
#include "scenes/house/mechanisms/builders.h"

namespace scenes::mechanisms {

namespace {

/// The grating to the left and right of the door.
void buildGrating(const Mechanisms& own) {
    const plan::Doorway& doorway = plan::cageDoor;
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> triangles;
    for (float side : {-1.0f, 1.0f}) {
        const float jamb = side * doorway.size.x / 2, wall = side * plan::cage.size.x / 2;
        // The indices count from the corners already stored, so this must come before the insert.
        // The left side uses 0 to 3, the right one 4 to 7.
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(std::uint32_t(corners.size()) + corner);
        corners.insert(corners.end(),
                       {{jamb, 0, 0}, {jamb, plan::cage.size.y, 0}, {wall, plan::cage.size.y, 0}, {wall, 0, 0}});
        // Rails that stop a body and let her see between them.
        for (float y : {0.3f, 1.2f})
            own.cageBars.add<BoxCollider>(Vec3((jamb + wall) / 2, y, 0), Vec3(std::abs(wall - jamb), 0.6f, 0.12f));
    }
    own.cageBars.placeIn({}, doorway);
    // The full-height surface starts disabled, so at first only the rails stop anything.
    own.cageGrating.placeIn({}, doorway).add<MeshCollider>(corners, triangles).setEnabled(false);
}

// Makes one pin with its knuckle at the door's hinge and places the given sparkle there, switched
// off. Pin and knuckle are not children of the leaf, so they stay put when it swings.
Object hingePin(std::string_view name, float height, Object sparkle) {
    const plan::Doorway& doorway = plan::cageDoor;
    const Pose pose = at(doorway.point(doorway.hingeSide * doorway.size.x / 2, height, 0), doorway.yaw);
    fixture("Hinge", pose, art::hingeKnuckle());
    Object pin = part({}, name, pose, art::hingePin());
    // It stands out on both sides of the bars: a day can end with the door shut and the player outside.
    pin.add<BoxCollider>(Vec3(0, 0.08f, 0), Vec3(0.4f, 0.65f, 0.5f));
    // Kinematic, so the pin does not drop out of its hinge by its own weight.
    pin.add<RigidBody>(0.3f).setKinematic(true);
    // The pin first rises by 0.35 out of the knuckle, then moves 0.5 sideways.
    pin.add<Animator>().addClip(
        Clip("sprintAnim").move("", {{0, Vec3(0)}, {0.5f, {0, 0.35f, 0}}, {0.9f, {0, 0.4f, -0.5f}}}));
    pin.add<game::sprintScript>().sparcle1 = sparkle.placeIn({}, pose).switchOff();
    sparkle.add<Particles>(ParticleStyle{.perSecond = 7,
                                         .lifeSeconds = 0.8f,
                                         .birthBox = Vec3(0.5f),
                                         .velocity = {0, 0.2f, 0},
                                         .scatter = 0.1f,
                                         .startSize = 0.16f,
                                         .endSize = 0.02f,
                                         .startColor = rgb(0xfff0c0),
                                         .glows = true});
    return pin;
}

}  // namespace

void buildCage(House& house) {
    const Mechanisms& own = house.mechanisms;
    const plan::Doorway& doorway = plan::cageDoor;
    const art::LeafShape shape{Vec2(doorway.size) - Vec2(0.12f, 0.16f), doorway.hingeSide, 0.12f};
    // The leaf is placed open and clips count from that pose, so shutting is the opening turn
    // reversed: with a yaw of 90, shut would be -90.
    const float shut = -doorway.openYaw();
    buildGrating(own);

    Object leaf = own.cageDoor.placeIn({}, hingeOf(doorway, 0) * at(Vec3(0), doorway.openYaw()));
    leaf.add<Renderer>(art::barredDoor(shape));
    leaf.add<MeshCollider>(topplingSlab(shape.center(), shape.box() - Vec3(0.3f, 0, 0)));
    // The trigger is 1.2 thicker than the leaf and so reaches 0.6 out from each face.
    leaf.add<BoxCollider>(shape.center(), shape.box() + Vec3(0, 0, 1.2f)).setTrigger();
    leaf.add<NavObstacle>(shape.center(), shape.box() - Vec3(0.3f, 0, 0.08f));
    leaf.add<AudioSource>();
    leaf.add<Animator>().addClip(rattle("prisondoorLocked", shut));
    addBothWays(leaf, swing("prisondoorClose", {0, shut, 0}, 0.6f), "prisondoorOpen");
    // Carving from the start, because the door starts open.
    keepOutOfOpenLeaf(doorway, NavObstacle::carving);

    auto& door = leaf.add<game::prisonDoorOpenClose>();
    door.doorOpen = art::sounds::cageOpens();
    door.doorClose = art::sounds::cageCloses();
    // The sparkles must exist before the pins are made, since hingePin places them and gives them
    // their particles.
    door.sparcle1 = Object::create("Sparkle1");
    door.sparcle2 = Object::create("Sparkle2");
    door.sprint1 = hingePin("Sprint1", 2.9f, door.sparcle1);
    door.sprint2 = hingePin("Sprint2", 1.2f, door.sparcle2);
    door.galler = own.cageGrating;
    door.gallerColliders = own.cageBars;
    door.doorTrigger = house.cast.cellFront;
    door.camSeeTrigger = house.cast.cellCameraView;
    door.camSound = house.cast.alarmLamp;
    door.morvid = house.cast.morvid;
}

void buildSpiderHatch(House& house) {
    const plan::Doorway& hole = plan::spiderHatch;
    // Larger than the hole, so the grate overlaps its edges.
    const Vec2 size = Vec2(hole.size) + Vec2(0.2f, 0.1f);
    fixture("HatchRails", at(hole.point(0, 0, plan::thickness / 2), hole.yaw), art::hatchRails(size));
    // The grate starts with its lower edge one grate height above the sill. With a height of 2 its
    // middle is at 3, and the fall by 2 brings it to 1, where it covers the hole.
    Object hatch = house.mechanisms.spiderHatch.placeIn({}, at(hole.point(0, size.y * 1.5f, 0.46f), hole.yaw));
    hatch.add<Renderer>(art::hatchGrate(size));
    hatch.add<BoxCollider>(Vec3(0), Vec3(size, 0.1f));
    hatch.add<AudioSource>();
    // `share` is the part of the full drop. The grate lands at 0.36 seconds, springs back by a
    // twentieth and settles at 0.56.
    const auto drop = [&](float time, float share) { return Key{time, {0, -size.y * share, 0}}; };
    hatch.add<Animator>().addClip(
        Clip("SpiderLuckaClose")
            .move("", {drop(0, 0), drop(0.2f, 0.3f), drop(0.36f, 1), drop(0.46f, 0.95f), drop(0.56f, 1)},
                  Easing::linear));

    Object button =
        house.mechanisms.spiderHatchButton.placeIn({}, plan::spiderHatchButton.onWall()).setTag("shootbutton");
    button.add<Renderer>(art::hatchTarget());
    button.add<BoxCollider>(Vec3(0, 0, 0.1f), Vec3(0.85f, 0.85f, 0.2f));
    // Beyond the solid plate, 0.2 deep, a wider trigger reaches 0.8 out from the wall, so a near
    // miss can still touch it.
    button.add<BoxCollider>(Vec3(0, 0, 0.4f), Vec3(1.1f, 1.1f, 0.8f)).setTrigger();
    // The body is kinematic, which keeps the button on its wall when something strikes it.
    button.add<RigidBody>().setKinematic(true);
}

}  // namespace scenes::mechanisms
