/*
 * Registers each scene with its build function, in the order of the names in the header.
 */
#include "scenes/scenes.h"

#include "scenes/ending/end_scene.h"
#include "scenes/house/house.h"
#include "scenes/menu/menu.h"

namespace scenes {

void addScenes(engine::World& world) {
    world.addScene("Menu", buildMenu);

    world.addScene("Scene", buildHouse);

    world.addScene("EndScene", buildEndScene);
}

}  // namespace scenes
