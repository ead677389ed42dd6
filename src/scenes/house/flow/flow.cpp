/*
 * Runs the steps of the house's flow in one fixed order, sharing `house`.
 */
#include "scenes/house/flow/builders.h"

namespace scenes {

void buildFlow(House& house) {
    buildDayCycle(house);
    buildCapture(house);
    buildEndsOfDay(house);
    buildRespawn(house);
    buildGameOvers(house);
    buildCarEnding(house);
}

}  // namespace scenes
