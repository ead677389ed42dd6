/*
 * Defines what the use button does at the guillotine, the well, the car and other puzzles, as a
 * table that puzzleTargets hands out. An entry pairs a tag with the item it needs and the action
 * for a press. A typical action shows the fitted part, spends the held item and sets a flag on the
 * component that runs the mechanism. Many then destroy, switch off or untag the place, so that it
 * is not offered again.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/enemies/guillotine.h"
#include "game/enemies/spider.h"
#include "game/flow/day_cycle.h"
#include "game/house/car_engine.h"
#include "game/interaction/targets.h"
#include "game/interaction/well_crank.h"

namespace game {
namespace {

using T = HintTexts;

checkTheCar& car(const pickUp& hand) { return *Ref<checkTheCar>(hand.gameController); }
startNewDay& dayCycle(const pickUp& hand) { return *Ref<startNewDay>(hand.gameController); }

bool aimAtPictureFrame(pickUp& hand) {
    // Once the picture is complete the prompts go off and no press counts, so the hint about
    // missing pieces is tied to this same flag.
    const bool piecesMissing = !dayCycle(hand).allaTavelbitarOnPlace;
    hand.pickUpButton.setOn(piecesMissing);
    hand.mittenRing.setOn(piecesMissing);
    return piecesMissing;
}

void missPicturePieces(pickUp& hand, Object) { hand.addHint(&T::missinTavelbitarText); }

/// Moves the held item into a mechanism, where `fitted` shows it.
void fit(pickUp& hand, Item item, Object fitted, Sound sound) {
    fitted.switchOn();
    hand.play(sound);
    hand.useUp(item);
    // A drop requested at the same moment would refer to an item that has just left the hand.
    hand.dropObject = false;
    hand.mittenRing.switchOff();
}

void placeMelon(pickUp& hand, Object) {
    hand.giljoCutArea.switchOff();
    hand.giljotin->meloninPlace = true;
    fit(hand, Item::melon, hand.melonInPlace, hand.placeMelon);
}

void fitCogwheel(pickUp& hand, Object bigWheel) {
    // The wheels may come in either order, one per press: after the first, one OK flag is still
    // false and the function returns before the hatch; the second sets the other flag, opens the
    // hatch and untags the big wheel.
    if (hand.havekugg1) {
        hand.kugg1OK = true;
        fit(hand, Item::cogwheel1, hand.kugg1inPlace, hand.placebrunnsvev);
    } else if (hand.havekugg2) {
        hand.kugg2OK = true;
        fit(hand, Item::cogwheel2, hand.kugg2inPlace, hand.placebrunnsvev);
    } else {
        return hand.replaceHint(&T::SomethingMissingHereText);
    }
    if (!hand.kugg1OK || !hand.kugg2OK) return;
    hand.playHouseLucka->play("openToyLock");
    finish(bigWheel);
}

void fitCrank(pickUp& hand, Object well) {
    hand.pickUpButton.switchOff();
    hand.brunnsvevsHolder->vevInPlace = true;
    // The well itself stays in place; with this collider off, the view ray no longer meets it
    // here.
    Ref<Collider>(well)->setEnabled(false);
    fit(hand, Item::crank, hand.brunnsvevInPlace, hand.placebrunnsvev);
}

void tightenEngineScrew(pickUp& hand, Object screw) {
    // The wrench is not used up, and destroying the screw keeps it from being counted twice.
    car(hand).topplocksskruvar += 1;
    screw.destroy();
    hand.play(hand.skruva);
}

void fitCarPart(pickUp& hand, Item part, Object fitted, bool& isFitted) {
    // This refers to a field of checkTheCar, so the caller's choice of flag tells the car which
    // part it has.
    isFitted = true;
    fitted.switchOn();
    hand.useUp(part);
    hand.play(hand.drarIspak);
}

void fitEnginePart(pickUp& hand, Object place) {
    fitCarPart(hand, Item::enginePart, hand.topplockInPlace, car(hand).topplockOK);
    place.destroy();
}

void fitCarBattery(pickUp& hand, Object place) {
    fitCarPart(hand, Item::carBattery, hand.carbatteryInPlace, car(hand).batteryOK);
    place.destroy();
}

void fitSparkPlug(pickUp& hand, Object) {
    fitCarPart(hand, Item::sparkPlug, hand.sparkPlugInPlace, car(hand).sparkplugOK);
    hand.sparkPlugCable.switchOff();
}

/// The filling itself, and the button for it, are `fillingFuel`'s.
bool aimAtFiller(pickUp& hand) {
    hand.mittenRing.switchOn();
    return true;
}

void serveMeat(pickUp& hand, Object plate) {
    // An inactive spider gets no foodTime, but the meat is spent and the plate destroyed all the
    // same.
    if (hand.spider.isActive()) hand.spider->foodTime = true;
    hand.play(hand.meatPlate);
    hand.meatOnPlate.switchOn();
    hand.spiderTrigger.switchOff();
    hand.useUp(Item::meat);
    plate.destroy();
}

void placeBook(pickUp& hand, Object place) {
    hand.secretWall->play("fakeWallMove");
    hand.bookInPlace.switchOn();
    hand.useUp(Item::book);
    finish(place);

    // Off and on again: that ends whatever she was doing, and has her agent find the mesh at the new place.
    hand.Morvid.switchOff();
    hand.Morvid.setPosition(hand.MorvidStartPos.position());
    hand.Morvid.switchOn();
    dayCycle(hand).ombreliseMomAppeard = true;
}

// The cogwheel entry names no needed item because either wheel will do, so fitCogwheel shows the
// hint itself; the fuel entry has no act, which leaves that pointer null.
constexpr Target targets[] = {
    {.tag = "tavelbitar", .act = missPicturePieces, .aim = aimAtPictureFrame},
    {"giljocutarea", Item::melon, placeMelon, &T::cutThingsHereText},
    {"stortkugg", {}, fitCogwheel},
    {"brunn", Item::crank, fitCrank, &T::NeedWinchhandleText},
    {"topplocksskruv", Item::wrench, tightenEngineScrew, &T::NeedWrenchText, {&T::NeedscrewdriverText}},
    {"topplockPlace", Item::enginePart, fitEnginePart, &T::NeedEnginePartText, {&T::NeedscrewdriverText}},
    {"carbatteryPlace", Item::carBattery, fitCarBattery, &T::NeedCarBatteryText, {&T::NeedscrewdriverText}},
    {.tag = "fueltankPlace",
     .needs = Item::gasCan,
     .hint = &T::NeedGasolineText,
     .spared = {&T::NeedscrewdriverText, &T::NeedCarBatteryText, &T::emptyPlateText},
     .aim = aimAtFiller},
    {"sparkplugPlace", Item::sparkPlug, fitSparkPlug, &T::NeedSparkPlugText, {&T::NeedscrewdriverText}},
    {"platevind", Item::meat, serveMeat, &T::emptyPlateText, {&T::NeedscrewdriverText, &T::NeedSparkPlugText}},
    {"bookplace",
     Item::book,
     placeBook,
     &T::MaybePutSomethingHereText,
     {&T::NeedscrewdriverText, &T::NeedSparkPlugText, &T::emptyPlateText, &T::NeedSpecialKeyText}},
};

}  // namespace

std::span<const Target> puzzleTargets() { return targets; }

}  // namespace game
