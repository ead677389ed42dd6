/*
 * Sends rays and line segments at colliders and checks which object, point and normal come back.
 * raycast takes a start, a direction and a length, linecast two end points and an optional layer
 * mask, and both give an empty result when nothing is met.
 */
#include "engine/physics/raycast.h"
#include "physics_test.h"

namespace {

using namespace engine;
using RayTest = PhysicsTest;

TEST_F(RayTest, MeetsEveryShapeFromOutsideOnly) {
    std::vector<Object> things;
    for (int i = 0; i < 4; ++i)
        things.push_back(Object::create("Thing", {}, {{5 * i, 3, 5}, euler(0, 90, 0), Vec3(2)}));
    things[0].add<BoxCollider>();
    things[1].add<SphereCollider>();
    things[2].add<CapsuleCollider>();
    // The flat side at x = 0.5 is turned by 90 degrees to face the ray, and the scale of 2 puts it
    // 1 from the centre, like the default shapes.
    things[3].add<MeshCollider>(std::vector<Vec3>{{0.5f, -1, -1}, {0.5f, -1, 1}, {0.5f, 1, 0}, {-1, 0, 0}});
    for (Object thing : things) {
        Vec3 from = thing.position() + axis::back * 30.0f;
        // The direction has length 7 on purpose: it must not stretch the distance or the normal.
        auto hit = raycast(from, {0, 0, 7}, 100);
        ASSERT_TRUE(hit);
        EXPECT_EQ(Object(*hit), thing);
        EXPECT_CLOSE(hit->point, thing.position() + axis::back, 0.03f);
        EXPECT_CLOSE(hit->normal, axis::back, 0.05f);
        // The surface is 30 - 1 = 29 away, so 28.9 just falls short.
        EXPECT_FALSE(raycast(from, axis::forward, 28.9f));
        EXPECT_FALSE(raycast(thing.position(), axis::forward, 100));
    }
}

TEST_F(RayTest, PassesVolumesMaskedLayersAndWhatIsOffAndSeesMovesAtOnce) {
    block({0, 2, 1}, Vec3(0.5f)).get<Collider>()->setTrigger();
    Object hand = block({0, 2, 2}, Vec3(0.5f)).setLayer(8);
    block({0, 2, 3}, Vec3(0.5f)).switchOff();
    Object part = block({0, 2, 4}, Vec3(0.5f));
    RigidBody& whole = make<RigidBody>().setKinematic(true);
    part.setParent(whole.object());

    EXPECT_EQ(Object(*linecast({0, 2, 0}, {0, 2, 9})), hand);
    // ~256 clears bit 8, the layer of the hand, so the line goes on to the part, whose body sits
    // on its parent.
    EXPECT_EQ(linecast({0, 2, 0}, {0, 2, 9}, ~256)->body, &whole);
    whole.object().translate(axis::right);
    // No step runs between the move and this query, so the query itself has to see the new place.
    EXPECT_FALSE(linecast({0, 2, 0}, {0, 2, 9}, ~256));
}

TEST_F(RayTest, AMeshKeepsItsHollowUntilItIsMadeConvex) {
    auto& trough = Object::create("Trough").add<MeshCollider>(
        std::vector<Vec3>{{-1, 2, -1}, {-1, 2, 1}, {0, 1, -1}, {0, 1, 1}, {1, 2, -1}, {1, 2, 1}},
        std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5});
    EXPECT_NEAR(raycast({0.2f, 5, 0}, axis::down, 9)->point.y, 1.2f, 0.01f);
    trough.setConvex(true);
    // The sides rise from height 1 to 2, giving 1.2 at x = 0.2. The convex hull closes the top at
    // 2.
    EXPECT_NEAR(raycast({0.2f, 5, 0}, axis::down, 9)->point.y, 2, 0.02f);
}

}  // namespace
