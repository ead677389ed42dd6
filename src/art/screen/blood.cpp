/*
 * Paints blood round the rim by turning distance from the middle into a wetness, which noise
 * breaks into pooled runs and loose drops before both become one alpha.
 */
#include "art/screen/blood.h"

#include "art/kit/canvas.h"

namespace art {

Texture bloodOverlay(int seed, float reach) {
    return makeTexture("blood overlay/" + std::to_string(seed), 480, 270, [=](Vec2 uv) {
        const Vec2 fromCenter = glm::abs(uv * 2.0f - 1.0f);
        // The cubic norm gives 1 at the middle of each side and about 1.26 in the corners, so the
        // corners get wet first. With reach 0 the wetness there is about 0.16, against -0.1 at the
        // sides.
        const float edge = std::cbrt(std::pow(fromCenter.x, 3.0f) + std::pow(fromCenter.y, 3.0f));
        const float wetness = edge - 1.1f + 0.5f * reach;
        const float clots = fractalNoise(uv, {9, 5}, 4, seed);
        const float runs = smoothNoise(uv, {70, 2}, seed + 1) * uv.y * uv.y;

        const float pooled = glm::smoothstep(0.0f, 0.05f, wetness + 0.55f * (clots - 0.6f) + 0.2f * (runs - 0.3f));
        const Cell drop = cellNoise(uv * Vec2(1, 0.5625f), 26, seed + 2);
        const float dropSize = (drop.id - 0.55f) * clamp01(wetness + 0.45f) * 1.3f;
        const float spatter = coverage(drop.toCenter - dropSize + 0.03f, 0.06f);
        const float wet = std::max(pooled, spatter);
        const float haze = (0.25f + 0.4f * reach) * glm::smoothstep(-0.25f, 0.35f, wetness);

        Color color = blend(rgb(0x6e0808), rgb(0x260202), clamp01(wet * (clots * 0.7f + wetness)));
        color.a = haze + (1 - haze) * wet * 0.72f;
        return color;
    });
}

}  // namespace art
