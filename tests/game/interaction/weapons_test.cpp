/*
 * Checks the crossbow and the shotgun: when they fire, how far they reach and what a hit does to
 * the thing in view. The fixture's hand holds the loaded state and the weapon holds the request to
 * shoot, so both must be raised for a shot. Targets are told apart by tag, and effects are read
 * from flags on idle enemies or from the copies a shot leaves in the world.
 */
#include "game/interaction/weapons.h"

#include "engine/render/renderer.h"
#include "game/enemies/bear_trap.h"
#include "game/enemies/knockouts.h"
#include "game/enemies/spider.h"
#include "game/interaction/hand_test.h"

namespace game {
namespace {

class Weapons : public HandTest {
protected:
    Weapons() {
        gun.SeeRay1 = player;
        gun.ammoCheckHolder = hand;
        gun.Morvid = morvid;
        gun.Spider = spider;
        gun.morvidHearSound = Template("Noise", [](Object) {});
    }

    // The body is kinematic, so the target stays where it was put. The default distance of 12 is
    // within reach of the gun, while 13.5 is not.
    Object target(std::string_view tag, float distance = 12) {
        lookAt(tag, distance).add<RigidBody>().setKinematic(true);
        return inView;
    }
    void fire() {
        // A shot unloads the gun, so it is loaded afresh each time.
        hand.oldShotgunLoaded = gun.shooting = true;
        frames(1);
    }

    shootGun& gun = make<shootGun>();
    spiderControll& spider = idle<spiderControll>();
};

TEST_F(Weapons, TheCrossbowWaitsForSomethingToAimAtAndShootsAtThePoint) {
    auto& bow = make<ShootArrow>();
    bow.SeeRay = player;
    bow.arrowCheckHolder = hand;
    bow.bulletSpawn = Object::create("Spawn", {}, at({30, 0, 0}));
    bow.arrow = Template("Dart", [](Object dart) { dart.add<RigidBody>(); });
    hand.haveArrow = hand.armborstArrowOK = bow.shooting = true;
    // With nothing in view the request stays pending and no dart is made.
    frames(3);
    EXPECT_FALSE(findNamed("Dart(Clone)"));

    lookAt("Untagged", 40);
    frames(1);
    const Ref<RigidBody> dart = findNamed("Dart(Clone)");
    ASSERT_TRUE(dart);
    // The sight line meets the box at z 40 and the dart starts at x 30. From there the way is
    // (-30, 0, 40), 50 long, so the direction is (-0.6, 0, 0.8), and a speed of 30 gives (-18, 0,
    // 24).
    EXPECT_LT(glm::distance(dart->velocity(), Vec3(-18, 0, 24)), 0.1f);
    EXPECT_LT(glm::distance(dart.forward(), Vec3(-0.6f, 0, 0.8f)), 0.01f);
    EXPECT_FALSE(bow.shooting || hand.haveArrow || hand.armborstArrowOK);
}

TEST_F(Weapons, EveryShotIsHeardButOnlyANearBodyIsHit) {
    target("morvid", 13.5f);
    fire();
    EXPECT_TRUE(findNamed("Noise(Clone)"));
    EXPECT_FALSE(hand.oldShotgunLoaded);
    // This target is near but has no rigid body, so the shot must pass it by.
    lookAt("morvid");
    fire();
    EXPECT_FALSE(morvid.hitByGun);

    morvid.playerHaveTeddy = morvid.spiderIsDead = true;
    target("morvid");
    fire();
    EXPECT_TRUE(morvid.hitByGun);
    EXPECT_FALSE(morvid.playerHaveTeddy || morvid.spiderIsDead);
}

TEST_F(Weapons, AShotActsByTheTagOfWhatItHits) {
    const auto& trap = idle<BearTrap>(target("beartrap"));
    fire();
    EXPECT_TRUE(trap.beartrapShot);

    target("spidernest");
    // The biting round comes first because nothing lowers huntPlayer between the rounds.
    for (const bool biting : {true, false}) {
        spider.SpiderBitePlayer = biting;
        fire();
        EXPECT_EQ(spider.huntPlayer, !biting);
    }
    target("Spider");
    fire();
    EXPECT_TRUE(spider.spiderDead);

    auto& can = target("gascan").add<explode>();
    for (const bool first : {true, false}) {
        // A new blank for each shot shows that the second shot on the same can sets off nothing.
        blank(can.explosion);
        fire();
        EXPECT_EQ(can.explosion.isOn(), first);
    }
}

TEST_F(Weapons, TheHatchClosesOnlyOnASpiderInItsNest) {
    auto& button = target("shootbutton").add<shootSpiderButton>();
    button.spider = spider;
    spider.spiderInNest = false;
    // With the spider out of its nest, the shot ends its meal and starts the hunt, and the button
    // stays unused for a later try.
    spider.foodTime = true;
    fire();
    EXPECT_TRUE(spider.huntPlayer && !spider.foodTime && !button.buttonShot);

    spider.spiderInNest = true;
    button.onTriggerEnter({player});
    EXPECT_FALSE(button.buttonShot);
    button.onTriggerEnter({Object::create("Dart").setTag("arrow")});
    EXPECT_TRUE(button.buttonShot);
    EXPECT_FALSE(spider.object().isOn());
}

}  // namespace
}  // namespace game
