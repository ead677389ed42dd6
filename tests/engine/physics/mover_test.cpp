/*
 * Steers a capsule over ramps, stairs, walls and gaps and checks where its feet end. walk sets the
 * pace on the Walker and plays some seconds; in each physics step the Walker moves the capsule,
 * counts the steps that end off the ground and keeps the last thing bumped into. The expected
 * places follow from pace times seconds, cut short where something blocks the way.
 */
#include "engine/physics/step_smoothing.h"
#include "physics_test.h"

namespace {

using namespace engine;

struct Walker : Behaviour {
    void onPhysicsStep() override {
        auto mover = own<CapsuleMover>();
        // Gravity is added as a speed and does not build up, so each step presses the capsule down
        // by the same amount, which keeps it on the ground downhill.
        mover->move((pace + gravity()) * frameTime());
        stepsInAir += !mover->isGrounded();
    }
    void onMoverHit(const MoverHit& hit) override {
        // The downward press meets the floor too. Taking level moves only keeps the floor from
        // overwriting what was bumped.
        if (hit.moveDirection.y == 0) bumped = hit;
    }

    Vec3 pace{0};
    int stepsInAir = 0;
    Object bumped;
};

class MoverTest : public PhysicsTest {
protected:
    void walk(Vec3 pace, float seconds) {
        walker.pace = pace;
        play(seconds);
    }
    Vec3 feet() const { return player.position() - axis::up * mover.height() / 2.0f; }
    /// Rises by 6 between z = 2 and z = 10, onto a landing.
    static void ramp() {
        // Six corners make a wedge that climbs 6 over a length of 8, about 37 degrees.
        std::vector<Vec3> corners;
        for (float x : {-2.0f, 2.0f}) corners.insert(corners.end(), {{x, 0, 2}, {x, 0, 10}, {x, 6, 10}});
        Object::create("Ramp").add<MeshCollider>(corners);
        block({0, 5.75f, 15}, {4, 0.5f, 10});
    }

