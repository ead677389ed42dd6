#pragma once

#include "scenes/house/house.h"

/// The steps of `buildFlow`.
namespace scenes {

void buildDayCycle(House& house);
void buildCapture(House& house);
void buildEndsOfDay(House& house);
void buildRespawn(House& house);
void buildGameOvers(House& house);
void buildCarEnding(House& house);

}  // namespace scenes
