/*
 * Sends one walker through a three-storey building and checks where it ends up, whether it still
 * moves and what it reports. The fixture bakes the mesh from the building's colliders and puts a
 * door in the doorway at x = 12, z = 4. The tests then set goals, let time pass, and alter the
 * door or the agent on the way.
 */
#include "building.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/raycast.h"
#include "navigation_baker/navigation_baker.h"
#include "support/world_test.h"

namespace {

using namespace engine;

class AgentTest : public WorldTest {
protected:
    AgentTest() {
        // The baker has to be installed before the surface is made, and the building has to stand
        // first, as the mesh is taken from its colliders.
        tools::installNavigationBaker();
        world.assemble([this] {
            building::build();
            make<NavSurface>();
            // The object sits at the hinge, z = 2.8, and the box reaches from there to z = 5.2,
            // which fills the doorway exactly.
            door = &Object::create("Door", {}, {{12, 0, 2.8f}}).add<NavObstacle>(Vec3(0, 2, 1.2f), Vec3(0.2f, 4, 2.4f));
        });
        agent.speed = 6;
    }
    float distanceTo(Vec3 point) const { return glm::distance(walker.position(), point); }

    NavObstacle* door = nullptr;
    Object walker = Object::create("Walker", {}, {{8, 0, 4}});
    NavAgent& agent = walker.add<NavAgent>();
};

TEST_F(AgentTest, ClimbsTwoStoreysWithItsFeetOnTheGroundAndThenStandsStill) {
    agent.setDestination({18, 13.4f, 20});
    for (int i = 0; i < 1000; ++i) {
        frames(1);
        // The ray starts one unit above the walker's position, so a distance of 1 means that its
        // feet touch the ground.
        auto ground = raycast(walker.position() + axis::up, axis::down, 2);
        ASSERT_TRUE(ground);
        ASSERT_NEAR(ground->distance, 1, 0.05f) << i;
    }
    EXPECT_LT(distanceTo({18, 12, 20}), 0.06f);
    EXPECT_EQ(agent.velocity(), Vec3(0));
}

TEST_F(AgentTest, PlansThroughAClosedDoorAndStandsFacingItUntilItOpens) {
    agent.setDestination({18, 0, 4});
    play(4);
    // The closed door's near face is at x = 11.9, so the walker waits about 0.7 in front of it.
    EXPECT_NEAR(walker.position().x, 11.2f, 0.2f);
    EXPECT_GT(walker.forward().x, 0.99f);
    EXPECT_EQ(agent.velocity(), Vec3(0));
    // Turns the door about its hinge, out of the doorway.
    door->object().setAngles({0, 90, 0});
    agent.stoppingDistance = 2;
    play(3);
    EXPECT_NEAR(distanceTo({18, 0, 4}), 2, 0.05f);
    EXPECT_EQ(agent.velocity(), Vec3(0));
}

TEST_F(AgentTest, GoesRoundWhatIsCarvedEvenFromInsideIt) {
    agent.setDestination({14, 0, 4});
    play(2);
    // By now the walker waits at the door, and the carving takes the ground there away. The way
    // left is the doorway at z = 20, hence the check that z has passed 15.
    door->setCarving(true);
    play(3);
    EXPECT_GT(walker.position().z, 15);
    play(6);
    EXPECT_LT(distanceTo({14, 0, 4}), 0.06f);
}

TEST_F(AgentTest, AnUnreachableGoalLeadsToTheNearestReachablePoint) {
    agent.setDestination({28, 12, 20});
    play(25);
    // The wall's face is at x = 23.75, and the walker's centre stays about 0.65 short of it.
    EXPECT_LT(distanceTo({23.1f, 12, 20}), 0.4f);
}

TEST_F(AgentTest, TellsAGoalThatItCannotReachOnlyOnceItStandsAsNearAsItGets) {
    const struct {
        Vec3 goal;
        bool isReachable;
    } cases[] = {
        {{22, 0, 4}, true},
        {{14, 0, 23.8f}, true},   // off the mesh, but by less than a walker's radius
        {{28, 12, 20}, false},    // in the walled-up room
        {{16, 1.5f, 10}, false},  // on a box too small to be part of the mesh
    };
    agent.stoppingDistance = 2;
    for (int i = 0; const auto& [goal, isReachable] : cases) {
        SCOPED_TRACE(i++);
        walker.setPosition({14, 0, 20});
        agent.setDestination(goal);
        frames(10);
        EXPECT_NE(agent.velocity(), Vec3(0));
        // Even for a goal out of reach the answer stays false while the walker is under way.
        EXPECT_FALSE(agent.isAsNearAsItGets());
        play(25);
        EXPECT_EQ(agent.velocity(), Vec3(0));
        EXPECT_EQ(agent.isAsNearAsItGets(), !isReachable);
    }
}

TEST_F(AgentTest, SwitchedOnItDropsItsPathAndTakesTheNearestPoint) {
    agent.setDestination({8, 0, 20});
    play(0.5f);
    agent.speed = 0;
    frames(1);
    EXPECT_EQ(agent.velocity(), Vec3(0));
    agent.speed = 6;
    // Moved while off, to one unit above the middle storey's floor at y = 6. Ending at the same x
    // and z shows that the old goal was dropped.
    walker.switchOff().setPosition({20, 7, 4});
    walker.switchOn();
    play(1);
    EXPECT_LT(distanceTo({20, 6, 4}), 0.06f);
}

}  // namespace