    Object player = Object::create("Player", {}, {{0, 1.4f, 0}});
    // Built from player, so it has to be declared after it: members are initialised in order of
    // declaration.
    CapsuleMover& mover = player.add<CapsuleMover>(0.5f, 2.76f);
    Walker& walker = player.add<Walker>();
};

TEST_F(MoverTest, WalksUpAndDownARampAtFullSpeedWithoutLeavingTheGround) {
    ramp();
    walk({0, 0, 6}, 2);
    EXPECT_CLOSE(feet(), Vec3(0, 6, 12), 0.15f);
    walk({0, 0, -6}, 1);
    Vec3 midway = feet();
    walk({}, 2);
    // Midway is z = 6, on the slope at height 3. Two seconds of gravity there must not make the
    // capsule creep down.
    EXPECT_CLOSE(feet(), midway, 1e-3f);
    EXPECT_EQ(Vec2(mover.velocity().x, mover.velocity().z), Vec2(0));
    walk({0, 0, -6}, 1);
    EXPECT_CLOSE(feet(), Vec3(0), 0.15f);
    EXPECT_EQ(walker.stepsInAir, 0);
}

TEST_F(MoverTest, TakesStepsAtAnyPaceButNothingHigher) {
    // Block i is 0.4 * i high and stands on the floor, so each tread is 0.4 above the last. The
    // block further on rises 0.6 above the landing and must stop the capsule.
    for (int i = 1; i <= 5; ++i) block({0, 0.2f * float(i), 1.5f + 0.6f * float(i)}, {4, 0.4f * float(i), 0.6f});
    block({0, 1, 6.8f}, {4, 2, 4});
    block({0, 2.3f, 8}, {4, 0.6f, 1});
    for (float pace : {1.0f, 6.0f}) {
        walk({0, 0, pace}, 12 / pace);
        // The barrier's face is at z = 7.5, and the capsule's radius of 0.5 leaves its centre at
        // 7.
        EXPECT_CLOSE(feet(), Vec3(0, 2, 7), 0.1f);
        walk({0, 0, -pace}, 7 / pace);
        EXPECT_NEAR(feet().y, 0, 0.03f);
    }
    EXPECT_EQ(walker.stepsInAir, 0);
}

TEST_F(MoverTest, SlidesAlongAWallOfManyPiecesAndBacksOutOfACorner) {
    for (int i = 0; i < 12; ++i) block({1.25f, 2, float(i)}, {0.5f, 4, 1});
    Object end = block({0, 2, 10.25f}, {8, 4, 0.5f});
    walk({3, 0, 3}, 2);
    // The wall's face is at x = 1: minus the radius of 0.5 and a gap of 0.02 that gives 0.48.
    // Along z the full 3 * 2 = 6 must remain, with no catching on the joints between pieces.
    EXPECT_CLOSE(feet(), Vec3(0.48f, 0, 6), 0.05f);
    walk({3, 0, 3}, 2);
    EXPECT_CLOSE(feet(), Vec3(0.48f, 0, 9.48f), 0.03f);
    EXPECT_EQ(Vec2(mover.velocity().x, mover.velocity().z), Vec2(0));
    walk({-2, 0, 1}, 1);
    EXPECT_CLOSE(feet(), Vec3(-1.52f, 0, 9.48f), 0.05f);
    EXPECT_EQ(walker.bumped, end);
}

TEST_F(MoverTest, PassesALowOpeningOnlyCrouchedAndStandsUpAgain) {
    block({0, 4.1f, 3}, {20, 4, 2});
    // The gap under the block is 2.1 high, so 2.31 fails just as 2.76 does, and 1.8 fits.
    for (float height : {2.76f, 2.31f}) {
        mover.setHeight(height);
        walk({0, 0, 5}, 1);
        EXPECT_LT(feet().z, 2) << height;
    }
    mover.setHeight(1.8f);
    walk({0, 0, 1}, 4);
    EXPECT_GT(feet().z, 5);
    mover.setHeight(2.76f);
    walk({}, 0.1f);
    // Growing about the centre would sink the feet by (2.76 - 1.8) / 2 = 0.48, so a change of
    // height has to keep them in place.
    EXPECT_NEAR(feet().y, 0, 0.03f);
}

TEST_F(MoverTest, IsNeverPressedThroughAWallOrAFloor) {
    block({0, 2, 1.25f}, {20, 4, 0.5f});
    Object door = block({0, 2, -1}, {2, 4, 0.2f});
    // The door travels 1.8 and ends with its face at 0.9, leaving less room before the wall at z =
    // 1 than the capsule needs.
    for (int i = 0; i < 30; ++i, frames(1)) door.translate({0, 0, 0.06f});
    EXPECT_LT(feet().z, 0.55f);
    block({0, 2.35f, 0}, {20, 0.5f, 20});
    walk({}, 1);
    EXPECT_NEAR(feet().y, 0, 0.03f);
}

TEST_F(MoverTest, WakesWhatItBumpsAndPassesWhatItIgnores) {
    RigidBody& box = crate({0, 0.5f, 2}, Vec3(1)).startAsleep();
    walk({0, 0, 3}, 0.5f);
    EXPECT_EQ(walker.bumped, box.object());
    EXPECT_FALSE(box.isAsleep());
    ignoreCollisions(mover, *box.object().get<Collider>());
    walk({0, 0, 3}, 1);
    EXPECT_GT(feet().z, 3.5f);
    // The earlier bump woke the box, yet neither that nor walking through it may shift it.
    EXPECT_CLOSE(box.object().position(), Vec3(0, 0.5f, 2), 0.05f);
}

TEST_F(MoverTest, IsDrawnEvenlyAtAnyFrameRate) {
    Object camera = player.addChild("Camera");
    walk({0, 0, 5}, 0.1f);
    world.frame(1 / 144.0f);
    for (int i = 0; i < 30; ++i) {
        float before = (camera.position() + stepSmoothing(camera)).z;
        // These frames are shorter than a physics step, so position alone would move in jerks.
        // With stepSmoothing added, each frame must advance by 5 / 144, about 0.035.
        world.frame(1 / 144.0f);
        EXPECT_NEAR((camera.position() + stepSmoothing(camera)).z - before, 5 / 144.0f, 1e-3f);
    }
}

}  // namespace
