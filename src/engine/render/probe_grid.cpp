/*
 * Blends the eight probes round a point, each weighted by its nearness along the three axes.
 */
#include "engine/render/probe_grid.h"

namespace engine {

Vec3 ProbeGrid::lightAt(Vec3 point, int side) const {
    const Vec3 last(counts - 1);
    // Measured in probes: 1.5 into a box 4 long with 5 probes gives 1.5, halfway between probes 1
    // and 2.
    const Vec3 unclamped = (point - bounds.min) / glm::max(bounds.size(), Vec3(0.001f)) * last;
    // Clamping does not reliably remove NaN, which would make a meaningless index, so such a
    // coordinate becomes 0.
    const Vec3 place = glm::mix(glm::clamp(unclamped, Vec3(0), last), Vec3(0), glm::isnan(unclamped));
    const glm::ivec3 low(place);
    const Vec3 beyond = place - Vec3(low);
    Vec3 sum{0};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step{corner & 1, corner >> 1 & 1, corner >> 2};
        const Vec3 share = glm::mix(1.0f - beyond, beyond, Vec3(step));
        const Pixel light = probes[indexOf(glm::min(low + step, counts - 1))][std::size_t(side)];
        sum += Vec3(light.r, light.g, light.b) * (share.x * share.y * share.z);
    }
    return sum * (bakedLightRange / 255);
}

}  // namespace engine
