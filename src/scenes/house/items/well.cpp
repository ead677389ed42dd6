/*
 * Builds the well, whose crank winds a bucket up from the depths, and the water butt. The hoist
 * carries the bucket, and the rope measures itself against the bucket in every frame. The cranking
 * behaviour on the well, the HUD button and the stop zone at the top are wired to one another and
 * share one sound object. The crank is there from the start but switched off, and is left in
 * `hand` together with the well.
 */
#include "art/puzzles/puzzles.h"
#include "art/sounds/sounds.h"
#include "game/enemies/loose_props.h"
#include "game/interaction/looks.h"
#include "game/interaction/well_crank.h"
#include "scenes/house/items/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

using namespace game;
using namespace props;
using namespace art::puzzle;

// Heights in the well's own frame: where the hoist starts, and where the bucket meets the stop.
constexpr float bucketDown = -2.6f, bucketUp = 1.15f;

/// Keeps a rope that hangs from its object as long as the way down to the bucket's handle.
class TautRope : public Behaviour {
public:
    Wire<> bucket;

    void onFrame() override {
        // The length goes straight into the y scale, which counts on a rope mesh one unit long.
        // Raising the bucket from -2.6 to 1.15 shortens the rope by 3.75.
        const float length = object().position().y - bucket.position().y - bucketHandle;
        if (length != object().localPose().scale.y) object().setLocalScale({1, length, 1});
    }
};

void addWalls(Object well) {
    constexpr int sides = 8;
    // Eight slabs, 45 degrees apart, form a ring. An octagon's side at the inner distance of 1.08
    // is about 0.9 long and the slabs are 1.4 wide, so neighbours overlap and leave no gap.
    for (int side = 0; side < sides; ++side)
        addSolid(well.addChild("WellWall", at(Vec3(0), 360.0f * float(side) / sides)), {-0.7f, -4, 1.08f},
                 {0.7f, wellRim, wellRadius});
    for (const float x : {-1.38f, 1.38f}) addSolid(well, {x - 0.12f, wellRim, -0.14f}, {x + 0.12f, 4.4f, 0.14f});
}

void addCranking(const House& house, Object well, Object crank, Object winch, Object hoist) {
    // The sound sits beside the crank and not under it, so it does not depend on the crank being
    // switched on.
    const Object sound = crank.parent().addChild("CrankSound", crank.localPose());
    sound.add<AudioSource>().loops = true;
    sound.add<vevarBrunnLjud>().vevLjud = art::sounds::ratchet();

    auto& cranking = well.add<playerVevar>();
    cranking.brunnsVevButton = house.hud.crankButton;
    cranking.doorRay = house.player.ray;
    cranking.rope = hoist;
    cranking.winch = winch;
    cranking.brunnsLjud = sound;

    auto& button = house.hud.crankButton.add<vevaBrunnsVev>();
    button.brunnsVevScriptHolder = well;
    button.brunnsLjud = sound;

    // The zone's lower edge is at 1.75 - 0.5 = 1.25. The bucket's own zone reaches 0.1 above its
    // middle, so they touch just when the bucket is at bucketUp, 1.15.
    auto& stop = addZone(well.addChild("RopeStop"), {0, bucketUp + 0.6f, 0}, {0.5f, 1, 0.5f}).add<stopRopeTrigger>();
    stop.vevaHolder = well;
    stop.vev = crank;
    stop.vevButton = house.hud.crankButton;
    stop.brunnsLjud = sound;
}

}  // namespace

Object buildWell(const House& house, pickUp& hand) {
    const Object well = fixture("Well", plan::well, art::puzzle::well());
    addWalls(well);
    makeTarget(well.addChild("CrankPlace"), "brunn", {0.35f, windlassHeight, 0}, {3.2f, 0.9f, 0.9f});
    const Object winch = part(well, "Windlass", at({0, windlassHeight, 0}, 90), windlass());
    const Object crank = part(well, "FittedCrank", at({1.8f, windlassHeight, 0}, 90), fittedCrank()).switchOff();
    // Round, so that the view stays on it as it turns.
    crank.setTag("brunnsvev").setLayer(smallThingsLayer).add<SphereCollider>(Vec3(0, 0, 0.1f), 0.65f);
    // The crank's sphere is there to be aimed at and must not push the player away from the well.
    ignoreCollisions(*crank.get<Collider>(), *house.player.body.get<Collider>());

    // The crank moves the hoist backwards, so it faces down.
    const Object hoist = well.addChild("Hoist", at({0, bucketDown, 0}, Vec3(90, 0, 0)));
    // Turned back by 90 degrees against the hoist, so that the bucket hangs upright.
    const Object pail = part(hoist, "Bucket", at(Vec3(0), Vec3(-90, 0, 0)), bucket());
    addZone(pail.setTag("stoprope"), Vec3(0), Vec3(0.2f));
    part(well, "WellRope", at({0, windlassHeight, 0}), wellRope()).add<TautRope>().bucket = pail;

    addCranking(house, well, crank, winch, hoist);
    hand.brunnsvevInPlace = crank;
    hand.brunnsvevsHolder = well;
    // A child of the bucket, so whatever lies there rises with it.
    return pail.addChild("InBucket", at({0, 0.36f, 0}));
}

void buildWaterButt() {
    const Object butt = fixture("WaterButt", plan::waterButt, waterButt());
    addSolid(butt, {-0.68f, 0, -0.8f}, {0.68f, 1.6f, 0.68f});
    auto& water = butt.add<WaterMovement>();
    water.waterSurface = part(butt, "Water", {}, buttWater());
    water.pipeWater = part(butt, "RunningWater", {}, runningWater());
    // The loop sits on the running water itself, so it is heard only while that is switched on.
    addLoop(water.pipeWater, art::sounds::waterTrickles(), 0.35f, 14);
}

}  // namespace scenes
