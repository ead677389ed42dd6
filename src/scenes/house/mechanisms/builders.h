#pragma once

#include "game/flow/house_reset.h"
#include "game/house/open_doors.h"
#include "scenes/house/house.h"
#include "scenes/house/mechanisms/doors.h"

namespace scenes::mechanisms {

// These enter what they build in the nightly reset.
void buildDrawers(House& house, game::resetDay& reset);
void buildWardrobes(House& house, game::resetDay& reset);
void buildDisplayCabinets(House& house, game::resetDay& reset);
void buildKitchen(House& house, game::resetDay& reset);

// These hand what they build to the Open button.
void buildMicrowave(House& house, game::openDoors& dispatcher);
void buildSauna(House& house, game::openDoors& dispatcher);
void buildBookshelf(House& house, game::openDoors& dispatcher);
void buildSecretDoor(House& house, game::openDoors& dispatcher);

void buildSpiderHatch(House& house);
void buildCage(House& house);
void buildScrewPlates(House& house);
void buildTunnel(House& house);

}  // namespace scenes::mechanisms
