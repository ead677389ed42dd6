/*
 * Tests how Morvid moves, hears, chases, opens doors and sees. The first group runs her script on
 * open ground with sight set by hand, the door fixture holds her still in front of a door, and the
 * last one runs only her eye. Speeds and delays are checked against the stored difficulty where
 * they depend on it. Times are taken just before and just after the moment something should
 * change.
 */
#include "engine/render/camera.h"
#include "game/enemies/senses.h"
#include "hunt_test.h"

namespace {

using Morvid = HuntTest;

TEST_F(Morvid, WalksToAWaypointWaitsThereAndMovesOn) {
    frames(1);
    // At her walking speed of 1.2, three seconds cover at most 3.6 of these 6 units, so she counts
    // as arrived while still short of the target.
    her.target = Object::create("Near", {}, at({0, 0, 6}));
    play(3);
    EXPECT_TRUE(her.waypointStop);
    play(8);
    EXPECT_EQ(her.target.name(), "Near");
    EXPECT_FALSE(agent.isMoving());
    play(2);
    // Her number counts in halves of a waypoint: 6 gives 3 and so nav[2], the third in the row.
    EXPECT_EQ(her.target, her.nav[std::size_t(std::ceil(her.number / 2)) - 1]);
    EXPECT_FLOAT_EQ(agent.speed, 1.2f);
}

TEST_F(Morvid, RunsToTheNewestNoiseSearchesThereAndLeavesATrap) {
    makeNoiseAt({-30, 0, 0});
    play(1);
    // The second noise lies on the other side, so ending near x = 10 shows that she dropped the
    // first.
    makeNoiseAt({10, 0, 0});
    play(1);
    EXPECT_FLOAT_EQ(agent.speed, 4.3f);
    play(5);
    EXPECT_TRUE(her.MorvidSearching);
    EXPECT_NEAR(morvid.position().x, 10, 4);

    play(6);
    EXPECT_FALSE(her.MorvidSearching || her.morvidHearObject || findTagged("noiseobject"));
    EXPECT_EQ(timesPlayed("mutter"), 1);
    EXPECT_FALSE(findNamed("Trap(Clone)"));
    // The trap is laid only some time after the search has ended, and by then she is walking
    // again.
    play(12);
    EXPECT_TRUE(findNamed("Trap(Clone)"));
    EXPECT_TRUE(agent.isMoving());
}

TEST_F(Morvid, CountsAnyTargetAsReachedOnlyWhileThePlayerIsStillInTheCell) {
    play(1);
    her.prisondoorClosed = true;
    play(1);
    // The closed cell door alone is not enough, as the player might be outside it.
    EXPECT_FALSE(her.waypointStop);
    her.playerInPrison = true;
    frames(1);
    EXPECT_TRUE(her.waypointStop);
}

TEST_F(Morvid, GivesUpANoiseThatSheCannotReach) {
    // Fifty units above the ground, so she can never arrive. She gives up after about eighty
    // seconds, between the checks at 79 and 81.
    makeNoiseAt({0, 50, 0});
    play(79);
    EXPECT_TRUE(her.morvidHearObject);
    play(2);
    EXPECT_FALSE(her.morvidHearObject);
    EXPECT_TRUE(her.target.name().starts_with("Nav"));
}

TEST_F(Morvid, ChasesAtTheDifficultysSpeedAndSearchesFiveSecondsAfterLosingSight) {
    // Pairs of stored difficulty and chasing speed. 0 and 4 share 4.3, the others have their own.
    for (const auto& [stored, speed] : {std::pair(0, 4.3f), {1, 3.0f}, {2, 5.0f}, {3, 7.0f}, {4, 4.3f}}) {
        settings().set(key::difficulty, stored);
        // Run again by hand so that she takes up the difficulty just stored.
        her.onStart();
        morvid.setPosition(Vec3(0));
        her.seePlayer = true;
        play(1);
        EXPECT_EQ(her.target, player);
        EXPECT_FLOAT_EQ(agent.speed, speed) << stored;
        her.seePlayer = false;
        play(4.9f);
        // The chase outlasts sight by five seconds: it still holds at 4.9 and has become a search
        // at 5.1.
        EXPECT_TRUE(her.morvidIsFollow);
        play(0.2f);
        EXPECT_TRUE(her.MorvidSearching && !her.morvidIsFollow && agent.speed == 0);
    }
}

TEST_F(Morvid, HuntsTheTeddyAndTheEngineUnseenExceptInPractice) {
    // Difficulty 4 is practice, where neither the teddy nor the engine gives the player away.
    settings().set(key::difficulty, 4);
    her.playerHaveTeddy = her.playerStartCar = true;
    play(1);
    EXPECT_FALSE(her.morvidIsFollow);

    settings().set(key::difficulty, 0);
    // Cleared so that the teddy alone must set her off. The engine gets its own check at the end.
    her.playerStartCar = false;
    play(8);
    EXPECT_TRUE(her.morvidIsFollow && !her.seePlayer && her.teddyMusicHolder->startFade);
    her.playerHaveTeddy = false;
    // Her eyes stay angry for seven seconds after the teddy is put down.
    play(6.9f);
    EXPECT_EQ(her.morvidEyeColor->material.color, EnemyAIMorvid::angryEyes);
    play(0.2f);
    EXPECT_EQ(her.morvidEyeColor->material.color, EnemyAIMorvid::calmEyes);

    her.playerStartCar = true;
    frames(1);
    EXPECT_TRUE(her.morvidIsFollow && her.seePlayer);
}

class MorvidAtADoor : public HuntTest {
protected:
    MorvidAtADoor() {
        door.add<BoxCollider>(Vec3(0), Vec3(6, 8, 0.2f));
        // She stands still whatever her speed, as if the door's obstacle held her.
        agent.setEnabled(false);
    }

