#pragma once

#include "bake/light/patches.h"
#include "bake/light/tracer.h"

namespace tools {

/// A point at which light is measured. All light here is linear.
struct Sample {
    enum class State : std::uint8_t {
        unused,   ///< A texel that no triangle reads.
        open,     ///< In the open air. Only these are measured: the rest take their neighbours' light.
        covered,  ///< Partly inside a solid.
        buried,
    };

    Vec3 position, normal;
    Vec3 direct, indirect;
    State state = State::unused;
    RoomId room = outdoors;
};

/// The `index`th of `count` directions about `normal`, spread as a matt face takes in light. `turn` runs from 0 to 1.
Vec3 spreadDirection(Vec3 normal, int index, int count, float turn);

Sample::State stateAt(Vec3 position, Vec3 normal, const Soup& soup, const Tracer& tracer);

/// Places the samples of all patches, and finds the patches that are hidden.
std::vector<Sample> placeSamples(std::vector<Patch>& patches, const Soup& soup, const Tracer& tracer,
                                 const RoomMap& rooms);

/// Gives every sample of a patch that is not open the light of the nearest ones that are. Without any, it stays dark.
void fillGaps(const Patch& patch, const Soup& soup, std::span<Sample> samples, Vec3 Sample::*light);
/// Evens out the noise of a chart, and leaves a steady gradient as it is.
void smooth(const Patch& patch, std::span<Sample> samples, Vec3 Sample::*light, float strength);

}  // namespace tools
