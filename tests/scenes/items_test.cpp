/*
 * Loads the house once for each item layout and checks what lies where: the number of each item,
 * firm support and enough room around it, and no sight of it through closed furniture. The layout
 * is chosen by a stored setting that has to be written before the scene loads. The checks find
 * items by tag and tell hiding places by the name of an item's parent.
 */
#include "engine/core/random.h"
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
        // The base class has already loaded the house by now, so it is loaded again once the
        // settings are in place.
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
    // Switched on so that the item inside it is counted too.
    findNamed("GuillotineBlock").descendant("InMelon").switchOn();
    for (std::size_t i = 0; i < handItemCount; ++i) {
        // These two are not lying about at the start, so none may be found.
        const bool hasToBeMade = Item(i) == Item::plank || Item(i) == Item::shotgun;
        EXPECT_EQ(all(Item(i)).size(), hasToBeMade ? 0u : 1u) << kindOf(Item(i)).tag;
    }
    EXPECT_EQ(all(Item::dart).size(), 3u);
}

TEST_P(Layout, LeavesRoomForEverySpareAndNothingHovers) {
    const auto door = findComponent<CheckExitDoor>();
    // Every spare place is filled at once, which is stricter than a single game: no two of them
    // may crowd each other.
    for (const auto& spares : {door->padlockCodePL, door->battery})
        for (const Object& spare : spares) spare.switchOn();
    for (const Object& spot : findComponent<startNewDay>()->tavelBitPlaces) spot.switchOn();
    frames(1);

    std::vector<Object> lying;
    for (std::size_t i = 0; i < itemCount; ++i)
        for (const Object& item : all(Item(i)))
            if (item.parent().name() != "WeaponCabinet" && item.parent().name() != "InBucket") lying.push_back(item);
    for (const Object& item : lying) {
        // The ray starts 0.1 above the item's position and ends 0.1 below it, so anything resting
        // lower than that counts as hovering.
        const auto support = raycast(item.position() + axis::up * 0.1f, axis::down, 0.2f);
        EXPECT_TRUE(support) << item.name() << " in " << item.parent().name();
        for (const Object& other : lying)
            EXPECT_TRUE(item == other || glm::distance(item.position(), other.position()) > 0.45f)
                << item.name() << " and " << other.name();
    }
}

TEST_P(Layout, NothingThatIsShutAwayShowsThroughACrack) {
    constexpr std::string_view shut[] = {
        "InSafe",           "OnTheStage", "BehindScrewPlate", "WeaponCabinet", "InDrawer", "InCupboard",
        "InDisplayCabinet", "InFridge",   "InMicrowave",      "InWardrobe",    "InBoot"};
    Random random;
    std::vector<Collider*> aroundTheEye;
    for (std::size_t i = 0; i < itemCount; ++i)
        for (const Object& item : all(Item(i))) {
            if (std::find(std::begin(shut), std::end(shut), item.parent().name()) == std::end(shut)) continue;
            const Bounds box = item.get<Collider>()->bounds();
            int sightings = 0;
            for (int ray = 0; ray < 3000; ++ray) {
                // Picks a random point within the item's bounds, then looks back at it from 4
                // units away. The direction is relative to the parent's rotation, up to 80 degrees
                // to either side of its forward axis.
                const Vec3 target = box.min + box.size() * Vec3{random.real(), random.real(), random.real()};
                const Vec3 way = item.parent().rotation() * euler(Vec3{random.real(-60, 15), random.real(-80, 80), 0}) *
                                 axis::forward;
                const auto hit = raycast(target + way * 4.0f, -way, 4);
                // A ray would pass through a solid that it starts in, but no eye is there.
                overlapCapsule(target + way * 4.0f, 0.05f, 0.2f, aroundTheEye);
                // A sighting needs the item to be the first thing hit and the eye to be in open
                // space. At most 10 in 3000 are allowed, a third of a percent.
                sightings += hit && *hit == item && aroundTheEye.empty();
            }
            // A hairline that no thumb would find is let pass.
            EXPECT_LE(sightings, 10) << item.name() << " in " << item.parent().name();
        }
}

// Range leaves out its end, so the layouts are 1 to 5.
INSTANTIATE_TEST_SUITE_P(All, Layout, testing::Range(1, 6));

}  // namespace
