#pragma once

#include "navigation_baker/navigation_baker.h"
#include "scenes/scenes.h"
#include "support/world_test.h"

/// The real house, freshly loaded from its recipes.
class HouseTest : public WorldTest {
protected:
    HouseTest() {
        tools::installNavigationBaker();
        scenes::addScenes(world);
        world.load("Scene");
    }
};
