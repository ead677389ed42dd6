/*
 * Plays clips on a chest whose drawer is a child object and checks the drawer's pose after a given
 * time. Poses are offsets from where the drawer stands, (0, 1, 0), so a clip that ends at z = 2
 * leaves it at (0, 1, 2).
 */
#include "engine/animation/animator.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class Animation : public WorldTest {
protected:
    Animation() {
        animator.addClip(Clip("Out").move("Drawer", {{0, {0, 0, 0}}, {1, {0, 0, 2}}}, Easing::linear));
        animator.addClip(Clip("Walk").move("Drawer", {{0, {4, 0, 0}}, {0.5f, {4, 0, 0}}}).event(0, "step").loop());
        animator.bind("step", [this] { ++steps; });
    }

    // The order matters: the drawer and the animator are made from the chest, and the
    // constructor's body already uses the animator.
    Object chest = Object::create("Chest");
    Object drawer = chest.addChild("Drawer", at({0, 1, 0}));
    Animator& animator = chest.add<Animator>();
    int steps = 0;
};

TEST_F(Animation, AClipPlaysFromTheCallRunsOnIfPlayedAgainAndRestsOnItsLastPose) {
    animator.play("Out");
    EXPECT_TRUE(animator.isPlaying("Out"));
    play(0.5f);
    // Playing a running clip again leaves its time alone, so it is still halfway.
    animator.play("Out");
    EXPECT_NEAR(animator.normalizedTime("Out"), 0.5f, 1e-3f);
    EXPECT_NEAR(drawer.position().z, 1, 1e-3f);
    play(0.6f);
    EXPECT_FALSE(animator.isPlaying("Out"));
    EXPECT_EQ(drawer.position(), Vec3(0, 1, 2));

    animator.play("Out");
    // One frame of 0.02 s at speed -50 goes back a whole second, past the clip's start, so it ends
    // on its first pose.
    animator.setSpeed("Out", -50);
    frames(1);
    EXPECT_FALSE(animator.isPlaying("Out"));
    EXPECT_EQ(drawer.position(), Vec3(0, 1, 0));
}

TEST_F(Animation, PlayingAnotherStopsItWhileACrossFadeBlends) {
    animator.play("Out");
    animator.play("Walk");
    EXPECT_FALSE(animator.isPlaying("Out"));
    // Asking again in every frame must not restart the fade. After 10 * 0.02 = 0.2 of 0.4 s both
    // clips weigh half, and x is 4 * 0.5 = 2.
    for (int i = 0; i < 10; ++i) {
        animator.crossFade("Out", 0.4f);
        frames(1);
    }
    EXPECT_NEAR(drawer.position().x, 2, 1e-3f);
    play(0.3f);
    EXPECT_FALSE(animator.isPlaying("Walk"));
    // A lone clip at half weight is mixed with the resting place, so z is 1 and not 2.
    animator.setWeight("Out", 0.5f);
    play(1);
    EXPECT_EQ(drawer.position(), Vec3(0, 1, 1));
}

TEST_F(Animation, EventKeysFollowTheSpeedThroughALoop) {
    animator.play("Walk");
    animator.setSpeed("Walk", 2);
    play(0.9f);
    // At double speed the loop takes 0.25 s, so its key at 0 is met at 0, 0.25, 0.5 and 0.75.
    EXPECT_EQ(steps, 4);
}

TEST_F(Animation, AnAutomaticClipStartsAtEachSwitchOnAndAMissingOneLogsOnce) {
    animator.addAutoClip(Clip("Blink").show("Drawer", {{0, true}, {0.2f, false}}));
    play(0.3f);
    EXPECT_FALSE(drawer.isOn());
    chest.switchOff().switchOn();
    frames(1);
    EXPECT_TRUE(drawer.isOn());

    animator.play("Nothing");
    animator.play("Nothing");
    EXPECT_EQ(timesLogged("\"Chest\" has no clip \"Nothing\""), 1);
    // A request for a missing clip does not stop the one that runs.
    EXPECT_TRUE(animator.isPlaying("Blink"));
}

}  // namespace
