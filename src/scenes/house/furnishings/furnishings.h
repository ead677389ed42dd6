#pragma once

#include "scenes/house/house.h"

namespace scenes {

/// The things that make a noise when they are knocked over, and their overnight replacement.
void buildFurnishings(House& house);
/// The clock and the creaking boards.
void buildTelltales(House& house);
/// The sound bank, the ambience with its zones, the night, the crickets, the woods and the music.
void buildSoundscape(House& house);

}  // namespace scenes
