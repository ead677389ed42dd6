#pragma once

#include "engine/render/stage.h"

namespace engine {

/// Sums of light are linear; colours, and the baked light that multiplies them, are as the eye sees them.
inline Vec3 toLinear(Vec3 seen) { return glm::pow(seen, Vec3(2.2f)); }
/// Strong light is rounded off, so that a wall beside a lamp keeps its pattern.
Vec3 toSeenLight(Vec3 linear);

/// What a light sends to a point, shadows aside.
struct Arrival {
    Vec3 towardsLight;
    float distance;
    float strength;  ///< Multiplies the light's linear colour, on a face that is turned straight to it.
};
Arrival arrivalAt(Vec3 point, const Light& light);

/// The light for things that move: from the baked probes, or without them from the bare lights, with no shadows.
class MovingLight {
public:
    void use(std::vector<ProbeGrid> gridsByRoom) { grids_ = std::move(gridsByRoom); }
    LightCube at(Vec3 point, const Stage& stage) const;

private:
    std::vector<ProbeGrid> grids_;
};

}  // namespace engine
