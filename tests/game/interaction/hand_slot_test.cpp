/*
 * Tests what the player's hand offers, takes, holds and puts down. The View tests place a tagged
 * thing at a distance and check prompts, pending presses and hints. The Hand tests take items and
 * look at the model shown, the flags set elsewhere and the copies left in the world. The rule
 * behind most of them is that the hand holds one item, and that taking the next puts a copy of the
 * last one down. The crossbow, the shotgun and the plank have extra state, and each treats it in
 * its own way.
 */
#include "game/interaction/hand_test.h"

namespace game {
namespace {

using View = HandTest;
using Hand = HandTest;

TEST_F(View, OffersWhatIsInReachAndNotOnTheHandLayer) {
    lookAt("hammer", 5.1f);
    frames(1);
    EXPECT_FALSE(hand.pickUpButton.isOn());
    // Near enough this time, so the layer is the one thing that keeps the prompt away.
    lookAt("hammer", 4.9f).setLayer(8);
    frames(1);
    EXPECT_FALSE(hand.pickUpButton.isOn());
    lookAt("hammer", 4.9f);
    frames(1);
    EXPECT_TRUE(hand.pickUpButton.isOn() && hand.mittenRing.isOn() && hand.hammerText.isOn());
    EXPECT_FALSE(hand.heldItem());
}

TEST_F(View, WhatComesAfterAnItemDecidesOverPromptsAndAPendingPress) {
    // Prompts and press are judged apart. The floor clears the prompts but spares the press, the
    // locked cage door does the reverse, and an item out of reach ends both.
    const struct {
        std::string_view tag;
        float distance;
        bool promptsStay, pressStays;
    } cases[] = {{"golv", 2, false, true},     {"grus", 2, false, true},         {"car", 2, false, true},
                 {"Untagged", 2, false, true}, {"innerdoorOpen", 2, true, true}, {"prisondoorlocked", 2, true, false},
                 {"hammer", 9, false, false}};
    for (const auto& next : cases) {
        SCOPED_TRACE(next.tag);
        // A press left over from the row before would take the hammer at once and spoil the
        // prompts of this one.
        hand.PickUp = false;
        lookAt("hammer");
        frames(1);
        lookAt(next.tag, next.distance);
        press();
        EXPECT_EQ(hand.pickUpButton.isOn(), next.promptsStay);
        EXPECT_EQ(hand.hammerText.isOn(), next.promptsStay);
        EXPECT_EQ(hand.PickUp, next.pressStays);
    }
}

TEST_F(View, ATakenPlayerIsOfferedNothingButStillDrops) {
    take(Item::hammer);
    // The drop is asked for after the player is taken and must still go through, while the wrench
    // is neither offered nor picked up.
    hand.playerTaken = hand.dropObject = true;
    use("wrench");
    EXPECT_FALSE(hand.pickUpButton.isOn() || hand.PickUp || hand.heldItem());
    EXPECT_EQ(copiesOf(Item::hammer).size(), 1u);
}

TEST_F(View, AHintReplacesTheLastAndOneThatJoinsGoesWithIt) {
    const Object safe = blank(hand.NeedsafeKeyText), hammer = blank(hand.NeedhammerText),
                 crossbow = blank(hand.NeedCrossbowText);
    use("safedoor");
    play(2);
    use("planka");
    EXPECT_FALSE(safe.isOn());
    play(2.5f);
    use("arrow");
    EXPECT_TRUE(hammer.isOn() && crossbow.isOn());
    // The crossbow hint joined 2.5 s into the hammer hint's time and goes with it at 3.1 s, after
    // just 0.6 s of its own. A joining hint does not restart the timer.
    play(0.6f);
    EXPECT_FALSE(hammer.isOn() || crossbow.isOn() || hand.textTimerOnOff);
}

TEST_F(Hand, EveryItemIsTakenAndGivesWayToTheNext) {
    for (std::size_t i = 0; i < handItemCount; ++i) {
        const ItemKind& kind = kindOf(Item(i));
        SCOPED_TRACE(kind.tag);
        // use gives false when the thing was taken and true when it was left where it is.
        EXPECT_FALSE(use(kind.tag));
        EXPECT_EQ(hand.heldItem(), Item(i));
        // The kind stores a pointer to a member, so this reads the model field that belongs to the
        // item.
        EXPECT_TRUE((hand.*kind.model).isOn() && hand.dropObjectButton.isOn());
        EXPECT_EQ(morvid.playerHaveTeddy, kind.tag == "teddy");
        EXPECT_EQ(car.playerHaveCarKey, kind.tag == "carkey");
        // The first item has no predecessor that could have been put down.
        if (i == 0) continue;
        EXPECT_FALSE((hand.*kindOf(Item(i - 1)).model).isOn());
        ASSERT_EQ(copiesOf(Item(i - 1)).size(), 1u);
        EXPECT_EQ(copiesOf(Item(i - 1))[0].position(), hand.dropPoint.position());
    }
}

TEST_F(Hand, ADropWithNothingHeldWaitsForTheNextItem) {
    drop();
    // The waiting drop takes effect on this teddy, so one copy lies in the world and the flag for
    // holding it is cleared again.
    take(Item::teddy);
    EXPECT_FALSE(hand.heldItem() || hand.dropObject || hand.dropObjectButton.isOn() || morvid.playerHaveTeddy);
    EXPECT_EQ(copiesOf(Item::teddy).size(), 1u);
}

TEST_F(Hand, OnlyTheFirstMelonRattles) {
    const Object hint = blank(hand.somethingInsideMelonText);
    take(Item::melon);
    EXPECT_TRUE(hint.isOn());
    drop();
    // Lets the first hint run out, so that its absence after the second melon means it was not
    // shown again.
    play(3.1f);
    take(Item::melon);
    EXPECT_FALSE(hint.isOn());
}

TEST_F(Hand, ADartNeedsTheCrossbowAndLeavesTheHandWithIt) {
    bank.crossbowLoad = sound("load");
    EXPECT_TRUE(use("arrow"));
    take(Item::crossbow);
    EXPECT_FALSE(use("arrow"));
    EXPECT_TRUE(hand.haveArrow && hand.arrowButton.isOn() && hand.shootArrowRay.isOn() && hand.Armborstladdad.isOn());

    // With a dart already loaded, a second one leaves a copy behind and does not play the loading
    // sound again.
    take(Item::dart);
    EXPECT_EQ(copiesOf(Item::dart).size(), 1u);
    EXPECT_EQ(timesPlayed("load"), 1);

    drop();
    // The loaded dart is put down as a copy of its own, beside the one from before. The crossbow
    // is therefore empty when it is taken again.
    EXPECT_EQ(copiesOf(Item::dart).size(), 2u);
    take(Item::crossbow);
    EXPECT_FALSE(hand.haveArrow || hand.armborstArrowOK || hand.arrowButton.isOn() || hand.arrowArmborst.isOn());
    EXPECT_TRUE(hand.ArmborstOladdad.isOn());
}

TEST_F(Hand, TheShotgunTakesOneShellAndKeepsItWhenPutDown) {
    const Object needGun = blank(hand.NeedShotgunText), full = blank(hand.ShotgunLoadedText);
    EXPECT_TRUE(use("ammo") && needGun.isOn());
    take(Item::shotgun);
    EXPECT_TRUE(hand.oldShotgunAnim->isPlaying("OpenEmpty"));
    EXPECT_FALSE(use("ammo"));
    // The gun holds one shell, so the second stays where it is and the text says why.
    EXPECT_TRUE(use("ammo") && full.isOn());

    take(Item::vase);
    EXPECT_FALSE(hand.shootButton.isOn() || hand.shootRay.isOn());
    take(Item::shotgun);
    // Unlike the crossbow, the gun remembers its shell: it comes back with the loaded clip and not
    // with OpenEmpty.
    EXPECT_TRUE(hand.shootButton.isOn() && hand.shootRay.isOn() && hand.oldShotgunAnim->isPlaying("Load"));
}

TEST_F(Hand, APlankIsExchangedDroppedOrLaidButNeverLost) {
    blank(hand.plankaHole);
    take(Item::plank);
    take(Item::plank);
    EXPECT_EQ(copiesOf(Item::plank).size(), 1u);

    // Everything is ready for laying the plank, yet the drop asked for at the same time wins. The
    // plank goes to its own drop point and the request to lay it is cleared.
    hand.placeObject = hand.plankaHighlighted = true;
    drop();
    ASSERT_EQ(copiesOf(Item::plank).size(), 2u);
    EXPECT_EQ(copiesOf(Item::plank)[1].position(), hand.dropPointPlanka.position());
    EXPECT_FALSE(hand.plankaHole.isOn() || hand.placeObject);

    hand.plankaHighlighted = false;
    take(Item::plank);
    // The request alone is not enough. It waits, with the plank still in hand, until the place is
    // highlighted.
    hand.placeObject = true;
    frames(2);
    EXPECT_TRUE(hand.haveplanka);
    hand.plankaHighlighted = true;
    frames(1);
    EXPECT_TRUE(hand.plankaHole.isOn());
    EXPECT_FALSE(hand.haveplanka || hand.planka.isOn() || hand.dropObjectButton.isOn());
    // Still the two copies from before: a plank that is laid fills the hole and leaves no copy as
    // well.
    EXPECT_EQ(copiesOf(Item::plank).size(), 2u);
}

}  // namespace
}  // namespace game
