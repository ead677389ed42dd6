/*
 * Builds the spider's loft: the spider, its nest, the feeding dish, the volumes that watch where
 * the player and the food are, and the button for the hatch. `spiderControll` sits on the spider's
 * root and is handed references to all of these. The two spider triggers, the boundary volumes and
 * the hatch button share the same handles, so they can switch each other as the player comes and
 * goes. `addPlate` and `addVolumes` both work from `plan::foodPlate`, which keeps the food volume
 * over the dish.
 */
#include "art/figures/vermin.h"
#include "art/items/items.h"
#include "art/sounds/sounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/enemies/spider.h"
#include "game/enemies/spider_volumes.h"
#include "game/interaction/weapons.h"
#include "scenes/house/cast/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

using namespace game;

const plan::Room &loft = plan::spiderLoft, &den = plan::spiderDen;

void addSpiderItself(const House& house, spiderControll& spider) {
    const Object root = house.cast.spider.placeIn({}, plan::spiderNest).setTag("Spider").setLayer(layerSheSeesThrough);
    root.add<RigidBody>(10.0f).setKinematic(true);
    // The radius equals the height of the centre, so the sphere just rests on the floor.
    root.add<SphereCollider>(Vec3(0, 0.6f, -0.15f), 0.6f);
    spider.spiderAnimHolder = root.addChild("SpiderFigure");
    addVoice(art::addSpider(spider.spiderAnimHolder), art::sounds::spiderScuttles(), true, 25);

    // The mouth has the same tag as the root, so whatever looks for "Spider" will also accept this
    // small trigger. It reaches 0.8 ahead, beyond the body's sphere, which ends at 0.45. It starts
    // off, as the jaws do, so neither can touch anything until it is switched on.
    spider.foodCollider = root.addChild("SpiderMouth").setTag("Spider").switchOff();
    spider.foodCollider.add<SphereCollider>(Vec3(0, 0.3f, 0.6f), 0.2f).setTrigger();

    spider.playerCollider = root.addChild("SpiderJaws").switchOff();
    spider.playerCollider.add<SphereCollider>(Vec3(0, 0.8f, 0.3f), 1.3f).setTrigger();
    auto& jaws = spider.playerCollider.add<spiderHitPlayer>();
    jaws.Spider = root;
    jaws.Player = house.player.body;

    // The root is named as the holder because it carries the `spiderSoundEffects` added on the
    // next line.
    spider.soundEffectHolder = root;
    auto& sounds = root.add<spiderSoundEffects>();
    sounds.spiderSee = art::sounds::spiderHisses();
    sounds.SpiderAttack = art::sounds::spiderBites();
    sounds.SpiderDie = art::sounds::spiderDies();
}

void addNest(const Cast& cast) {
    const Object nest = cast.spiderNest.placeIn({}, at(den.point(den.westX(), 22), plan::east)).setTag("spidernest");
    nest.add<Renderer>(art::spiderNest(), Mobility::fixed).castsShadow = false;
    nest.add<RigidBody>().setKinematic(true);
    nest.add<BoxCollider>(Vec3(0, 1.2f, 0.2f), Vec3(4.4f, 2.4f, 0.4f));

    // Webs on the wall round the hatch show who lives behind it.
    for (const float sign : {-1.0f, 1.0f}) {
        // The webs lie 1.55 to either side of the hatch's middle at 22, so at 20.45 and 23.55,
        // each turned to fit its own corner. The 0.04 keeps them off the wall's surface, where the
        // two would flicker through each other.
        const Pose corner =
            at(loft.point(loft.westX() + 0.04f, 22 + sign * 1.55f, 0.02f), Vec3(0, plan::east, sign > 0 ? 180 : 90));
        Object::create("Web", {}, corner).add<Renderer>(art::cobweb(1.9f), Mobility::fixed).castsShadow = false;
    }
}

void addPlate(const Cast& cast) {
    const Object dish = Object::create("Dish", {}, plan::foodPlate);
    dish.add<Renderer>(art::feedingDish(), Mobility::fixed);
    // Serving the meat destroys the target, so that is an object of its own.
    const Object plate = cast.foodPlate.placeIn(dish).setTag("platevind");
    // The box is kept out of the navigation bake, so the plate does not cut a hole in the walkable
    // floor.
    plate.add<BoxCollider>(Vec3(0, 0.1f, 0), Vec3(1.2f, 0.2f, 1.2f)).setNavBake(NavBake::never);
    // The meat hangs on the dish and not on the plate, or it would be destroyed along with the
    // target. It stays hidden until it is served.
    cast.meatOnPlate.placeIn(dish, at({0, 0.06f, 0}, 30)).switchOff().add<Renderer>(art::item::meat());
}

