/*
 * Checks the bare building by casting rays and capsules into it: no gaps in the shell, clear
 * doorways between different rooms, and ground with the name and tag that walkers look for. The
 * level is built alone as its own scene, so no door or loose object can hide a hole or block a
 * way.
 */
#include "scenes/house/parts/level.h"

#include <fmt/format.h>

#include "engine/physics/raycast.h"
#include "engine/render/rooms.h"
#include "navigation_baker/navigation_baker.h"
#include "scenes/house/shell/holes.h"
#include "support/world_test.h"

namespace {

using namespace scenes;

/// The shell and its fixed furniture, without doors or anything else.
class LevelTest : public WorldTest {
protected:
    LevelTest() {
        tools::installNavigationBaker();
        world.addScene("Level", [] { buildLevel(Level{}); });
        world.load("Level");
    }

    static std::string spelled(Vec3 p) { return fmt::format("{:.1f} {:.1f} {:.1f}", p.x, p.y, p.z); }
};

TEST_F(LevelTest, NothingLeavesTheHouseButByTheWell) {
    for (const plan::Room* room : plan::rooms) {
        // Beyond the garage door lies the way out of the game.
        if (room == &plan::lane || room == &plan::garageMouth) continue;
        const Vec3 from = room->middle(room->height - 0.2f);
        for (int i = 0; i < 600; ++i) {
            // Spreads 600 directions in a spiral from one pole to the other. Pitch rises by 0.3
            // degrees a step while yaw turns by 137.5; step 300 gives pitch 0 and yaw 210.
            const Vec3 way = euler(float(i) * 0.3f - 90, float(i) * 137.5f, 0) * axis::forward;
            // Follows the ray down to y = 0 and asks whether it lands within 2 of the well. From
            // height 2.8 with way.y = -0.5 that is 5.6 along the ray. Testing way.y first also
            // keeps the division from meeting zero.
            const bool downTheWell =
                way.y < 0 && glm::distance(from - way * from.y / way.y, plan::wellHole.position) < 2;
            EXPECT_TRUE(downTheWell || raycast(from, way, 100)) << room->name << " towards " << spelled(way);
        }
    }
}

TEST_F(LevelTest, EveryWayJoinsTwoRoomsAndIsClearOfFurniture) {
    std::vector<Collider*> inTheWay;
    for (const plan::Spot& way : shell::doorways()) {
        if (way.position == plan::exitDoor.position || way.position == plan::laneGateway.position) continue;
        SCOPED_TRACE(spelled(way.position));
        // Looks one unit to each side of the opening, at a height of 1.
        EXPECT_NE(roomNameAt(way.point(0, 1, 1)), roomNameAt(way.point(0, 1, -1)));
        for (float depth : {-0.8f, 0.0f, 0.8f}) {
            // For a way 2.1 high, the capsule is 1.4 tall around 1.35 and so spans 0.65 to 2.05.
            // It clears the floor and the lintel but meets furniture standing in the way.
            overlapCapsule(way.point(0, way.size.y / 2 + 0.3f, depth), 0.45f, way.size.y - 0.7f, inTheWay);
            EXPECT_TRUE(inTheWay.empty()) << depth;
        }
    }
}

TEST_F(LevelTest, WalkersFindTheGroundThatTheyListenFor) {
    std::vector<Vec3> waypoints(plan::waypoints.begin(), plan::waypoints.end());
    waypoints.insert(waypoints.end(), plan::farmhandRound.begin(), plan::farmhandRound.end());
    for (Vec3 waypoint : waypoints) {
        // Reaches from 3 above the waypoint to 0.1 below it. Anything in between would be hit
        // first and fail the name check.
        const auto ground = raycast(waypoint + axis::up * 3.0f, axis::down, 3.1f);
        ASSERT_TRUE(ground) << spelled(waypoint);
        EXPECT_EQ(ground->name(), "Golv") << spelled(waypoint);
        // A point in no room has an empty name and counts as outdoors, where the ground must be
        // tagged as gravel.
        EXPECT_EQ(ground->tag(), roomNameAt(waypoint + axis::up).empty() ? "grus" : "golv");
    }
    for (const plan::Spot& flight : plan::flights) {
        const auto ramp = raycast(flight.center() + axis::up * 2.0f, axis::down, 2.1f);
        ASSERT_TRUE(ramp) << spelled(flight.position);
        EXPECT_EQ(ramp->name(), "StairColliderC");
    }
}

}  // namespace
