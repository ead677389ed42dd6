/*
 * Plays out how she captures the player and how she is knocked out herself, by dart, shot, car,
 * sauna or blast. The tests set the flags that other parts of the game would set, let game time
 * run, and read the flags, sounds and objects that result. Most waits come in pairs that end just
 * before and just after an event, so changing a delay in the game means changing both. The two
 * fixtures add hiding places and the knock-out messages to the common hunt scene.
 */
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/knockouts.h"
#include "game/enemies/sauna.h"
#include "game/flow/end_of_day.h"
#include "game/flow/messages.h"
#include "game/player/hiding_places.h"
#include "hunt_test.h"

namespace {

class Capture : public HuntTest {
protected:
    Capture() {
        player.setPosition({0, 0, 8});
        // Nothing in this scene looks for the player, so the flag stays as a test sets it.
        her.seePlayer = true;
    }

    Object hidingPlace = Object::create("Place", {}, at({0, 0, 6}));
};

TEST_F(Capture, InTheOpenSheStopsStrikesAndHandsThePlayerOver) {
    crouch.PlayerHukarSig = true;
    while (!her.playerGetCaught && gameTime() < 3) frames(1);
    // The loop ends on the frame of the capture, so this is the distance at which she strikes.
    EXPECT_NEAR(her.distance, 4, 0.1f);
    EXPECT_TRUE(victim.morvidTakePlayer && victim.startFOV && clips.isPlaying("Hit"));
    EXPECT_FALSE(crouch.PlayerHukarSig || crouchParent.isOn());
    // The blow sounds within 0.7 seconds of the capture, but the blood shows only later, before a
    // full second has passed.
    play(0.7f);
    EXPECT_EQ(timesPlayed("blow"), 1);
    EXPECT_FALSE(blood.bloodHitON || agent.isMoving());
    play(0.3f);
    EXPECT_TRUE(blood.bloodHitON);
}

TEST_F(Capture, APlayerWhoSlipsUnderABedAsSheComesInReachIsTakenFromThere) {
    her.bedtargetTemp2 = hidingPlace;
    her.bedCam2 = idle<bedEyes2>(Object::create("BedCam2"));
    her.soundHolder2 = make<soundEffectsBeds>();
    her.soundHolder2.add<AudioSource>();
    her.soundHolder2->PCaught = sound("found");
    controller.add<playerCaughtUnderBed>();
    frames(2);

    player.setPosition({0, 0, 3});
    her.playerHidingUnderBed = her.hidingUnderBed2 = true;
    // She looks under the bed between three and four seconds after the player has slipped there,
    // and until then no capture may count.
    play(3);
    EXPECT_FALSE(her.playerGetCaught || her.morvidLookUnderBed);
    play(1);
    EXPECT_TRUE(her.morvidLookUnderBed && her.bedCam2->lookAtMorvid && clips.isPlaying("lookBed"));
    EXPECT_EQ(timesPlayed("found"), 1);
    EXPECT_FALSE(victim.morvidTakePlayer);
}

TEST_F(Capture, FromTheCoffinOnlyTheFullCaptureDragsThePlayerOut) {
    her.coffintargetTemp4 = hidingPlace;
    her.PlayerCoffinPos = Object::create("Out", {}, at({9, 0, 9}));
    her.coffinHead1 = Object::create("CoffinView");
    her.playerHidingInCoffin = her.hidingInCoffin4 = true;
    player.switchOff();
    // The short capture has to come first: it must leave the player switched off with the coffin
    // view on, while the full one switches the player on and moves them out to (9, 0, 9).
    for (const bool full : {false, true}) {
        her.playerCaughtLastTime = full;
        // Cleared so that the second pass cannot succeed on the first one's result.
        victim.morvidTakePlayer = false;
        play(4);
        EXPECT_TRUE(victim.morvidTakePlayer);
        EXPECT_EQ(player.isOn(), full);
        EXPECT_EQ(her.coffinHead1.isOn(), !full);
    }
    EXPECT_EQ(player.position(), Vec3(9, 0, 9));
}

class KnockOut : public HuntTest {
protected:
    KnockOut() {
        her.morvidGoneNormalText1 = idle<MorvidGoneText>(Object::create("Message"));
        her.morvidGoneNormalShotText = idle<MorvidGoneText>(Object::create("ShotMessage"));
        her.bastuDoor = animate(tagged("bastudoorLocked"), {"InnerdoorOpen"});
        her.bastuDoorCarv = make<NavObstacle>();
        // Lets her components start before a test raises a flag.
        frames(1);
    }

