/*
 * Checks that cleaning up replaces fallen things with one fresh copy each. Copies spawned from the
 * templates stand for what has fallen, and cleanUp() runs as a routine whose timing the tests step
 * through.
 */
#include "game/flow/house_reset.h"

#include "support/world_test.h"

namespace game {
namespace {

class FurnitureRespawn : public WorldTest {
protected:
    FurnitureRespawn() {
        furniture.TavlaVR = Template("TavlaVR", [](Object) {});
        furniture.TavlaVRPos = Object::create("Nail", {}, at({1, 2, 3}));
        furniture.BurkOH = Template("MetalCanOuthouse", [](Object) {});
    }

    furnitureControlls& furniture = make<furnitureControlls>();
};

TEST_F(FurnitureRespawn, OnlyWhatHasFallenCostsTime) {
    EXPECT_FALSE(furniture.run(furniture.cleanUp()).isRunning());

    const Object picture = furniture.TavlaVR.spawn(), tin = furniture.BurkOH.spawn();
    const auto cleaning = furniture.run(furniture.cleanUp());
    // The picture goes by 0.4 seconds but the tin only by 1.1, so the routine waits between items.
    play(0.4f);
    EXPECT_FALSE(picture);
    EXPECT_TRUE(tin);
    play(0.7f);
    EXPECT_FALSE(cleaning.isRunning() || tin);
    EXPECT_EQ(findNamed("TavlaVR").position(), Vec3(1, 2, 3));
    EXPECT_TRUE(findNamed("MetalCanOuthouse"));
}

TEST_F(FurnitureRespawn, TwoAtOnceLeaveOneOfEach) {
    furniture.TavlaVR.spawn();
    furniture.BurkOH.spawn();
    const std::size_t objects = world.objectCount();
    furniture.run(furniture.cleanUp());
    play(0.2f);
    // Starts while the first cleaning is still waiting; the unchanged object count shows that
    // nothing is replaced twice.
    furniture.run(furniture.cleanUp());
    play(2);
    EXPECT_EQ(world.objectCount(), objects);
    EXPECT_TRUE(findNamed("TavlaVR") && findNamed("MetalCanOuthouse"));
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
}  // namespace game
