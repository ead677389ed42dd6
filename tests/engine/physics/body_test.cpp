/*
 * Lets rigid bodies fall, collide, sleep and hang from joints, then checks where they end up. Most
 * tests build a scene from block and crate, advance it with play, which takes seconds, or frames,
 * which takes a count, and compare positions within a tolerance that leaves room for contact and
 * joint slack. The replay test builds its own World, because it has to run one scene twice from
 * the start.
 */
#include "engine/physics/joints.h"
#include "physics_test.h"

namespace {

using namespace engine;
using BodyTest = PhysicsTest;

TEST_F(BodyTest, ThingsOfEveryShapeFallAndComeToRest) {
    std::vector<Object> things;
    for (int i = 0; i < 5; ++i) things.push_back(Object::create("Thing", {}, at({4 * i, 3, 0}, {20, 30, 40})));
    things[0].add<BoxCollider>(Vec3(0), Vec3(0.1f, 0.04f, 0.4f));
    things[1].add<SphereCollider>(Vec3(0), 0.2f);
    things[2].add<CapsuleCollider>(Vec3(0), 0.1f, 1.0f, axis::forward);
    things[3].add<MeshCollider>(std::vector<Vec3>{{0, 0, 0}, {0.3f, 0, 0}, {0, 0.3f, 0}, {0, 0, 0.3f}});
    // The collider sits on a child while the body goes on the parent, so the body has to take in
    // shapes from below it in the tree.
    things[4].addChild("Part").add<BoxCollider>(Vec3(0.1f, 0, 0), Vec3(0.3f));
    for (Object thing : things) thing.add<RigidBody>().setVelocity({0, 0, 2});
    play(10);
    for (Object thing : things) {
        EXPECT_TRUE(thing.get<RigidBody>()->isAsleep()) << thing.position().x;
        // One range, from -0.03 to 0.31, serves all five shapes. The mesh has its origin at a
        // corner, which can end at floor level, while the others have theirs inside the shape.
        EXPECT_NEAR(thing.position().y, 0.14f, 0.17f) << thing.position().x;
    }
}

TEST_F(BodyTest, ADartNeverPassesAThinWall) {
    block({0, 5, 5}, {40, 10, 0.1f}).add<RigidBody>().setKinematic(true);
    std::vector<Object> darts;
    for (int i = 0; i < 12; ++i) {
        // Each dart starts 0.05 further on, so the twelve meet the wall at different points of a
        // step. At a step of 0.02 s a dart covers 0.6, which is also 12 times 0.05.
        RigidBody& dart = crate({i - 6, 2, 0.05f * float(i)}, {0.05f, 0.05f, 0.6f});
        dart.setVelocity({0, 0, 30});
        darts.push_back(dart.object());
    }
    play(1);
    for (Object dart : darts) EXPECT_LT(dart.position().z, 5);
}

TEST_F(BodyTest, ASleeperWakesWhenItsSupportGoesOrItIsHit) {
    Object shelf = block({0, 1.9f, 0}, {2, 0.2f, 2});
    // The shelf's top is at 2.0, so crates of 0.5 stacked on it have their centres at 2.25 and
    // 2.75 and start in contact, with no gap to fall through.
    RigidBody &lower = crate({0, 2.25f, 0}).startAsleep(), &upper = crate({0, 2.75f, 0}).startAsleep();
    RigidBody& pin = crate({5, 0.25f, 0}).startAsleep();
    play(1);
    // Exact equality holds only if a sleeping body is not moved at all, not even by a rounding
    // error.
    EXPECT_EQ(upper.object().position(), Vec3(0, 2.75f, 0));
    shelf.switchOff();
    crate({4, 0.25f, 0}).setVelocity({8, 0, 0});
    play(3);
    EXPECT_NEAR(lower.object().position().y, 0.25f, 0.03f);
    // If the stack lands upright the upper crate rests at 0.75, and if it topples it lies lower;
    // 0.8 admits both.
    EXPECT_LT(upper.object().position().y, 0.8f);
    EXPECT_GT(pin.object().position().x, 5.3f);
}

TEST_F(BodyTest, ADrawerCarriesWhatLiesInIt) {
    Object drawer = block({0, 1, 0}, {2, 0.06f, 1.4f});
    for (float z : {-0.7f, 0.7f}) drawer.add<BoxCollider>(Vec3(0, 0.2f, z), Vec3(2, 0.4f, 0.06f));
    Object loose = crate({-0.6f, 1.13f, 0}, Vec3(0.2f)).startAsleep().object();
    Object asleep = crate({0, 1.13f, 0}, Vec3(0.2f)).startAsleep().object();
    Object awake = crate({0.6f, 1.13f, 0}, Vec3(0.2f)).object();
    // Two of the items become children of the drawer, one asleep and one awake, while the third
    // just lies in it. A child could be carried twice, by the tree and by contact, but all three
    // must end at the drawer's own 40 * 0.03 = 1.2.
    asleep.setParent(drawer);
    awake.setParent(drawer);
    frames(1);
    for (int i = 0; i < 40; ++i, frames(1)) drawer.translate({0, 0, 0.03f});
    play(2);
    for (Object item : {loose, asleep, awake})
        EXPECT_CLOSE(item.position() * Vec3(0, 1, 1), Vec3(0, 1.13f, 1.2f), 0.1f);
}

TEST_F(BodyTest, TakesTheKinematicSwitchForcesAndMoves) {
    RigidBody& body = crate({0, 5, 0}).setKinematic(true);
    // A kinematic body must drop this force, not store it. Otherwise the velocity checked after
    // the switch would be 20 and not 10.
    body.addForce({500, 0, 0});
    play(1);
    EXPECT_EQ(body.object().position(), Vec3(0, 5, 0));
    body.object().setPosition({3, 5, 0});
    body.setKinematic(false);
    body.addForceAt({500, 0, 0}, {3, 5.2f, 0});
    EXPECT_CLOSE(body.velocity(), Vec3(10, 0, 0), 1e-3f);
    // The push acts 0.2 above the centre along x, so its torque is 0.2 up crossed with 500 right,
    // which points to negative z.
    EXPECT_LT(body.spin().z, -1);
    play(0.2f);
    EXPECT_NEAR(body.object().position().x, 5, 0.05f);
    // Setting the position must leave the velocity alone: at 10 per second the body gets from -9
    // to -8 in 0.1 s.
    body.object().setPosition({-9, 5, 0});
    play(0.1f);
    EXPECT_NEAR(body.object().position().x, -8, 0.05f);
    body.setKinematic(true);
    Vec3 frozen = body.object().position();
    play(1);
    EXPECT_EQ(body.object().position(), frozen);
}

TEST_F(BodyTest, APlankSwingsToItsHingesLimitAndFallsWhenReleased) {
    Object plank = crate({1, 4, 0}, {2, 0.3f, 0.1f}).setKinematic(true).object();
    // The anchor is in the plank's own space: -1 from a centre at x = 1 puts the hinge at the
    // world point 0, 4, 0.
    auto& hinge = plank.add<HingeJoint>(Vec3(-1, 0, 0), axis::forward).setLimits(-60, 10);
    frames(1);
    plank.get<RigidBody>()->setKinematic(false);
    play(4);
    EXPECT_CLOSE(plank.pose().apply({-1, 0, 0}), Vec3(0, 4, 0), 0.03f);
    // The free end sinks towards negative z angles. deltaAngle compares around the circle, so a
    // reading of 300 counts as -60.
    EXPECT_NEAR(deltaAngle(0, plank.angles().z), -60, 3);
    hinge.release();
    play(4);
    EXPECT_LT(plank.position().y, 0.3f);
}

TEST_F(BodyTest, ARagdollFallsInOnePieceAndLies) {
    std::vector<Object> limbs;
    for (int i = 0; i < 5; ++i) {
        Object above = limbs.empty() ? Object() : limbs.back();
        // The first limb stands in the world at 0.5, and each later one hangs 0.8 up from its
        // parent, in the parent's space.
        Object limb = Object::create("Limb", above, at({0, above ? 0.8f : 0.5f, 0}, {10, 0, 5}));
        limb.add<CapsuleCollider>(Vec3(0, 0.4f, 0), 0.2f, 0.9f);
        limb.add<RigidBody>(3.0f);
        if (above) limb.add<RagdollJoint>(above);
        limbs.push_back(limb);
    }
    play(8);
    for (Object limb : limbs) {
        EXPECT_LT(limb.position().y, 0.5f);
        EXPECT_TRUE(limb.get<RigidBody>()->isAsleep());
        if (limb.parent()) {
            // Parent and child are both moved by physics, so the local offset stays at 0.8 only
            // while the joint holds them together.
            EXPECT_CLOSE(limb.localPosition(), Vec3(0, 0.8f, 0), 0.05f);
        }
    }
    limbs[2].get<RigidBody>()->addForce({0, 900, 0});
    frames(3);
    // This limb goes while it has a joint on either side and the chain is in motion. No
    // expectation follows: the test passes if the next second runs through.
    limbs[1].destroy();
    play(1);
}

TEST(BodyReplay, TheSameSceneGivesTheSameHash) {
    auto tumble = [] {
        // A new World with the same argument starts each run, since the random positions below
        // must repeat for the hashes to agree.
        World world(7);
        Object::create("Floor").add<BoxCollider>(Vec3(0, -1, 0), Vec3(40, 2, 40));
        for (int i = 0; i < 30; ++i) {
            Object box =
                Object::create("Box", {}, at({randomFloat(0, 1), 1 + i, randomFloat(0, 1)}, randomFloat(0, 90)));
            box.add<BoxCollider>(Vec3(0), Vec3(0.6f));
            box.add<RigidBody>();
        }
        for (int i = 0; i < 200; ++i) world.frame(0.02f);
        return world.stateHash();
    };
    EXPECT_EQ(tumble(), tumble());
}

}  // namespace
