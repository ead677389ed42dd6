#pragma once

#include "bake/light/samples.h"

namespace tools {

/// Turns lit patches into a scenery's vertices, lightmap and clusters, and tells each room which clusters it shows.
Scenery assembleScenery(const Soup& soup, std::vector<Patch>& patches, std::span<const Sample> samples,
                        const RoomMap& map);

}  // namespace tools
