/*
 * Checks what the hand does to the things it can be used on: locks, screws, planks, cables,
 * cogwheels, the camera and others. A table drives most of them through the same two steps, first
 * with the wrong item and then with the right one, and compares flags on idle neighbours, the fate
 * of the item and the fate of the target. The remaining tests cover targets that need no item or
 * whose outcome depends on earlier uses or on the state of the game. The hand and its neighbours
 * live through a whole test, so flags set by one use are still set at the next.
 */
#include "engine/physics/joints.h"
#include "engine/render/renderer.h"
#include "game/enemies/guillotine.h"
#include "game/enemies/spider.h"
#include "game/house/cage_door.h"
#include "game/house/open_doors.h"
#include "game/house/screw_plates.h"
#include "game/interaction/hand_test.h"
#include "game/interaction/well_crank.h"

namespace game {
namespace {

using T = HintTexts;
using Targets = HandTest;

TEST_F(Targets, EachAsksForItsItemAndActsOnlyWithIt) {
    auto& doors = idle<openDoors>();
    auto& inside = idle<skruvplatta>();
    auto& outside = idle<skruvplattaOutside>();
    auto& guillotine = idle<giljotinTrigger>();
    auto& well = idle<playerVevar>();
    auto& spider = idle<spiderControll>();
    hand.doorRayHolder = doors;
    hand.skruvPlatta = inside;
    hand.skruvPlattaOutside = outside;
    hand.giljotin = guillotine;
    hand.brunnsvevsHolder = well;
    hand.spider = spider;

    // Kept and used up tell whether the hand still holds the item after use. A finished target has
    // lost its tag, so it can't be recognised by it again; one that stays keeps the tag.
    enum ItemFate { kept, usedUp };
    enum TargetFate { stays, finished, destroyed };
    // The hint is a member pointer into the hand, and the result points at the flag the use must
    // raise, or is null where no flag is checked. Row order matters for the two planks: the hand
    // and exitDoor are not reset between rows, so the first blow sets planka1Bort and the next
    // sets planka2Bort.
    const struct {
        std::string_view tag;
        Item item;
        Hint hint;
        const bool* result;
        ItemFate itemAfter;
        TargetFate targetAfter;
    } cases[] = {
        {"bluekabel", Item::wireCutter, &T::NeedAvbitarTongText, &exitDoor.lampa1ok, kept, destroyed},
        {"bluekabelcellar", Item::wireCutter, &T::NeedAvbitarTongText, &exitDoor.lampa2ok, kept, destroyed},
        {"planka", Item::hammer, &T::NeedhammerText, &exitDoor.planka1Bort, kept, stays},
        {"planka", Item::hammer, &T::NeedhammerText, &exitDoor.planka2Bort, kept, finished},
        {"hanglock", Item::padlockKey, &T::NeedhangLockKeyText, &exitDoor.hangLockBort, kept, finished},
        {"hanglockgarage", Item::padlockKey, &T::NeedhangLockKeyText, &doors.garageportLock, kept, finished},
        {"dpadlock", Item::codeNote, &T::NeedpadlockCodeText, &exitDoor.DpadlockBort, kept, finished},
        {"batteryholder", Item::battery, &T::NeedbatteryText, &exitDoor.batteryLockOk, usedUp, finished},
        {"safedoor", Item::safeKey, &T::NeedsafeKeyText, nullptr, kept, finished},
        {"vapenskopdoor", Item::weaponKey, &T::NeedweaponKeyText, nullptr, kept, finished},
        {"phpadlock", Item::playhouseKey, &T::NeedplayhouseKeyText, nullptr, kept, finished},
        {"vind2lock", Item::specialKey, &T::NeedSpecialKeyText, nullptr, usedUp, finished},
        {"screw1", Item::screwdriver, &T::NeedscrewdriverText, &inside.skruv1, kept, finished},
        {"screw2", Item::screwdriver, &T::NeedscrewdriverText, &inside.skruv2, kept, finished},
        {"screwout1", Item::screwdriver, &T::NeedscrewdriverText, &outside.skruv1, kept, finished},
        {"screwout2", Item::screwdriver, &T::NeedscrewdriverText, &outside.skruv2, kept, finished},
        {"screwout3", Item::screwdriver, &T::NeedscrewdriverText, &outside.skruv3, kept, finished},
        {"screwout4", Item::screwdriver, &T::NeedscrewdriverText, &outside.skruv4, kept, finished},
        {"giljocutarea", Item::melon, &T::cutThingsHereText, &guillotine.meloninPlace, usedUp, stays},
        {"brunn", Item::crank, &T::NeedWinchhandleText, &well.vevInPlace, usedUp, stays},
        {"topplocksskruv", Item::wrench, &T::NeedWrenchText, nullptr, kept, destroyed},
        {"topplockPlace", Item::enginePart, &T::NeedEnginePartText, &car.topplockOK, usedUp, destroyed},
        {"carbatteryPlace", Item::carBattery, &T::NeedCarBatteryText, &car.batteryOK, usedUp, destroyed},
        {"sparkplugPlace", Item::sparkPlug, &T::NeedSparkPlugText, &car.sparkplugOK, usedUp, stays},
        {"fueltankPlace", Item::gasCan, &T::NeedGasolineText, nullptr, kept, stays},
        {"platevind", Item::meat, &T::emptyPlateText, &spider.foodTime, usedUp, destroyed},
        {"bookplace", Item::book, &T::MaybePutSomethingHereText, &days.ombreliseMomAppeard, usedUp, finished},
    };
    for (const auto& target : cases) {
        SCOPED_TRACE(target.tag);
        // A fresh blank for each row starts switched off, so a hint left over from an earlier row
        // with the same text can't pass for a new one.
        const Object hint = blank(hand.*target.hint);
        // The vase serves as the wrong item throughout. Taking it also shows that a new item
        // replaces the one in hand, since many rows end with their item still held.
        take(Item::vase);
        EXPECT_EQ(use(target.tag).tag(), target.tag);
        EXPECT_TRUE(hint.isOn() && hand.havevas);
        // No two rows share a result flag, so it must still be down here, whatever the earlier
        // rows raised.
        EXPECT_FALSE(target.result && *target.result);
        // The hint has to be gone again 3.1 seconds after the refused use.
        play(3.1f);
        EXPECT_FALSE(hint.isOn());

        take(target.item);
        const Object used = use(target.tag);
        EXPECT_TRUE(!target.result || *target.result);
        // The use must also lower the request and sound flags; a request still raised would carry
        // over into the next frame.
        EXPECT_FALSE(hint.isOn() || hand.PickUp || hand.playSound);
        EXPECT_EQ(hand.holds(target.item), target.itemAfter == kept);
        EXPECT_EQ(hand.dropObjectButton.isOn(), target.itemAfter == kept);
        // The handle of a destroyed object tests as false, so that is asked first; the tag then
        // tells finished from stays.
        EXPECT_EQ(!used ? destroyed : used.hasTag("Untagged") ? finished : stays, target.targetAfter);
    }
    // The table undoes a single cylinder head screw, so the car's count stands at one.
    EXPECT_EQ(car.topplocksskruvar, 1);
}

TEST_F(Targets, LeverAndPinsNeedNoItem) {
    auto& cage = idle<prisonDoorOpenClose>();
    hand.prisonDoor = cage;
    // Only the first pair spells out its type; the braced ones after it are converted to that same
    // type.
    for (const auto& [tag, result] :
         {std::pair{"spak", &exitDoor.extremeLockOk}, {"sprint1", &cage.sprint1Bort}, {"sprint2", &cage.sprint2Bort}}) {
        EXPECT_FALSE(*result) << tag;
        EXPECT_TRUE(use(tag).hasTag("Untagged") && *result) << tag;
    }
}

TEST_F(Targets, TheSecondBlowTakesOffEvenAPlankThatWasNotLoosened) {
    take(Item::hammer);
    use("planka");
    // The second plank is set up with lookAt instead of use, because its body and hinge must be in
    // place before the press. The blow has to free the body and disable the hinge itself.
    const Object other = lookAt("planka");
    auto& body = other.add<RigidBody>().setKinematic(true);
    auto& nail = other.add<HingeJoint>();
    press();
    EXPECT_FALSE(body.isKinematic() || nail.isEnabled());
}

TEST_F(Targets, EachCableTurnsItsOwnLampGreen) {
    hand.LampaDoor1 = make<Renderer>();
    hand.LampaDoor2 = make<Renderer>();
    take(Item::wireCutter);
    use("bluekabelcellar");
    // A lamp that was not touched still has the default colour of its material, so a mix-up of the
    // two cables would show here.
    EXPECT_EQ(hand.LampaDoor1->material.color, Color{});
    EXPECT_EQ(hand.LampaDoor2->material.color, (Color{0, 1, 0, 1}));
}

TEST_F(Targets, BreakingTheCameraDisarmsTheCellOnlyBeforeTheLockIn) {
    take(Item::hammer);
    for (const bool lockedIn : {true, false}) {
        hand.playerInPrison = lockedIn;
        blank(hand.kameraBroken);
        // The collider starts disabled and the trigger switched on. After the lock-in both must
        // stay that way; before it, breaking the camera enables the collider and switches the
        // trigger off.
        hand.galler = idle<BoxCollider>();
        blank(hand.kameraSeeTrigger).switchOn();
        use("camera");
        EXPECT_TRUE(hand.kameraBroken.isOn());
        EXPECT_EQ(hand.kameraSeeTrigger.isOn(), lockedIn);
        EXPECT_EQ(hand.galler->isEnabled(), !lockedIn);
    }
}

TEST_F(Targets, TheSecondCogwheelOpensTheHatchInEitherOrder) {
    for (const auto& [first, second] :
         {std::pair{Item::cogwheel1, Item::cogwheel2}, {Item::cogwheel2, Item::cogwheel1}}) {
        // Both flags are lowered for the second round; otherwise the first cogwheel would find its
        // partner already in place.
        hand.kugg1OK = hand.kugg2OK = false;
        hand.playHouseLucka = animated({"openToyLock"});
        take(first);
        // The first cogwheel is used up, but the target keeps its tag so that it can take the
        // second.
        EXPECT_TRUE(use("stortkugg").hasTag("stortkugg"));
        EXPECT_FALSE(hand.playHouseLucka->isPlayingAny() || hand.heldItem());
        take(second);
        EXPECT_TRUE(use("stortkugg").hasTag("Untagged") && hand.playHouseLucka->isPlayingAny());
    }
}

TEST_F(Targets, AFullFrameOffersNothingAndLeavesThePressPending) {
    const Object missing = blank(hand.missinTavelbitarText);
    use("tavelbitar");
    EXPECT_TRUE(missing.isOn() && hand.pickUpButton.isOn());
    // The neighbour is disabled, so the test raises its flag by hand. The same frame is still in
    // view for the next press.
    days.allaTavelbitarOnPlace = true;
    press();
    EXPECT_FALSE(hand.pickUpButton.isOn());
    // Nothing consumed the press, so the flag stays up, unlike after a successful use, which
    // lowers it.
    EXPECT_TRUE(hand.PickUp);
}

TEST_F(Targets, TheBookSendsMorvidHomeAndEndsWhatSheWasDoing) {
    hand.MorvidStartPos = Object::create("Start", {}, at({7, 0, 7}));
    // The wait of 60 seconds is far longer than the test, so the sequence can only have ended by
    // being stopped. The lambda captures nothing, which matters: the coroutine outlives the lambda
    // object that its captures would live in.
    const auto doing = morvid.run([]() -> Sequence { co_await seconds(60); }());
    take(Item::book);
    use("bookplace");
    frames(1);
    EXPECT_EQ(hand.Morvid.position(), Vec3(7, 0, 7));
    EXPECT_TRUE(hand.Morvid.isOn());
    EXPECT_FALSE(doing.isRunning());
}

}  // namespace
}  // namespace game
