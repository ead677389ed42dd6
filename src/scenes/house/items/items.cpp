/*
 * Puts `pickUp` on the player and fills it in, step by step, with the things of the house that can
 * be taken, opened or used. The same `hand` passes through most of the steps, and later ones read
 * what earlier ones stored in it, so the order of the calls matters. The layouts come at the end,
 * since they need the prize places that the obstacle builders return.
 */
#include "art/sounds/sounds.h"
#include "game/interaction/pushes.h"
#include "scenes/house/items/builders.h"

namespace scenes {
namespace {

using namespace game;

void giveSounds(pickUp& hand) {
    namespace sounds = art::sounds;
    hand.klippKabel = sounds::snip();
    hand.taBortPlanka = sounds::pryPlank();
    hand.doorLocked = sounds::doorRattles();
    hand.safeDoordoorLocked = sounds::metalRattles();
    hand.safeDoorOpen = sounds::safeOpens();
    hand.vapenDoorOpen = sounds::cupboardOpens();
    hand.hitCam = sounds::glassBreaks();
    hand.placeBattery = hand.placebrunnsvev = sounds::fitPart();
    hand.drarIspak = sounds::lever();
    hand.vind2Lockopen = sounds::doorUnlocks();
    hand.vind2Dooropen = sounds::heavyDoorOpens();
    hand.placeMelon = sounds::putDown();
    hand.skruva = sounds::turnScrew();
    hand.meatPlate = sounds::squelch();
}

/// The targets that other areas build.
void wireNeighbours(const House& house, pickUp& hand) {
    // These are copied out of `house` as they are now, so the areas that build them must be
    // finished before `buildItems` runs.
    const Mechanisms& mechanisms = house.mechanisms;
    hand.doorRayHolder = mechanisms.doorRayHolder;
    hand.skruvPlatta = mechanisms.screwPlate;
    hand.skruvPlattaOutside = mechanisms.screwPlateOutside;
    hand.prisonDoor = mechanisms.cageDoor;
    hand.galler = mechanisms.cageGrating;
    hand.gallerColliders = mechanisms.cageBars;

    const Cast& cast = house.cast;
    hand.Morvid = cast.morvid;
    hand.MorvidStartPos = house.flow.morvidStart;
    hand.kamera = cast.cellCamera;
    hand.kameraBroken = cast.brokenCellCamera;
    hand.kameraSeeTrigger = cast.cellCameraView;
    hand.spider = cast.spider;
    hand.meatOnPlate = cast.meatOnPlate;
    hand.spiderTrigger = cast.spiderTrigger1;

    const Car& car = house.car;
    hand.topplockInPlace = car.cylinderHead;
    hand.carbatteryInPlace = car.battery;
    hand.sparkPlugInPlace = car.sparkPlug;
    hand.sparkPlugCable = car.sparkPlugCable;
}

}  // namespace

void buildItems(House& house) {
    const Object player = house.player.body;
    player.add<pushRigidbody>();
    // Not positional, so what is played here does not fade or pan with the place of the listener.
    player.add<AudioSource>().positional = false;
    auto& hand = player.add<pickUp>();
    hand.SeeRay = house.player.ray;
    hand.gameController = house.gameController;
    hand.soundHolder = house.sound.effects;
    giveSounds(hand);
    wireNeighbours(house, hand);

    // Has to come before the hand and the layouts, which both look up loose items.
    defineLooseItems(house);
    buildPrompts(house, hand);
    // Must run before the picture frame and the shotgun table, as those copy the held models out
    // of `hand`.
    buildHand(house, hand);

    buildExitDoor(house, hand);
    buildWeaponCabinet(house);
    buildPictureFrame(house, hand);
    buildShotgunTable(house, hand);
    buildSecretWall(hand);
    buildWaterButt();
    // A braced list is evaluated in the order written, so the builders run from the safe to the
    // loft door before `buildLayouts` is entered. The screw plate needs no builder here, for its
    // place already exists in `house.mechanisms`.
    buildLayouts(house, {.safe = buildSafe(),
                         .melon = buildGuillotine(house, hand),
                         .well = buildWell(house, hand),
                         .playhouse = buildPlayhouse(house, hand),
                         .screwPlate = house.mechanisms.behindScrewPlate,
                         .fan = buildFan(hand),
                         .acrossTheHole = buildEaves(house, hand),
                         .spiderLoft = buildLoftDoor(hand)});
}

}  // namespace scenes
