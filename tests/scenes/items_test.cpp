#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "game/common/stored_settings.h"
#include "game/flow/day_cycle.h"
#include "game/flow/exit_door.h"
#include "game/interaction/item_table.h"
#include "house_test.h"

namespace {

using namespace game;

class Layout : public HouseTest, public testing::WithParamInterface<int> {
protected:
    Layout() {
        settings().set(key::nextLayout, GetParam());
        settings().set(key::extraLocks, 1);
        world.load("Scene");
        play(1);
    }

    static std::vector<Object> all(Item item) {
        std::vector<Object> found;
        findAllTagged(kindOf(item).tag, found);
        return found;
    }
};

TEST_P(Layout, HasEachItemOnceAndMakesNoNoise) {
    EXPECT_FALSE(findTagged("noiseobject"));
    findNamed("GuillotineBlock").descendant("InMelon").switchOn();
    for (std::size_t i = 0; i < handItemCount; ++i) {
        const bool hasToBeMade = Item(i) == Item::plank || Item(i) == Item::shotgun;
        EXPECT_EQ(all(Item(i)).size(), hasToBeMade ? 0u : 1u) << kindOf(Item(i)).tag;
    }
    EXPECT_EQ(all(Item::dart).size(), 3u);
}

TEST_P(Layout, LeavesRoomForEverySpareAndNothingHovers) {
    const auto door = findComponent<CheckExitDoor>();
    for (const auto& spares : {door->padlockCodePL, door->battery})
        for (const Object& spare : spares) spare.switchOn();
    for (const Object& spot : findComponent<startNewDay>()->tavelBitPlaces) spot.switchOn();
    frames(1);

    std::vector<Object> lying;
    for (std::size_t i = 0; i < itemCount; ++i)
        for (const Object& item : all(Item(i)))
            if (item.parent().name() != "WeaponCabinet" && item.parent().name() != "InBucket") lying.push_back(item);
    for (const Object& item : lying) {
        const auto support = raycast(item.position() + axis::up * 0.1f, axis::down, 0.2f);
        EXPECT_TRUE(support) << item.name() << " in " << item.parent().name();
        for (const Object& other : lying)
            EXPECT_TRUE(item == other || glm::distance(item.position(), other.position()) > 0.45f)
                << item.name() << " and " << other.name();
    }
}

INSTANTIATE_TEST_SUITE_P(All, Layout, testing::Range(1, 6));

}  // namespace