    // Undoes a knock-out by hand: every flag that a hit or the chase before it may have left is
    // cleared, and her body is shown again.
    void bringHerBack() {
        her.hitByArrow = her.hitByGun = her.hitByCar = her.ragdollSpawn = her.morvidIsFollow = her.huntPlayer = false;
        body.switchOn();
    }
};

TEST_F(KnockOut, EachHitLeavesOneRagdollAndItsMessageAndAfterwardsSheWalksAgain) {
    // The flags are held by reference, so one loop can raise each in turn. Only the dart has a
    // delay, as she reels for three seconds before she falls.
    const struct {
        bool& flag;
        float delay;
        const char* ragdoll;
        MorvidGoneText& message;
    } hits[] = {{her.hitByArrow, 3, "Ragdoll(Clone)", *her.morvidGoneNormalText1},
                {her.hitByGun, 0, "ShotRagdoll(Clone)", *her.morvidGoneNormalShotText},
                {her.hitByCar, 0, "Ragdoll(Clone)", *her.morvidGoneNormalText1}};
    for (const auto& hit : hits) {
        her.seePlayer = true;
        play(1);
        hit.flag = true;
        play(hit.delay);
        EXPECT_TRUE(body.isOn());
        frames(3);
        // The message flag is taken down as it is read, since the dart and the car share one
        // message and the car's round must see it raised anew.
        EXPECT_TRUE(findNamed(hit.ragdoll) && std::exchange(hit.message.textOnOff, false) && !body.isOn());
        findNamed(hit.ragdoll).destroy();
        // Four seconds later a second ragdoll would show that the same hit had been handled twice.
        play(4);
        EXPECT_FALSE(findNamed(hit.ragdoll) || agent.isMoving());

        bringHerBack();
        play(0.5f);
        EXPECT_TRUE(agent.isMoving() && !her.morvidIsFollow);
    }
}

TEST_F(KnockOut, BeingSentHomeWhileSheReelsStillEndsInARagdoll) {
    her.hitByArrow = true;
    play(1);
    morvid.switchOff().switchOn();
    // With the second before the interruption this makes 3.1 seconds, just past the three she
    // reels, so switching her off and on must not lose the pending fall.
    play(2.1f);
    EXPECT_TRUE(findNamed("Ragdoll(Clone)"));
}

TEST_F(KnockOut, TheBarredSaunaFellsHerIfItIsHotAndLetsHerOutIfItIsNot) {
    auto& sauna = make<BastuTrigger>();
    sauna.morvid = her;
    enter(sauna, body);
    her.bastuBomNere = true;
    play(20.1f);
    EXPECT_TRUE(her.bastuDoor.hasTag("innerdoorLocked") && !her.bastuDoor->isPlayingAny());
    play(30);
    EXPECT_TRUE(her.bastuDoor->isPlaying("InnerdoorOpen"));

    her.bastuswitchOn = true;
    play(10);
    sauna.onTriggerLeave({body});
    // She has been in the heat for 24.9 seconds here and for 28.1 at the next check, so her end
    // falls in between. Her leaving the volume after ten seconds does not prevent it.
    play(14.9f);
    EXPECT_FALSE(her.bastuKilled);
    play(3.2f);
    EXPECT_TRUE(her.bastuKilled && findNamed("Ragdoll(Clone)"));
}

TEST_F(KnockOut, TheSaunasBarBreaksOffOnceAndIsGoneTenSecondsAfterTheFirstKnock) {
    const Ref<bomDestroyTrigger> bar = make<bomDestroyTrigger>();
    const RigidBody& weight = bar.add<RigidBody>().setKinematic(true);
    bar.add<AudioSource>();
    bar->morvid = her;
    bar->taBortPlanka = sound("crack");
    her.bastuBomNere = true;
    // The knocks come 5.1 seconds apart, so the bar must be gone at 10.2. If the second knock
    // restarted the countdown, the bar would last until about 15.1 and the check after the loop
    // would fail.
    for (int knock = 0; knock < 2; ++knock) {
        ASSERT_TRUE(bar);
        enter(*bar, tagged("bomdestroyer"));
        EXPECT_FALSE(weight.isKinematic() || her.bastuBomNere);
        play(5.1f);
    }
    EXPECT_FALSE(bar);
    EXPECT_EQ(timesPlayed("crack"), 1);
}

TEST_F(KnockOut, OnlyAFreshDartSticksAndItDropsOffAsALooseOne) {
    // The ages lie on either side of the two-second limit. The stale dart goes first, while
    // hitByArrow is still false, so that its failure to hit can be seen.
    for (const float age : {2.1f, 1.9f}) {
        auto& dart = make<arrowHit>("Dart");
        dart.object().add<RigidBody>();
        dart.arrow = Template("LooseDart", [](Object) {});
        play(age);
        her.playerHaveTeddy = true;
        enter(dart, body);
        EXPECT_EQ(her.hitByArrow, age < 2);
        EXPECT_EQ(her.playerHaveTeddy, age > 2);
    }
    EXPECT_TRUE(body.descendant("Dart"));
    play(2.1f);
    EXPECT_TRUE(findNamed("LooseDart(Clone)") && !body.descendant("Dart"));
}

TEST_F(KnockOut, ABlastTakesOnlyWhomItMeetsFirstAndOnlyInItsFirstSecond) {
    auto &late = make<explodeTrigger>(), &blast = make<explodeTrigger>();
    frames(1);
    // This blast meets the player first, which uses it up, so her body entering next must change
    // nothing.
    enter(blast, player);
    enter(blast, body);
    play(1.1f);
    // The other blast has met nobody yet, but at 1.1 seconds it is too old to do harm.
    enter(late, body);
    EXPECT_TRUE(victim.spiderBitePlayer && blood.bloodHitON);
    EXPECT_FALSE(her.hitByGun);
}

}  // namespace
