/*
 * Checks the places where the player delivers or lays down what the hand carries, and the
 * on-screen buttons that stand in for a key. Delivery tests call the trigger handlers directly
 * with the player as the visitor, so no walking or physics is needed; the fixture's hand supplies
 * the carried item. Button tests go the whole way from a finger on the screen through the button
 * to the hand or the crank.
 */
#include "engine/input/input.h"
#include "engine/ui/screen_picture.h"
#include "game/interaction/action_buttons.h"
#include "game/interaction/deliveries.h"
#include "game/interaction/hand_test.h"
#include "game/interaction/plank_hole.h"
#include "game/interaction/well_crank.h"

namespace game {
namespace {

using Deliveries = HandTest;
using Buttons = HandTest;

TEST_F(Deliveries, APieceGoesIntoItsOwnQuarterOfTheFrame) {
    auto& frame = make<tavelbitTrigger>();
    frame.checkTavelbitar = hand;
    frame.checkTavla = days;
    // Piece 3 uses index 2 in the hand, frame and day arrays alike.
    frame.tbHand[2] = hand.tb3;
    blank(frame.tbRam[2]);
    take(Item::picturePiece3);
    // Another object in the volume must not trigger the delivery, even though the hand holds the
    // right piece.
    frame.onTriggerStay({controller});
    EXPECT_TRUE(hand.havetb3);
    frame.onTriggerStay({player});
    EXPECT_EQ(days.tavelbit, (std::array{false, false, true, false}));
    EXPECT_TRUE(frame.tbRam[2].isOn());
    EXPECT_FALSE(hand.heldItem() || hand.tb3.isOn());
}

TEST_F(Deliveries, TheThirdPartMakesTheShotgun) {
    auto& table = make<DeliverShotgunParts>();
    table.Player = hand;
    for (Wire<>* thing : {&table.Shotgun, &table.moreAmmo, &table.shotgunPartTable[2]}) blank(*thing);
    // Part 3 comes first so that its model on the table can be watched from the start: it shows
    // after the first two deliveries and goes when the third brings out the shotgun and
    // ammunition.
    for (const Item part : {Item::shotgunPart3, Item::shotgunPart1, Item::shotgunPart2}) {
        take(part);
        table.onTriggerStay({player});
        EXPECT_FALSE(hand.heldItem());
        const bool last = part == Item::shotgunPart2;
        EXPECT_EQ(table.Shotgun.isOn() && table.moreAmmo.isOn(), last);
        EXPECT_EQ(table.shotgunPartTable[2].isOn(), !last);
    }
}

class PlankHole : public HandTest {
protected:
    PlankHole() {
        hole.holdingPlanka = hand;
        for (Wire<>* thing : {&hole.text, &hole.highlightPlanka, &hole.PlaceButton}) blank(*thing);
        Object::create("Plank").setTag("plankawalk");
    }
    // Enters and reports whether the hint is up 3.1 seconds later. The wait is part of the answer,
    // as the hint need not appear at once.
    bool hintsOnEntry() {
        hole.onTriggerEnter({player});
        play(3.1f);
        return hole.text.isOn();
    }

    placePlanka& hole = make<placePlanka>();
};

TEST_F(PlankHole, HintsOnceAfterTheFloorHasGivenWay) {
    // This entry comes before the hole is open and must not use up the one hint.
    EXPECT_FALSE(hintsOnEntry());
    hole.holeOpen = true;
    EXPECT_TRUE(hintsOnEntry());
    play(3);
    EXPECT_FALSE(hintsOnEntry());
}

TEST_F(PlankHole, LayingThePlankDoesNotLeaveTheHintUp) {
    hole.holeOpen = true;
    ASSERT_TRUE(hintsOnEntry());
    // The hint is up when the hole goes away, so switching the hole off must take the text down
    // with it; no later frame of the hole could do so.
    hole.object().switchOff();
    EXPECT_FALSE(hole.text.isOn());
}

TEST_F(PlankHole, OffersToLayAPlankOnlyWhileOneIsCarriedThere) {
    take(Item::plank);
    hole.onTriggerStay({player});
    EXPECT_TRUE(hand.plankaHighlighted && hole.highlightPlanka.isOn() && hole.PlaceButton.isOn());
    hole.onTriggerLeave({player});
    EXPECT_FALSE(hand.plankaHighlighted || hole.highlightPlanka.isOn() || hole.PlaceButton.isOn());
}

TEST_F(Buttons, ATouchOnTheUseButtonTakesWhatIsInView) {
    hand.pickUpButton.add<ScreenPicture>().setPixelRect({0, 0, 100, 100});
    hand.pickUpButton.add<SeeObjects>().handHolder = hand;
    lookAt("hammer");
    // The use button starts switched off. This frame lets the hand see the hammer and show the
    // button before the finger lands on it.
    frames(1);
    input().tap({50, 50});
    frames(3);
    EXPECT_TRUE(hand.haveHammare);
}

TEST_F(Buttons, TheCrankWindsOnlyWhileItIsFittedHeldAndLookedAt) {
    auto& noise = make<vevarBrunnLjud>();
    noise.object().add<AudioSource>().loops = true;
    noise.vevLjud = sound("ratchet");
    auto& well = make<playerVevar>();
    well.doorRay = player;
    well.brunnsLjud = noise;
    blank(well.rope);
    blank(well.brunnsVevButton).add<ScreenPicture>().setPixelRect({0, 0, 100, 100});
    auto& button = well.brunnsVevButton.add<vevaBrunnsVev>();
    button.brunnsVevScriptHolder = well;
    button.brunnsLjud = noise;
    // Four frames let a change of view or finger take effect before the rope is measured. The
    // result is how far the rope's z fell in the next second.
    const auto woundInASecond = [&] {
        frames(4);
        const float before = well.rope.position().z;
        play(1);
        return before - well.rope.position().z;
    };

    lookAt("brunnsvev");
    // The finger stays down until the end of the test, so the fitting and the view are varied one
    // at a time while the touch is held.
    input().fingerDown(1, {50, 50});
    EXPECT_EQ(woundInASecond(), 0);
    well.vevInPlace = true;
    EXPECT_NEAR(woundInASecond(), 0.5f, 0.01f);
    // The sound loops, so a full second of winding must start it once and not again in each frame.
    EXPECT_EQ(timesPlayed("ratchet"), 1);

    lookAt("grus");
    EXPECT_EQ(woundInASecond(), 0);
    EXPECT_FALSE(well.brunnsVevButton.isOn() || noise.audioSource->isPlaying());
    lookAt("brunnsvev");
    EXPECT_GT(woundInASecond(), 0);
    input().fingerUp(1);
    EXPECT_EQ(woundInASecond(), 0);
    EXPECT_FALSE(noise.audioSource->isPlaying());
}

}  // namespace
}  // namespace game
