/*
 * Bakes a grid of light probes for one room, so that moving things can be lit without lightmaps.
 * Probes in the open are measured on six sides through the finished LightSolver, and the others
 * borrow from their nearest open neighbour. Borrowing is a second pass, because it needs all the
 * measurements to be done.
 */
#include "bake/light/probes.h"

#include <algorithm>

#include "bake/parallel.h"
#include "engine/core/boxes.h"
#include "engine/render/moving_light.h"

namespace tools {
namespace {

/// Keeps the outermost probes clear of the walls, which a room's boxes reach into.
constexpr float inset = 0.9f;
// Long rooms get wider gaps instead of more probes: 60 units at a spacing of 1.5 would need 41, so
// 24 stand about 2.6 apart.
constexpr int mostProbesAcross = 24;
/// A moving thing has no bounce of its own: each side borrows this much of the light on all six.
constexpr float wrap = 0.3f;

struct Probe {
    Vec3 position;
    bool isOpen = false;
    LightCube light{};
};

ProbeGrid gridFor(const RoomMap::Room& room, const Soup& soup, float spacing) {
    // A room without boxes covers the whole scene and a little more.
    Bounds box = room.boxes.empty() ? grown(soup.bounds, 2) : emptyBox();
    for (const Bounds& part : room.boxes) include(box, part);
    // In a box thinner than twice the inset the margin is half its size, so the bounds shrink to
    // its middle and never turn inside out.
    const Vec3 margin = glm::min(Vec3(inset), box.size() / 2.0f);
    ProbeGrid grid{{box.min + margin, box.max - margin}};
    grid.counts = glm::min(glm::ivec3(glm::round(grid.bounds.size() / spacing)) + 1, mostProbesAcross);
    return grid;
}

bool isInTheOpen(Vec3 position, const Soup& soup, const Tracer& tracer) {
    // stateAt looks only into the half space around its normal, so it takes two calls to look all
    // round.
    return stateAt(position, axis::up, soup, tracer) == Sample::State::open &&
           stateAt(position, axis::down, soup, tracer) == Sample::State::open;
}

void measure(Probe& probe, RoomId room, const LightSolver& solver, int rays) {
    Vec3 mean{0};
    for (int side = 0; side < 6; ++side) {
        Sample sample{probe.position, cubeDirection(side)};
        sample.room = room;
        probe.light[side] = solver.directAt(sample) + solver.indirectAt(sample, rays);
        mean += probe.light[side] / 6.0f;
    }
    // With a mean of 1, a black side rises to 0.3 and a side at 2 stays at 1.7 + 0.3 = 2.
    for (Vec3& light : probe.light) light = light * (1 - wrap / 2) + mean * wrap;
}

/// A probe inside a solid, or in another room, stands in for the nearest that is not.
const Probe& standInFor(const Probe& probe, const std::vector<Probe>& probes) {
    if (probe.isOpen) return probe;
    // If no probe is open, all rank alike and the first one wins. That is why bakeProbes measures
    // probe 0 in any case.
    auto rank = [&](const Probe& other) { return other.isOpen ? glm::distance(other.position, probe.position) : 1e9f; };
    return *std::min_element(probes.begin(), probes.end(),
                             [&](const Probe& a, const Probe& b) { return rank(a) < rank(b); });
}

}  // namespace

Pixel toBakedLight(Vec3 linear, float glow) {
    // Glow pulls the light towards plain white before the range is divided out.
    const Vec3 stored = glm::mix(toSeenLight(linear), Vec3(1), glow) / bakedLightRange;
    return toPixel({stored.r, stored.g, stored.b});
}

ProbeGrid bakeProbes(RoomId id, const RoomMap& map, const Soup& soup, const Tracer& tracer, const LightSolver& solver,
                     const LightQuality& quality) {
    const bool isRemote = id == outdoors && map.rooms().size() > 1;
    ProbeGrid grid = gridFor(map.rooms()[id], soup, quality.probeSpacing * (isRemote ? 3 : 1));
    const glm::ivec3 counts = grid.counts;
    std::vector<Probe> probes(std::size_t(counts.x * counts.y * counts.z));
    inParallel(probes.size(), 8, [&](std::size_t i) {
        // x runs fastest, then y, then z: with counts of 4, 3 and 2, index 17 is cell (1, 1, 1).
        const Vec3 cell(int(i) % counts.x, int(i) / counts.x % counts.y, int(i) / counts.x / counts.y);
        // An axis with a single probe has it in the middle. The maximum avoids dividing zero by
        // zero there.
        const Vec3 share =
            glm::mix(cell / Vec3(glm::max(counts - 1, 1)), Vec3(0.5f), glm::equal(counts, glm::ivec3(1)));
        Probe& probe = probes[i];
        probe.position = grid.bounds.min + grid.bounds.size() * share;
        probe.isOpen = map.roomAt(probe.position) == id && isInTheOpen(probe.position, soup, tracer);
        if (probe.isOpen || i == 0) measure(probe, id, solver, quality.gatherRays);
    });

    grid.probes.resize(probes.size());
    inParallel(probes.size(), 64, [&](std::size_t i) {
        const LightCube& light = standInFor(probes[i], probes).light;
        for (std::size_t side = 0; side < 6; ++side) grid.probes[i][side] = toBakedLight(light[side]);
    });
    return grid;
}

}  // namespace tools