    Object door = Object::create("Door", {}, at({0, 0, 2}));
    Animator& leaf = animate(door, {"InnerdoorOpen", "InnerdoorLocked", "SmallDoorOpen", "Garde1Open"});
};

TEST_F(MorvidAtADoor, OpensEachKindAfterItsWait) {
    for (const auto& [tag, clip, wait] : {std::tuple("innerdoorClosed", "InnerdoorOpen", 2.0f),
                                          {"smalldoorClosed", "SmallDoorOpen", 2.0f},
                                          {"innerdoorLocked", "InnerdoorOpen", 4.0f}}) {
        leaf.stopAll();
        // The wait and the clips are reset for each kind of door, or a later round could pass on
        // what an earlier one left.
        her.seeClosedDoorTimer = 0;
        door.setTag(tag);
        play(wait - 0.1f);
        EXPECT_FALSE(leaf.isPlaying(clip)) << tag;
        EXPECT_EQ(agent.speed, 0) << tag;
        play(0.2f);
        EXPECT_TRUE(leaf.isPlaying(clip)) << tag;
    }
    // Having dealt with a locked door she ignores such doors for a while, so that she is not held
    // up by the same one again.
    play(6);
    EXPECT_TRUE(her.stopSeeLockedDoor && !her.morvidSeeLockedDoor);
}

TEST_F(MorvidAtADoor, WalksOnWhenSomeoneElseOpensIt) {
    door.setTag("innerdoorClosed");
    play(1);
    // Changing the tag is all that another person's opening the door does here, and she must drop
    // her wait for it.
    door.setTag("Untagged");
    frames(2);
    EXPECT_FLOAT_EQ(agent.speed, 1.2f);
}

TEST_F(MorvidAtADoor, OpensAWardrobeOnlyWhenSheHasChasedThePlayerIntoIt) {
    door.setTag("garde1Closed");
    // A hidden player is not reason enough, so three seconds in front of the wardrobe must leave
    // it shut.
    her.playerHiding = true;
    play(3);
    EXPECT_FALSE(leaf.isPlayingAny());
    her.seePlayer = true;
    // One frame of sight starts the chase, which goes on after she loses the player, so now the
    // wardrobe counts.
    frames(1);
    her.seePlayer = false;
    play(2.1f);
    EXPECT_TRUE(leaf.isPlaying("Garde1Open"));
}

class HerEye : public HuntTest {
protected:
    HerEye() {
        // Her script is off, so only the eye and the test change seePlayer.
        her.setEnabled(false);
        morvid.add<Camera>().draws = false;
        eye.myTransform = morvid;
        eye.target = player;
        eye.morvid = her;
        eye.playerCrouch = crouch;
    }

    // What she saw before matters, since keeping the player in sight follows looser rules than
    // finding them. It is therefore set before the one frame in which the eye looks.
    bool seesAt(Vec3 position, bool sawBefore) {
        her.seePlayer = sawBefore;
        player.setPosition(position);
        frames(1);
        return her.seePlayer;
    }

    EnemyEye& eye = morvid.add<EnemyEye>();
};

TEST_F(HerEye, ReachesAsFarAsDifficultyAndCoverAllow) {
    // The ranges are rounded square roots: 26.46 is the root of 700, 22.36 of 500, 17.32 of 300
    // and 14.14 of 200. Each is tested 0.1 to either side.
    const struct {
        int difficulty;
        bool crouched, hiding;
        float range;
    } cases[] = {{0, false, false, 26.46f}, {0, true, false, 22.36f}, {0, true, true, 17.32f},
                 {1, false, false, 14.14f}, {4, true, true, 10},      {2, false, true, 24.49f},
                 {3, false, false, 28.28f}};
    for (const auto& each : cases) {
        settings().set(key::difficulty, each.difficulty);
        crouch.PlayerHukarSig = each.crouched;
        her.playerHiding = each.hiding;
        EXPECT_TRUE(seesAt({0, 0, each.range - 0.1f}, false)) << each.range;
        EXPECT_FALSE(seesAt({0, 0, each.range + 0.1f}, false)) << each.range;
    }
}

TEST_F(HerEye, LosesThePlayerOnlyBehindSomethingOrOutOfView) {
    // Sixty units is beyond every range above, yet a player already in sight is not lost by
    // distance.
    EXPECT_TRUE(seesAt({0, 0, 60}, true));
    EXPECT_FALSE(seesAt({0, 0, -5}, true));

    // A hole keeps the player from being found but does not hide one whom she is already watching.
    her.playerInHole = true;
    EXPECT_FALSE(seesAt({0, 0, 5}, false));
    EXPECT_TRUE(seesAt({0, 0, 5}, true));
    her.playerInHole = false;

    const Object screen = Object::create("Screen", {}, at({0, 0, 2}));
    screen.add<BoxCollider>();
    EXPECT_FALSE(seesAt({0, 0, 5}, true));
    // On layer 10 the same box no longer blocks her sight.
    screen.setLayer(10);
    EXPECT_TRUE(seesAt({0, 0, 5}, false));
}

}  // namespace
