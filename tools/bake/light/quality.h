#pragma once

namespace tools {

struct LightQuality {
    float texelsPerUnit;
    int shadowRays;       ///< To each light, in a penumbra.
    int firstBounceRays;  ///< With none, light bounces once and not twice.
    int gatherRays;
    float probeSpacing;
};

inline constexpr LightQuality draftLight{2, 4, 0, 10, 2.5f};
inline constexpr LightQuality fullLight{4, 32, 12, 96, 1.5f};

}  // namespace tools
