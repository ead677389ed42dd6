#include "scenes/house/house.h"

#include "scenes/house/furnishings/furnishings.h"

namespace scenes {

void buildHouse() {
    House house;

    // The shell, then each room's fixed furniture.
    buildLevel(house.level);

    // The screen's controls. They come before the player, so that a press is served in the frame it is made.
    buildHud(house);

    // The player and the hiding places.
    buildPlayer(house);

    // Doors, drawers, levers and the car.
    buildMechanisms(house);
    buildCar(house);

    // Items, locks and puzzles.
    buildItems(house);

    // The inhabitants.
    buildCast(house);

    // Loose furnishings and sound.
    buildFurnishings(house);
    buildTelltales(house);
    buildSoundscape(house);

    // The day cycle.
    buildFlow(house);
}

}  // namespace scenes
