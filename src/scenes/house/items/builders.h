#pragma once

#include "game/interaction/pick_up.h"
#include "scenes/house/house.h"
#include "scenes/house/items/props.h"

/// The steps of `buildItems`. Each wires its own share of `pickUp`.
namespace scenes {

using game::Item;

/// How an item looks, is held, and sounds when it lands.
struct ItemLook {
    enum Grip { byItsHandle, faceUp, upright, asAWeapon };

    std::string_view name;
    Mesh mesh;
    Grip grip;
    Sound landing;
    float mass = 1;
};
ItemLook lookOf(Item item);

/// Puts an item where it lies still, and silent, until it is taken.
Object layItem(const House& house, Item item, Object place, const Pose& pose = {});
void defineLooseItems(const House& house);
Template flyingDart(const House& house);

/// The place behind each obstacle where a layout puts its prize.
struct PrizePlaces {
    Object safe, melon, well, playhouse, screwPlate, fan, acrossTheHole, spiderLoft;
};
void buildLayouts(const House& house, const PrizePlaces& prizes);
/// The five places of the code note or of the battery, each with its item switched off.
std::array<Wire<>, 5> laySpares(const House& house, Item item);

void buildHand(const House& house, game::pickUp& hand);
void buildPrompts(const House& house, game::pickUp& hand);
void buildExitDoor(const House& house, game::pickUp& hand);
void buildWeaponCabinet(const House& house);
void buildPictureFrame(const House& house, const game::pickUp& hand);
void buildShotgunTable(const House& house, const game::pickUp& hand);
void buildSecretWall(game::pickUp& hand);
void buildWaterButt();

// These return the place of their prize.
Object buildSafe();
Object buildGuillotine(const House& house, game::pickUp& hand);
Object buildWell(const House& house, game::pickUp& hand);
Object buildPlayhouse(const House& house, game::pickUp& hand);
Object buildFan(game::pickUp& hand);
Object buildEaves(const House& house, game::pickUp& hand);
Object buildLoftDoor(game::pickUp& hand);

/// A junction box on its wall, with the cable that can be cut and the same once it has been.
struct Cable {
    Object whole, cut;
};
Cable addCable(const Pose& onWall, std::string_view tag, float conduit);
/// Nails a plank up, for the hammer. `pose` should come from `facingOut`.
void nailPlank(const House& house, Object plank, std::string_view tag, const Pose& pose);
/// A padlock that drops when it is opened.
Object addPadlock(const House& house, Object parent, std::string_view tag, Mesh mesh, Vec3 position);

}  // namespace scenes
