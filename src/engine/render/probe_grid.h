#pragma once

#include "engine/assets/asset.h"
#include "engine/core/grid.h"
#include "engine/render/render_types.h"

namespace engine {

/// Baked light is stored at half strength, so that a byte can hold light up to twice as bright as a plain colour.
inline constexpr float bakedLightRange = 2;

/// The light throughout one room, for things that move. Each room has its own grid, so none leaks through a wall.
struct ProbeGrid {
    using Probe = std::array<Pixel, 6>;  ///< In the order of a LightCube.

    Bounds bounds;  ///< The outermost probes stand on its faces.
    glm::ivec3 counts{0};
    std::vector<Probe> probes;

    std::size_t indexOf(glm::ivec3 cell) const { return gridIndex(cell.x, cell.z * counts.y + cell.y, counts.x); }
    Vec3 lightAt(Vec3 point, int side) const;
};

}  // namespace engine