void wireHatchButton(const House& house) {
    const Cast& cast = house.cast;
    auto& button = house.mechanisms.spiderHatchButton.add<shootSpiderButton>();
    button.luckaAnim = house.mechanisms.spiderHatch;
    button.luckaFaller = art::sounds::barDrops();
    button.spider = cast.spider;
    button.spiderTrigger1 = cast.spiderTrigger1;
    button.spiderTrigger2 = cast.spiderTrigger2;
    button.leaveTrigger = cast.spiderLeaveTrigger;
    // The button is handed the very object that this component sits on.
    button.shootbutton = house.mechanisms.spiderHatchButton;
    button.foodPos = cast.spiderFoodVolume;
    button.spiderNestpos = cast.spiderNestVolume;
}

void addVolumes(const House& house) {
    const Cast& cast = house.cast;
    // A room's `point` takes the height last, so this box is 4 high. A doorway's `point`, used
    // further down, takes the height second.
    makeVolume(cast.spiderTrigger1, {loft.point(loft.westX(), 17), loft.point(-12.5f, loft.northZ(), 4)});
    // The second volume takes in the loft up to 1 short of its east wall. It starts off, so at
    // first only the other one can notice the player.
    makeVolume(cast.spiderTrigger2, {loft.inside().min, loft.point(loft.eastX() - 1, loft.northZ(), 4)}).switchOff();
    for (const Object& volume : {cast.spiderTrigger1, cast.spiderTrigger2})
        volume.add<spiderTrigger>().Spider = cast.spider;

    cast.spiderFoodVolume.placeIn({}, plan::foodPlate).add<SphereCollider>(Vec3(0, 0.3f, 0), 0.3f).setTrigger();
    cast.spiderFoodVolume.add<spiderFoodTrigger>().Spider = cast.spider;

    // The centre is 2 up, and the box reaches 2 down and up from it, so it stands from the floor
    // to 4. The offsets follow the world's axes, not the door's: thin along x and 5 long along z.
    // Turning the door in the plan would not turn this box.
    const Vec3 outside = plan::spiderLoftDoor.point(0, 2, -1);
    makeVolume(cast.spiderLeaveTrigger, {outside - Vec3(0.5f, 2, 2.5f), outside + Vec3(0.5f, 2, 2.5f)});
    makeVolume(cast.spiderNestVolume, {den.inside().min, den.point(-20.6f, den.northZ(), 2)});
    // Both components derive from `SpiderBoundary`, so one loop can fill the fields they have in
    // common.
    SpiderBoundary* const boundaries[] = {&cast.spiderLeaveTrigger.add<playerLeaveSpider>(),
                                          &cast.spiderNestVolume.add<resetSpider>()};
    for (SpiderBoundary* boundary : boundaries) {
        boundary->Spider = cast.spider;
        boundary->SpiderTrigger1 = cast.spiderTrigger1;
        boundary->SpiderTrigger2 = cast.spiderTrigger2;
    }
}

}  // namespace

void buildSpiderLoft(House& house) {
    const Cast& cast = house.cast;
    // The component goes on the root before the root is placed, because `addSpiderItself` stores
    // the parts in it as it makes them.
    auto& spider = cast.spider.add<spiderControll>();
    addSpiderItself(house, spider);
    addNest(cast);
    addPlate(cast);
    addVolumes(house);
    wireHatchButton(house);

    spider.spiderSpeed = 7;
    spider.damping = 7;
    spider.gameController = house.gameController;
    spider.Morvid = cast.morvid;
    spider.spiderParent = cast.spider;
    // A marker that keeps the starting pose, since the spider itself moves away from it.
    spider.spiderStartPosition = Object::create("SpiderStart", {}, plan::spiderNest);
    // A child of the camera, so it follows the player's view: a little below the eyes, 1.35 ahead
    // and turned round to face the player.
    spider.spiderPlayerPosition = house.player.camera.addChild("SpiderOnPlayer", at({0, -0.85f, 1.35f}, 180));
    // `makeVolume` puts a volume's object at the centre of its box, so this position is the middle
    // of the den's volume and not the nest against the wall.
    spider.spiderNestPosition = cast.spiderNestVolume;
    spider.PlayerPos = house.player.body;
    spider.FoodPlate = cast.spiderFoodVolume;
    spider.meatOnPlate = cast.meatOnPlate;
    spider.playerHukaKnapp = house.hud.crouchButton;
    spider.playerHukaKnappParent = house.hud.crouchParent;
    spider.inactivateSpider = cast.spider;
    spider.inactivateSpiderTrigger = cast.spiderTrigger1;
    spider.spiderTrigger2 = cast.spiderTrigger2;
    spider.leavetrigger = cast.spiderLeaveTrigger;
}

}  // namespace scenes
