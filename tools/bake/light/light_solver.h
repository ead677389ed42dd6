#pragma once

#include "bake/light/quality.h"
#include "bake/light/samples.h"

namespace tools {

/// Works out the light on every patch, and can then tell the light anywhere else.
class LightSolver {
public:
    LightSolver(const Stage& stage, const Soup& soup, const Tracer& tracer, const std::vector<Patch>& patches,
                std::span<Sample> samples, const LightQuality& quality);

    /// Straight from the lamps and the moon, with soft shadows.
    Vec3 directAt(const Sample& sample) const;
    /// What the faces around throw back, and the ambient light that they leave.
    Vec3 indirectAt(const Sample& sample, int rays) const;

private:
    float shareSeen(const Sample& sample, const Light& light, Vec3 towards, float distance) const;
    Vec3 thrownBack(std::uint32_t triangle, Vec3 point) const;
    template <class Measure>
    void solve(Vec3 Sample::*light, int smoothings, float strength, Measure measure);

    const Stage& stage_;
    const Soup& soup_;
    const Tracer& tracer_;
    const std::vector<Patch>& patches_;
    std::span<Sample> samples_;
    LightQuality quality_;
    std::vector<const Patch*> patchOf_;  ///< By triangle.
    std::vector<Vec3> albedos_;          ///< By triangle.
    std::vector<Vec3> lightColors_, ambients_;
    std::vector<Vec3> lastLight_;  ///< By sample: what the last round left on it.
};

}  // namespace tools
