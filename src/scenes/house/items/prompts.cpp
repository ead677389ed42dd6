/*
 * Fills in the texts and buttons that the player's hand shows, and ties the HUD's buttons back to
 * that hand. Two tables pair a member of `hand` with its wording, and buildPrompts has the HUD
 * make a label or hint for each pair. The buttons are then linked both ways: the hand keeps them,
 * and the behaviours added to them keep the hand.
 */
#include "engine/input/stand_ins.h"
#include "game/interaction/action_buttons.h"
#include "scenes/house/items/builders.h"

namespace scenes {
namespace {

using namespace game;
using L = ItemLabels;
using T = HintTexts;

// Each entry is a pointer to a member and the words for it, so a new label needs only its member
// and a line here. A member left out is not set by buildPrompts, and of two entries for one member
// the later would win.
constexpr std::pair<Label, std::string_view> labels[] = {
    {&L::hangLockKeyText, "Padlock key"},
    {&L::hammerText, "Hammer"},
    {&L::safeKeyText, "Safe key"},
    {&L::AvbitarTongText, "Wire cutter"},
    {&L::HusnyckelText, "Front-door key"},
    {&L::padlockCodeText, "Padlock code"},
    {&L::CrossbowText, "Crossbow"},
    {&L::TranquilizerDartText, "Sleeping dart"},
    {&L::weaponKeyText, "Weapon-cabinet key"},
    {&L::screwdriverText, "Screwdriver"},
    {&L::plankText, "Plank"},
    {&L::batteryText, "Battery"},
    {&L::tavelbitText, "Piece of a picture"},
    {&L::playhouseKeyText, "Playhouse key"},
    {&L::melonText, "Melon"},
    {&L::teddyText, "Teddy"},
    {&L::cogwheelText, "Cogwheel"},
    {&L::winchhandleText, "Crank"},
    {&L::PartOfShotgunText, "Part of a shotgun"},
    {&L::ShotgunText, "Shotgun"},
    {&L::AmmoText, "Shotgun shell"},
    {&L::carKeyText, "Car key"},
    {&L::EnginePartText, "Engine part"},
    {&L::SparkPlugText, "Spark plug"},
    {&L::GasolineCanText, "Fuel can"},
    {&L::CarBatteryText, "Car battery"},
    {&L::WrenchText, "Wrench"},
    {&L::MeatText, "Meat"},
    {&L::specialKeyText, "Spider key"},
    {&L::bookText, "Old book"},
};

// What the player reads when something is lacking or worth a closer look. It works as the labels
// do, but its texts become hints.
constexpr std::pair<Hint, std::string_view> hints[] = {
    {&T::NeedhangLockKeyText, "I need the key to this padlock."},
    {&T::NeedhammerText, "A hammer would do it."},
    {&T::NeedsafeKeyText, "I need the key to the safe."},
    {&T::NeedAvbitarTongText, "I need something to cut this."},
    {&T::NeedHusnyckelText, "The way out. I need the front-door key."},
    {&T::NeedpadlockCodeText, "The code must be written down somewhere."},
    {&T::NeedCrossbowText, "This is no use without a crossbow in my hand."},
    {&T::CantopenDoorYetText, "The key turns, but something still holds the door."},
    {&T::NeedweaponKeyText, "I need the key to this cabinet."},
    {&T::NeedscrewdriverText, "I need a screwdriver."},
    {&T::NeedbatteryText, "It's dead. I need a battery."},
    {&T::missinTavelbitarText, "Pieces of the picture are missing."},
    {&T::NeedplayhouseKeyText, "I need the playhouse key."},
    {&T::cutThingsHereText, "I could cut something open here."},
    {&T::SomethingMissingHereText, "A cogwheel is missing."},
    {&T::somethingInsideMelonText, "Something rattles inside it."},
    {&T::NeedWinchhandleText, "I need a crank to wind this up."},
    {&T::NeedFindSwitchText, "There must be a switch for this. Outside, perhaps."},
    {&T::NeedShotgunText, "This is no use without a shotgun in my hand."},
    {&T::ShotgunLoadedText, "It's loaded already."},
    {&T::NeedcarKeyText, "I need the car key."},
    {&T::NeedCarBatteryText, "The car needs a battery."},
    {&T::NeedGasolineText, "The tank is empty. I need fuel."},
    {&T::NeedEnginePartText, "A part of the engine is missing."},
    {&T::NeedWrenchText, "I need a wrench."},
    {&T::NeedSparkPlugText, "A spark plug is missing."},
    {&T::emptyPlateText, "An empty plate. Something here is hungry."},
    {&T::NeedSpecialKeyText, "There's a spider on the lock. I need a key to match."},
    {&T::MaybePutSomethingHereText, "A book used to lie here."},
};

}  // namespace

// Expects the HUD to be complete, with a KeyStandIn already on the use button, since that one is
// fetched and not added.
void buildPrompts(const House& house, pickUp& hand) {
    const Hud& hud = house.hud;
    // The first pass sets hand.hangLockKeyText to a label reading "Padlock key".
    for (const auto& [label, text] : labels) hand.*label = hud.label(text);
    for (const auto& [hint, text] : hints) hand.*hint = hud.hint(text);

    // The hand gets the HUD's own ring and buttons, the same ones that receive their behaviours
    // below.
    hand.mittenRing = hud.crosshairRing;
    hand.pickUpButton = hud.useButton;
    hand.dropObjectButton = hud.dropButton;
    hand.placeObjectButton = hud.placeButton;
    hud.useButton.add<SeeObjects>().handHolder = hand;
    // The condition holds while the hand aims at nothing. It is asked after this function has
    // returned, so it keeps a Ref of its own and not the parameter.
    hud.useButton.get<KeyStandIn>()->givesWay = [hand = Ref<pickUp>(hand)] { return !hand->aimsAtSomething(); };
    hud.dropButton.add<dropObjects>().handHolder = hand;
    hud.placeButton.add<placePlankaHole>().handHolder = hand;
}

}  // namespace scenes
