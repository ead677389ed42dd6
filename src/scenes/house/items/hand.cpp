/*
 * Builds what the player holds: a switched-off model for each item under one common object, with
 * the crossbow and the shotgun put together from parts. `buildHand` first makes the models and
 * notes the loose copy of each kind, then builds the two weapons on their models, and then sets
 * the layer for the whole tree. Each weapon also gets a switched-off ray object under the player's
 * ray that carries its shot behaviour. Shot and button are linked both ways, so either can reach
 * the other.
 */
#include "art/items/items.h"
#include "art/sounds/sounds.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "game/interaction/action_buttons.h"
#include "game/interaction/looks.h"
#include "scenes/house/items/builders.h"

namespace scenes {
namespace {

using namespace game;
using namespace props;

/// Low on the right of the view and just touching its edge, small enough to leave the middle free.
Pose heldPose(const ItemLook& look) {
    const Vec3 palm{0.46f, -0.66f, 1.15f};
    const Bounds bounds = look.mesh.data().bounds;
    const Vec3 size = bounds.size();
    const auto fitted = [&](Quat rotation, float height, float length) {
        // Scales by the longest side: a mesh 1.12 long with a `length` of 0.56 is halved. The cap
        // matters for small things, as one 0.2 long would otherwise grow to 2.8 times its size.
        const float scale = std::min(length / std::max({size.x, size.y, size.z}), 0.8f);
        // Taking away the turned centre of the bounds puts the middle of the mesh over the palm,
        // wherever its origin is. Half the height then lifts it, so that it rests on that point
        // instead of being cut by it.
        return Pose{palm + (axis::up * (height / 2) - rotation * bounds.center()) * scale, rotation, Vec3(scale)};
    };

    switch (look.grip) {
        // The roll of 108 degrees stands the mesh's x axis nearly upright, and the sine of 108
        // degrees is about 0.95. Hence the height is taken as that much of `size.x`.
        case ItemLook::byItsHandle: return fitted(euler(22, 28, 108) * euler(-90, 0, 0), size.x * 0.95f, 0.56f);
        case ItemLook::faceUp: return fitted(euler(18, 22, 5) * euler(-90, 0, 0), size.z, 0.46f);
        case ItemLook::upright: return fitted(euler(0, 42, 0), size.y, 0.54f);
        case ItemLook::asAWeapon: break;
    }
    // Weapons are not fitted to a length: they share this one pose and scale, whatever the size of
    // their mesh.
    return {{0.4f, -0.46f, 0.95f}, euler(-7, -5, 0) * euler(0, -90, 0), Vec3(0.7f)};
}

void buildCrossbow(const House& house, pickUp& hand) {
    // The drawn and the slack bow are two models in the same place, not a clip. `hand` and the
    // shot below hold the same pair, so both act on the same state.
    hand.Armborstladdad = part(hand.armborst, "Drawn", {}, art::item::crossbow(true));
    hand.ArmborstOladdad = part(hand.armborst, "Slack", {}, art::item::crossbow(false));
    hand.arrowArmborst = part(hand.armborst, "HeldDart", at({0.3f, 0.18f, 0}), art::item::dart());
    hand.arrowButton = house.hud.crossbowButton;
    hand.shootArrowRay = house.player.ray.addChild("ShootArrowRay").switchOff();
    hand.newArrow = house.items.loose(Item::dart);

    auto& shot = hand.shootArrowRay.add<ShootArrow>();
    shot.SeeRay = house.player.ray;
    // Within the player's capsule, so that it never starts beyond a wall.
    shot.bulletSpawn = house.player.ray.addChild("DartStart", at({0.1f, -0.08f, 0}));
    // The button and the models are read back from `hand`, so they must be assigned above this
    // point.
    shot.shootButton = hand.arrowButton;
    shot.arrow = flyingDart(house);
    shot.arrowCheckHolder = hand;
    shot.laddad = hand.Armborstladdad;
    shot.Oladdad = hand.ArmborstOladdad;
    shot.Arrow = hand.arrowArmborst;
    shot.soundHolder = house.sound.effects;
    hand.arrowButton.add<shootArrowButton>().shootHolder = shot;
}

Object buildHeldGun(Object holder) {
    const Object gun = part(holder, "Gun", at({0, 0.1f, 0}), art::item::heldStock());
    const Object barrels = part(gun, "Barrels", {}, art::item::heldBarrels());
    // Hangs under the barrels, so it tips with them. `buildShotgun` and the `Shoot` clip look it
    // up by this name.
    const Object shell = part(barrels, "HeldShell", at({0.02f, 0.032f, 0.04f}), art::item::shell());
    shell.setLocalScale(Vec3(0.45f));
    // Gives no steady stream, just a burst of ten. It is off until the `Shoot` clip shows it, from
    // 0 to 0.25 seconds.
    barrels.addChild("Flash", at({1.1f, 0.07f, 0}))
        .switchOff()
        .add<Particles>(ParticleStyle{.perSecond = 0,
                                      .burst = 10,
                                      .lifeSeconds = 0.16f,
                                      .velocity = {6, 0, 0},
                                      .scatter = 2.5f,
                                      .startSize = 0.35f,
                                      .endSize = 0.7f,
                                      .startColor = rgb(0xffe0a0),
                                      .endColor = rgb(0xff6010, 0),
                                      .glows = true});

    const Vec3 shut(0), broken{0, 0, -28};
    // `OpenEmpty` and `Shoot` end with the barrels broken open, which is where `Load` begins, so
    // loading follows either without a jump. `Shoot` hides the shell at its first key and no clip
    // shows it again; that is left to whoever holds `hand.ammo`.
    return animate(gun, {Clip("Load").turn("Barrels", {{0, broken}, {0.2f, broken}, {0.35f, shut}}),
                         Clip("OpenEmpty").turn("Barrels", {{0, Vec3(0)}, {0.3f, broken}}),
                         Clip("Shoot")
                             .move("", {{0, shut}, {0.05f, {-0.25f, 0.04f, 0}}, {0.45f, shut}})
                             .turn("", {{0, shut}, {0.07f, {0, 0, 14}}, {0.5f, shut}})
                             .turn("Barrels", {{0, shut}, {0.7f, shut}, {1, broken}})
                             .show("Flash", {{0, true}, {0.25f, false}})
                             .show("HeldShell", {{0, false}})});
}

void buildShotgun(const House& house, pickUp& hand) {
    hand.oldShotgunAnim = buildHeldGun(hand.oldShotgun);
    // The gun has to be built first, because the shell sought here is made inside it.
    hand.ammo = hand.oldShotgun.descendant("HeldShell");
    hand.shootButton = house.hud.shotgunButton;
    hand.shootRay = house.player.ray.addChild("ShootRay").switchOff();

    auto& shot = hand.shootRay.add<shootGun>();
    shot.SeeRay1 = house.player.ray;
    shot.shootButton = hand.shootButton;
    shot.playerShootAnim = house.player.recoil;
    shot.shotgunAnim = hand.oldShotgunAnim;
    shot.ammoCheckHolder = hand;
    shot.soundHolder = house.sound.effects;
    shot.morvidHearSound = house.cast.fallingNoise;
    shot.noiceDP = house.player.dropPoint;
    shot.Morvid = house.cast.morvid;
    shot.Spider = house.cast.spider;
    hand.shootButton.add<shootGunButton>().shootHolder = shot;
}

}  // namespace

void buildHand(const House& house, pickUp& hand) {
    const PlayerRig& rig = house.player;
    const Object held = rig.body.addChild("HeldItems", rig.head.localPose());
    auto& sway = held.add<handObjectMoves>();
    sway.goFollow = rig.hand;
    sway.speed = 18;

    for (std::size_t i = 0; i < handItemCount; ++i) {
        const Item item{int(i)};
        const ItemLook look = lookOf(item);
        const Object model = held.addChild(fmt::format("Held{}", look.name), heldPose(look)).switchOff();
        // The two weapons get their meshes from their own builders below. A mesh here would be
        // drawn on top of those parts.
        if (item != Item::crossbow && item != Item::shotgun) model.add<Renderer>(look.mesh);
        hand.*kindOf(item).model = model;
        hand.*kindOf(item).copy = house.items.loose(item);
    }
    // These follow the loop because they hang their parts on the weapon models it makes.
    buildCrossbow(house, hand);
    buildShotgun(house, hand);
    // Done after the weapons are built, so that it reaches their parts as well. Anything added to
    // the tree later must be given the layer by itself.
    held.forEachInTree([](Object object) { object.setLayer(handLayer); });

    hand.dropPoint = rig.dropPoint;
    hand.dropPointPlanka = rig.plankDropPoint;
    hand.plockaUppObject = art::sounds::pickUp();
    hand.plockaUppNyckel = art::sounds::pickUpKey();
    hand.plockaUppCrossbow = art::sounds::pickUpWeapon();
    hand.pickUpTeddy = art::sounds::pickUpTeddy();
    hand.pickUpGascan = art::sounds::pickUpCan();
}

}  // namespace scenes
