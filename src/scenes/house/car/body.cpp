/*
 * Puts together the car's body: the drawn shell, a hollow hull of colliders, the two lids, and the
 * places, loose pieces and glove box that the player deals with. They hang from car.body in its
 * own coordinates, with +z towards the bonnet, and so travel with it. Parts still to be fitted are
 * already in position but switched off, beside tagged boxes that mark where they go. At the end,
 * buildCar runs the building steps in order.
 */
#include "art/car/car.h"
#include "art/items/items.h"
#include "art/sounds/sounds.h"
#include "engine/physics/rigid_body.h"
#include "game/house/car_wreckage.h"
#include "scenes/house/car/builders.h"

namespace scenes::car {

namespace {

namespace shape = art::car;

/// Hollow where the player reaches in: the engine bay, the boot, and the cabin from the right.
void addHull(Object body) {
    // One solid box would keep the player's reach out, so the hull is pieced together. On the
    // right the wings stop at z -0.75 and 1.2, which leaves a gap of 1.95 into the cabin; the left
    // side is closed along its whole length.
    const Bounds boxes[] = {
        {{-1.3f, 0.05f, -3.4f}, {1.3f, 0.64f, 3.4f}},       // floor
        {{-0.86f, 0.64f, 1.15f}, {0.86f, 0.97f, 3.2f}},     // floor of the engine bay
        {{-0.86f, 0.64f, -3.25f}, {0.86f, 0.98f, 0.2f}},    // floor of the boot, and seats
        {{-0.86f, 0.64f, 3.2f}, {0.86f, 1.45f, 3.45f}},     // nose
        {{-0.86f, 0.64f, -3.42f}, {0.86f, 1.38f, -3.25f}},  // tail
        {{-1.5f, 0.05f, -3.45f}, {-0.9f, 1.55f, 3.45f}},    // left side
        {{0.9f, 0.05f, 1.2f}, {1.5f, 1.55f, 3.45f}},        // right front wing
        {{0.9f, 0.05f, -3.45f}, {1.5f, 1.55f, -0.75f}},     // right rear wing
        {{-1.3f, 0.64f, 1.12f}, {1.3f, 2.2f, 1.22f}},       // bulkhead
        {{-1.3f, 0.98f, -1.92f}, {1.3f, 2.6f, -0.8f}},      // back seat
        {{-1.35f, 0.98f, -0.8f}, {-0.2f, 2.6f, 1.12f}},     // driver's seat
        {{-1.2f, 2.6f, -1.5f}, {1.2f, 2.85f, 0.75f}},       // roof
    };
    for (const Bounds& box : boxes) body.add<BoxCollider>(box);
}

// The sign of reach says which way the lid runs from its hinge: the bonnet's is positive, towards
// +z, and the boot's negative. The middle and the opening angle follow that sign, so that both
// free ends rise; the collider's size takes the absolute value.
template <class T>
void lid(Object lid, Object body, Vec3 hinge, float reach, Mesh mesh) {
    const Vec3 middle{0, 0.06f, reach * 0.51f}, size{shape::lidWidth + 0.1f, 0.26f, std::abs(reach)};
    lid.placeIn(body, at(hinge)).add<Renderer>(mesh);
    lid.add<BoxCollider>(middle, size);
    // Its skirt, so that nothing can be reached under it.
    lid.add<BoxCollider>(middle - Vec3(0, 0.13f, 0) + Vec3(0, 0, reach * 0.48f), Vec3(size.x, 0.34f, 0.08f));
    // A trigger 0.2 larger than the solid box on each side, which notices bodies before they touch
    // the lid.
    lid.add<BoxCollider>(middle, size + 0.4f).setTrigger();
    lid.add<RigidBody>(8.0f).setKinematic(true);
    lid.add<Animator>();
    lid.add<AudioSource>();
    auto& openable = makeOpenable<T>(lid, swing, {reach > 0 ? -68 : 72, 0, 0});
    openable.doorOpen = art::sounds::lidOpens();
    openable.doorClose = art::sounds::lidShuts();
}

// The box stands on the object's origin: with a height of 0.6 its middle is at 0.3.
Object target(Object object, std::string_view tag, Vec3 size) {
    object.setTag(tag).add<BoxCollider>(Vec3(0, size.y / 2, 0), size);
    return object;
}

void addEngineTargets(const Car& car) {
    target(car.body.addChild("CylinderHeadPlace", at(shape::blockTop)), "topplockPlace", {0.74f, 0.15f, 1.1f});
    car.cylinderHead.placeIn(car.body, at(shape::blockTop)).switchOff().add<Renderer>(shape::headFlange());
    part(car.cylinderHead, "Head", at({0, 0.05f, 0}, 90), art::item::enginePart());
    // The bolts are children of the head, so they can be aimed at only once it has been switched
    // on.
    for (int bolt = 0; bolt < 6; ++bolt)
        target(part(car.cylinderHead, "HeadBolt", at(shape::boltPlace(bolt)), shape::looseBolt()), "topplocksskruv",
               {0.3f, 0.32f, 0.3f});

    target(car.body.addChild("BatteryPlace", at(shape::batteryTray)), "carbatteryPlace", {0.46f, 0.35f, 0.74f});
    car.battery.placeIn(car.body, at(shape::batteryTray, 90)).switchOff().add<Renderer>(art::item::carBattery());

    target(car.sparkPlugCable.placeIn(car.body, at(shape::plugSocket)), "sparkplugPlace", {0.3f, 0.38f, 0.5f})
        .add<Renderer>(shape::looseCable());
    car.sparkPlug.placeIn(car.body, at(shape::plugSocket + Vec3(-0.085f, 0.1f, 0), Vec3(0, 0, -90)))
        .switchOff()
        .add<Renderer>(art::item::sparkPlug());
}

void addLoosePieces(const Car& car) {
    Object door = part(car.body, "BrokenCarDoor", at(shape::doorMiddle, Vec3(0, 90, 1.5f)), shape::passengerDoor());
    door.setTag("brokencardoor").add<MeshCollider>(topplingSlab({0, 0, 0.02f}, shape::doorSize));
    door.add<RigidBody>(6.0f).setKinematic(true);
    door.add<game::destroyCarDoor>();

    Object bumper = part(car.body, "Bumper", at(shape::rearBumperMiddle, 180), shape::rearBumper());
    bumper.add<BoxCollider>(Vec3(0), Vec3(2.7f, 0.22f, 0.2f));
    bumper.add<BoxCollider>(Vec3(0), Vec3(2.9f, 0.5f, 0.45f)).setTrigger();
    bumper.add<RigidBody>(4.0f).setKinematic(true);
    bumper.add<game::carbumberTrigger>();
}

void addGloveBox(const Car& car) {
    const art::Hollow hollow = shape::gloveBox();
    Object box = car.body.addChild("GloveBox", shape::gloveBoxPose);
    for (const Bounds& wall : hollow.walls()) box.add<BoxCollider>(wall);
    car.inGloveBox.placeIn(box, at(hollow.floor()));
    Object flap = part(box, "GloveBoxLid", at({0, 0.02f, hollow.front() + 0.02f}), shape::gloveBoxLid());
    // Centred half its height up, so the flap turns about its lower edge and the 100 degree swing
    // drops it open.
    flap.setTag("handskfack").add<BoxCollider>(Vec3(0, 0.19f, 0), Vec3(0.76f, 0.38f, 0.04f));
    flap.add<Animator>().addClip(swing("handskfackOpen", {100, 0, 0}, 0.3f));
}

}  // namespace

void buildBody(House& house, const Pieces& pieces) {
    const Car& car = house.car;
    car.body.placeIn({}, plan::car).add<Renderer>(shape::body());
    car.body.add<RigidBody>(900.0f).setKinematic(true);
    addHull(car.body);
    part(car.body, "Glass", {}, shape::glass()).get<Renderer>()->material.shader = Shading::transparent;
    for (float z : {-1.9f, 1.9f}) car.body.addChild("Shadow", at({0, 0, z})).add<ContactShadow>(2.5f);

    lid<game::openCloseMotorhuv>(pieces.bonnet, car.body, shape::bonnetHinge, shape::bonnetLength, shape::bonnet());
    lid<game::openCloseBaklucka>(pieces.bootLid, car.body, shape::bootHinge, -shape::bootLength, shape::bootLid());
    pieces.bootLid.setTag("bakluckaLocked");
    car.inBoot.placeIn(car.body, at(shape::bootFloor, 180));

    // Lowered by 0.3 because target() raises its 0.6 high box by half the height; the box ends up
    // centred on the filler.
    target(car.body.addChild("Filler", at(shape::filler - Vec3(0, 0.3f, 0))), "fueltankPlace", {0.25f, 0.6f, 0.7f});
    pieces.fillerCap.placeIn(car.body, at(shape::filler + Vec3(0, 0.16f, 0))).add<Renderer>(shape::fillerCap());
    pieces.fillerCap.add<Animator>();
    addBothWays(pieces.fillerCap, swing("tanklockOpen", {0, 0, -125}, 0.35f), "tanklockClose");

    addEngineTargets(car);
    addLoosePieces(car);
    addGloveBox(car);
}

}  // namespace scenes::car

namespace scenes {

void buildCar(House& house) {
    // Creating a Pieces creates its four objects, so one instance has to serve the steps that
    // share them. The body goes first, since it places the car; the controls then give the head
    // its animator, which the sensors in the drives refer to.
    const car::Pieces pieces;
    car::buildBody(house, pieces);
    car::buildControls(house, pieces);
    car::buildDrives(house, pieces);
    car::buildGarageDoor(house);
}

}  // namespace scenes
