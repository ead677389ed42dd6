/*
 * Tests the spider, the farmhand and the single scares, each in the common hunt scene. The
 * fixtures for spider and farmhand switch Morvid's own script off, so her fields only record what
 * the others do to her. Trigger volumes are entered by direct calls and game time is then run on,
 * so each test reads as a timeline. Objects that should destroy themselves are held by handles
 * that turn false once they are gone.
 */
#include "engine/render/particles.h"
#include "game/enemies/ombrelise.h"
#include "game/enemies/pursuer.h"
#include "game/enemies/pursuer_parts.h"
#include "game/enemies/scares.h"
#include "game/enemies/spider.h"
#include "game/enemies/spider_volumes.h"
#include "game/enemies/teddy.h"
#include "game/flow/day_cycle.h"
#include "hunt_test.h"

namespace {

class Spider : public HuntTest {
protected:
    Spider() {
        her.setEnabled(false);
        spider.gameController = controller;
        spider.Morvid = her;
        // One object plays several parts here, as the tests care only where the spider is and
        // whether it is switched on. The nest lies at the origin, the meat 20 units to the east
        // and the player 100 to the south.
        spider.spiderParent = spider.inactivateSpider = root;
        spider.spiderStartPosition = spider.spiderNestPosition = Object::create("Nest");
        spider.spiderPlayerPosition = spider.PlayerPos = player;
        spider.spiderAnimHolder = animate(root, {"idle", "Walk", "attack", "dead"});
        spider.soundEffectHolder = root.add<spiderSoundEffects>();
        spider.soundEffectHolder->SpiderAttack = sound("bite");
        spider.playerHukaKnapp = crouch;
        spider.spiderTrigger2 = Object::create("Trigger2").switchOff();
        spider.meatOnPlate = spider.FoodPlate = Object::create("Meat", {}, at({20, 0, 0}));
        spider.spiderSpeed = spider.damping = 7;
    }

    // Makes a trigger volume of the given kind already tied to this spider. Tests call its
    // handlers themselves, so it needs no collider.
    template <class Volume>
    Volume& volume() {
        auto& made = make<Volume>();
        made.Spider = spider;
        return made;
    }

    Object root = tagged("Spider");
    spiderControll& spider = root.add<spiderControll>();
};

TEST_F(Spider, HuntsBitesOnceClingsAndIsBackInItsNestEightSecondsLater) {
    volume<spiderTrigger>().onTriggerStay({player});
    play(2);
    // The player stands at z = -100, so a falling z means that it is running at them.
    EXPECT_LT(root.position().z, -8);

    auto& jaws = volume<spiderHitPlayer>();
    jaws.Player = player;
    enter(jaws, player);
    // A second touch during the same attack must not bite again, which the count of one sound
    // checks.
    enter(jaws, player);
    // The player leaving the spider's area after the bite must not call the attack off.
    enter(volume<playerLeaveSpider>(), player);
    EXPECT_TRUE(victim.spiderBitePlayer && her.playerGetCaught && her.playerFallDeath && blood.bloodBitenON);
    EXPECT_EQ(timesPlayed("bite"), 1);
    play(1.1f);
    EXPECT_EQ(root.position(), player.position());
    // Together with the 1.1 seconds above this is 8.1, just past the eight it needs to be back.
    play(7);
    EXPECT_TRUE(root.position() == Vec3(0) && spider.spiderInNest && !spider.SpiderBitePlayer);
}

TEST_F(Spider, FinishesItsMealBeforeItGoesHome) {
    spider.foodTime = true;
    play(2);
    EXPECT_NEAR(root.position().x, 20, 0.5f);
    enter(volume<spiderFoodTrigger>(), root);
    // The player's leaving would send it home, but the meal has to be finished first: it is still
    // at the plate 9.9 seconds later.
    enter(volume<playerLeaveSpider>(), player);
    play(9.9f);
    EXPECT_NEAR(root.position().x, 20, 0.5f);
    play(2);
    // Two seconds on it has left the plate at x = 20 and is below 15 on its way to the nest. The
    // meat is gone and the second trigger is armed.
    EXPECT_TRUE(root.position().x < 15 && spider.spiderTrigger2.isOn() && !spider.meatOnPlate.isOn());
    enter(volume<resetSpider>(), root);
    EXPECT_TRUE(spider.spiderInNest && !spider.spiderResetNow);
}

TEST_F(Spider, ItsDeathSetsMorvidOnThePlayer) {
    spider.spiderIsDead();
    // An attack after its death must have no effect, so playerGetCaught stays false.
    spider.attack();
    EXPECT_TRUE(her.playerHaveTeddy && her.spiderIsDead && !her.playerGetCaught);
    play(8.1f);
    EXPECT_FALSE(root.isOn());
}

class Farmhand : public HuntTest {
protected:
    Farmhand() {
        her.setEnabled(false);
        root.add<AudioSource>();
        him.animationHolder = animate(root, {"Walk", "idle", "attack", "hurt"});
        him.monsterHeadAnim = animate(root.addChild("Head"), {"ManiacHeadAnim"});
        him.yellowRay1 = him.yellowRay2 = root;
        // The player stands at z = 9, well within this length, so only the bats decide whether he
        // gives chase.
        him.yellowRayLenght = 20;
        him.playerVisibleTimer = 10;
        him.breathSoundHolder = root.add<maniacBreath>();
        him.screamSoundHolder = root.add<maniacScream>();
        player.setPosition({0, 0, 9});
        // He gets one frame to start before the bats are tied to him.
        frames(1);
        bats.NOS = him;
    }

