#include "art/items/items.h"
#include "art/puzzles/puzzles.h"
#include "art/sounds/sounds.h"
#include "game/enemies/knockouts.h"
#include "game/enemies/loose_props.h"
#include "game/enemies/noise_makers.h"
#include "game/interaction/plank_hole.h"
#include "scenes/house/items/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

using namespace game;
using namespace props;

/// Each plank leans out, so that it topples into the room.
void barTheWay(const House& house) {
    const auto& named = house.items.atticPlanks;
    const Object planks[] = {named[0], Object::create("LastPlank"), named[1], named[2]};
    for (int row = 0; row < 4; ++row) {
        const Pose pose =
            facingOut({0, 0.55f + 0.95f * float(row), 0.41f}, row % 2 ? 4 : -3) * at(Vec3(0), Vec3(-16, 0, 0));
        nailPlank(house, planks[row], "plankavind", plan::eavesGap.pose() * pose);
    }

    // They do not stop Morvid, so she knocks them down on her way through.
    const Vec3 gap{plan::eavesGap.size.x, plan::eavesGap.size.y, 0.8f};
    auto& barge = addZone(Object::create("PlankGap", {}, plan::eavesGap), {0, gap.y / 2, 0}, gap).add<stopMorvid>();
    barge.planka1 = named[0];
    barge.planka2 = named[1];
    barge.planka3 = named[2];
    barge.taBortPlanka = art::sounds::pryPlank();
}

Object addWeakBoard(const House& house, Object hole, int index) {
    const Vec3 size{plan::weakFloor.size.x / 4, 0.12f, plan::weakFloor.size.z};
    const Vec3 place{size.x * (float(index) - 1.5f), -size.y / 2, 0};
    const Object board = part(hole, "WeakBoard", at(place, index % 2 ? 180 : 0), art::puzzle::weakBoard(size));
    // Well short of the hole's edges, so that it neither jams there nor takes them for a landing.
    makeTarget(board, "Untagged", Vec3(0), size - Vec3(0.3f, 0, 0.5f));
    board.add<RigidBody>(2.0f).setKinematic(true);
    addNoise<objectSoundAndDestroys>(board, art::sounds::plankFalls(), house.cast.noiseMarker);
    return board;
}

Object addBridge(Object hole, std::string_view name) {
    const Object bridge = hole.addChild(name).switchOff();
    const float stretch = (plan::weakFloor.size.z + 0.7f) / art::item::plankLength;
    part(bridge, "Model", at({0, 0.005f, 0}, 90), art::item::plank()).setLocalScale({stretch, 1, 1.7f});
    return bridge;
}

Object addPlankPlace(const House& house, Object hole, pickUp& hand) {
    const float edge = plan::weakFloor.size.z / 2;
    hand.plankaHole = addBridge(hole, "LaidPlank");
    // Wider than it looks, and level with the floor: a thumb on a joystick does not walk a straight line.
    addSolid(hand.plankaHole.setTag("golv"), {-0.9f, -0.3f, -edge}, {0.9f, 0.01f, edge});

    hand.highlightedPlanka = addBridge(hole, "GhostPlank");
    Material& ghost = hand.highlightedPlanka.children().front().get<Renderer>()->material;
    ghost.shader = Shading::additive;
    ghost.color = rgb(0x70d8a0, 0.5f);

    const Object volume =
        addZone(hole.addChild("PlankPlace"), {0, 1.5f, edge + 0.7f}, {plan::weakFloor.size.x, 2.6f, 1.8f});
    auto& place = volume.add<placePlanka>();
    place.holdingPlanka = hand;
    place.highlightPlanka = hand.highlightedPlanka;
    place.PlaceButton = hand.placeObjectButton;
    place.text = house.hud.hint("I could lay a plank across.");
    hand.highlightedPlankaTrigger = volume;
    return volume;
}

}  // namespace

void nailPlank(const House& house, Object plank, std::string_view tag, const Pose& pose) {
    plank.placeIn({}, pose).setTag(tag).setLayer(smallThingsLayer).add<Renderer>(art::item::plank());
    // Its lower edge is a knife's, so that it does not land on that edge and stay standing in the way.
    std::vector<Vec3> corners;
    for (const float end : {-0.5f, 0.5f})
        for (const Vec2& edge : {Vec2(0, -0.33f), Vec2(0, 0.33f), Vec2(0.12f, -0.1f), Vec2(0.12f, 0.33f)})
            corners.emplace_back(end * art::item::plankLength, edge);
    plank.add<MeshCollider>(corners);
    plank.add<RigidBody>(3.0f).setKinematic(true);
    addNoise<PlanksMakesSound>(plank, art::sounds::plankFalls(), house.cast.noiseMarker);
}

Object buildEaves(const House& house, pickUp& hand) {
    barTheWay(house);
    const Object hole = Object::create("WeakFloor", {}, plan::weakFloor);
    auto& collapse = addZone(hole.addChild("WeakFloorVolume"), {0, 1.5f, 0}, {plan::weakFloor.size.x, 2, 1.2f})
                         .add<triggerFallFloor>();
    int index = 0;
    for (auto* board : {&collapse.bit1, &collapse.bit2, &collapse.bit3, &collapse.bit4})
        *board = addWeakBoard(house, hole, index++);
    collapse.soundHolder = house.sound.effects;
    collapse.placePlankTrigger = addPlankPlace(house, hole, hand);
    return Object::create("AcrossTheHole", {}, at(plan::acrossTheHole));
}

Object buildFan(pickUp& hand) {
    const Vec3 size = plan::fan.size;
    const Object fan = Object::create("Fan", {}, at(plan::fan.center(), plan::fan.yaw));
    fan.add<Animator>().addAutoClip(
        Clip("FanSpinn").turn("Blades", {{0, Vec3(0)}, {0.45f, {0, 0, 360}}}, Easing::linear).loop());
    fixture("FanHousing", fan.pose(), art::puzzle::fanHousing());
    hand.fan = fan;
    hand.fanCollider = makeTarget(fan.addChild("RunningFan"), "fanhurt", Vec3(0), size);
    part(hand.fanCollider, "Blades", {}, art::puzzle::fanBlades());
    addLoop(hand.fanCollider, art::sounds::fanRuns(), 0.6f, 18);

    const Cable cable = addCable(plan::fanCable.onWall(), "bluekabelvind", 2.5f);
    hand.KabelVind = cable.whole;
    hand.avklipptKabelVind = cable.cut;
    // Without power the blades swing aside against the duct's wall, out of the way of whoever crawls through.
    part(cable.cut, "StoppedBlades", {}, art::puzzle::fanBlades()).moveTo(fan.pose() * at({1.02f, -0.1f, -1}, 90));
    return Object::create("BehindTheFan", {}, at(plan::behindTheFan));
}

}  // namespace scenes