    Object root = Object::create("Farmhand");
    NavAgent& feet = root.add<NavAgent>();
    AIfollow& him = root.add<AIfollow>();
    batsTrigger& bats = make<batsTrigger>();
};

TEST_F(Farmhand, ChasesOnlyOnceTheBatsHaveFlownAndHisSwingDoesNoHarm) {
    play(0.1f);
    EXPECT_NE(him.target, player);
    enter(bats, player);
    play(1);
    EXPECT_TRUE(him.target == player && feet.speed == 7.6f && him.PlayerVisible);

    // Puts the player within his reach. After twelve seconds he must be swinging, yet neither of
    // the flags that mark a harmed player may be set.
    player.setPosition(root.position() + Vec3(0, 0, 2));
    play(12);
    EXPECT_TRUE(him.seePlayer && him.startHittingPlayer);
    EXPECT_TRUE(him.animationHolder->isPlaying("attack") && !him.animationHolder->isPlaying("idle"));
    EXPECT_FALSE(victim.morvidTakePlayer || victim.spiderBitePlayer);
}

TEST_F(Farmhand, GivesUpOnAHiddenPlayerAndOnlyThenCanBeSentElsewhere) {
    auto& summons = make<TeleportMonster>();
    summons.monster = him;
    summons.teleportPoint = Object::create("Far", {}, at({50, 0, 0}));
    enter(bats, player);
    frames(1);
    // Without a collider his rays cannot find the player, as if they were inside a hiding place.
    player.get<Collider>()->setEnabled(false);
    him.PlayerVisible = false;
    him.playerHiding = true;
    play(3.8f);
    // After 3.8 seconds he is still after the player, so the summons must be ignored. At 4.2 he
    // has given up and stands still.
    enter(summons, player);
    EXPECT_TRUE(him.seePlayer && root.position().x < 10);
    play(0.4f);
    EXPECT_TRUE(!him.seePlayer && feet.speed == 0);
    play(15.1f);
    // Some fifteen seconds later he walks again at half his chasing speed of 7.6, and now the same
    // summons moves him.
    EXPECT_FLOAT_EQ(feet.speed, 3.8f);
    enter(summons, player);
    EXPECT_EQ(root.position().x, 50);
}

TEST_F(Farmhand, OpensAnOldDoorInHisWayAfterThreeSeconds) {
    // With his agent off he stays in front of the door, so only the wait of three seconds is
    // measured.
    feet.setEnabled(false);
    const Object door = tagged("doorLeftClosed");
    door.add<BoxCollider>(Vec3(0, 0, 4), Vec3(6, 6, 0.2f));
    Animator& leaf = animate(door, {"InnerdoorLeftOpen"});
    play(2.9f);
    EXPECT_FALSE(leaf.isPlayingAny());
    play(0.2f);
    EXPECT_TRUE(leaf.isPlayingAny());
}

using Scare = HuntTest;

TEST_F(Scare, TheTeddyThatEntersFadesWhateverItIsCalledAndACapturePausesIt) {
    her.setEnabled(false);
    auto& cradle = make<teddyInVagga>();
    cradle.morvid = her;
    cradle.MorvidStartPos = Object::create("Home", {}, at({7, 0, 0}));
    // Held idle, so it records that Ombrelise is due without running the change of day itself.
    cradle.gameController = idle<startNewDay>(controller);
    cradle.ombrelise = Object::create("Ombrelise").switchOff();
    // The object is named "Thing", so the cradle can know it by its tag alone.
    const Object teddy = tagged("teddy");
    teddy.add<Renderer>();

    enter(cradle, teddy);
    EXPECT_TRUE(morvid.position().x == 7 && cradle.gameController->ombreliseAppeard && teddy.hasTag("Untagged"));
    play(2);
    her.playerGetCaught = true;
    // The capture lasts longer than the whole fade would take, so a teddy that still exists
    // afterwards shows that the fade stood still. It then ends within 3.4 seconds of unpaused
    // time.
    play(5);
    EXPECT_TRUE(teddy && settings().get(key::teddyInPlace) == 0);
    her.playerGetCaught = false;
    play(1.4f);
    EXPECT_TRUE(!teddy && cradle.ombrelise.isOn() && settings().get(key::teddyInPlace) == 1);
}

TEST_F(Scare, OmbreliseComesAndGoesTwice) {
    const Ref<ombreliseAppear> visit = make<ombreliseAppear>();
    visit->fadeSpeed = 20;
    visit->ombreliseTexture = make<Renderer>();
    visit->ombreliseHairTexture = make<Renderer>();
    visit->particleSys = make<Particles>();
    // The reference stays valid after the visit has destroyed itself, because the renderer belongs
    // to another object.
    float& opacity = visit->ombreliseTexture->material.color.a = 0;
    // The values fit a change of 0.2 a second: five seconds up to 1.0, four down to 0.2, five up
    // to 1.2, then down by 1.4 to -0.2. Opacity is not clamped, so it may pass 0 and 1.
    for (const auto& [wait, expected] : {std::pair(5.0f, 1.0f), {4, 0.2f}, {5, 1.2f}, {7.2f, -0.2f}}) {
        play(wait);
        EXPECT_NEAR(opacity, expected, 0.03f);
    }
    EXPECT_FALSE(visit);
}

TEST_F(Scare, TheMannequinWatchesForFiveSecondsAndIsGoneAfterThirtyFive) {
    const Ref<manikinMove> doll = make<manikinMove>();
    doll->damping = 2;
    effects.manakin = sound("sting");
    frames(1);
    enter(*doll, player);
    play(3);
    // A second entry three seconds in must neither play the sting again nor prolong the watching,
    // which is over at 5.1 seconds.
    enter(*doll, player);
    play(2.1f);
    // The player is to the south, so a doll that has turned to them looks along negative z.
    EXPECT_TRUE(doll.forward().z < -0.99f && !doll->startStopMoving);
    EXPECT_EQ(timesPlayed("sting"), 1);
    play(30);
    EXPECT_FALSE(doll);
}

TEST_F(Scare, BatsFlyForTwoSecondsEachTime) {
    auto& roost = make<destroyBats>();
    roost.bats = Object::create("Bats");
    // The second round shows that the timer starts afresh when the bats are switched on again.
    for (int time = 0; time < 2; ++time) {
        roost.bats.switchOn();
        play(1.9f);
        EXPECT_TRUE(roost.bats.isOn());
        play(1);
        EXPECT_FALSE(roost.bats.isOn());
    }
}

TEST_F(Scare, EachHeadKeepsItsOwnTime) {
    auto& flash = make<MomHead>();
    flash.faceReady = true;
    const Object face = flash.momFaceScare = Object::create("Face").switchOff();
    const Object late = make<startMomHead>().head = Object::create("Late").switchOff();
    const Object flying = make<selfDestructMomFly>().head = Object::create("Flying");
    auto& watcher = make<movHead>();
    watcher.head = make<ScreenPicture>();
    watcher.headR = Texture::declare("right", [] { return PictureData{}; });
    watcher.headL = Texture::declare("left", [] { return PictureData{}; });

    for (const float time : {0.06f, 0.9f, 1.1f, 4.9f, 5.1f, 10.1f, 20.2f, 30.3f}) {
        // Runs up to an absolute time, so small overshoots of earlier steps do not add up over
        // thirty seconds.
        play(time - float(gameTime()));
        EXPECT_EQ(face.isOn(), time < 0.1f) << time;
        EXPECT_EQ(bool(flying), time < 1) << time;
        EXPECT_EQ(late.isOn(), time > 5) << time;
        // The picture changes sides every ten seconds: 10.1 gives 1 and so left, 20.2 gives 2 and
        // so right, 30.3 gives 3 and left again.
        EXPECT_EQ(watcher.head->texture.name(), int(time / 10) % 2 ? "left" : "right") << time;
        flash.faceReady = time > 0.1f;
    }
}

}  // namespace
