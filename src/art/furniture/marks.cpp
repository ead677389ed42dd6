#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

namespace {

/// Spun from the picture's upper left corner.
float cobweb(Vec2 uv) {
    const Vec2 p{uv.x, 1 - uv.y};
    const float reach = glm::length(p), turn = std::atan2(p.y, p.x) / (pi / 2) * 6;
    const float between = turn - std::floor(turn), slack = reach * (1 + 0.09f * std::sin(between * pi));
    const float spoke = coverage(std::min(between, 1 - between) * reach * 0.26f - 0.003f, 0.005f);
    const bool torn = hashNoise(int(turn), int(slack * 11)) < 0.22f;
    const float thread = torn ? 0 : coverage(std::abs(glm::fract(slack * 11) - 0.5f) / 11 - 0.002f, 0.005f);
    const float dust = 0.5f * fractalNoise(uv, {6, 6}) * clamp01(1 - reach * 1.3f);
    return std::max({spoke * 0.7f, thread * 0.6f, dust}) * coverage(slack - 0.93f, 0.06f);
}

float blot(Vec2 uv, int seed, float softness) {
    return coverage(glm::distance(uv, Vec2(0.5f)) - 0.5f * fractalNoise(uv, {4, 4}, 4, seed) - 0.02f, softness) *
           coverage(toCircle(uv, Vec2(0.5f), 0.45f), 0.08f);
}

float spatter(Vec2 uv) {
    const Cell drop = cellNoise(uv, 14, 2);
    return std::max(blot(uv, 2, 0.02f),
                    coverage(drop.toCenter - drop.id * (0.9f - 2 * glm::distance(uv, Vec2(0.5f))), 0.08f));
}

/// Two prints, dragged downwards.
float hands(Vec2 uv) {
    const Vec2 p{std::abs(uv.x - 0.5f) - 0.22f, uv.y - (uv.x < 0.5f ? 0.68f : 0.56f)};
    float distance =
        std::min(toEllipse(p, Vec2(0), {0.07f, 0.075f}), toSegment(p, {-0.07f, 0}, {-0.14f, 0.06f}) - 0.017f);
    for (float finger : {-1.5f, -0.5f, 0.5f, 1.5f})
        distance = std::min(
            distance,
            toSegment(p, {finger * 0.034f, 0.09f}, {finger * 0.055f, 0.22f - 0.03f * std::abs(finger)}) - 0.014f);
    const float smear = p.y < 0 ? coverage(std::abs(p.x) - 0.07f) * clamp01(smoothNoise(uv, {60, 2}) + p.y * 1.6f) : 0;
    return std::max(coverage(distance) * (0.5f + 0.6f * smoothNoise(uv, {24, 24})), smear);
}

/// Runs down from the picture's upper edge.
float damp(Vec2 uv) {
    const float run = (0.25f + 0.9f * fractalNoise({uv.x, 0}, {10, 1}, 3, 5)) * std::sin(uv.x * pi);
    return clamp01((run - (1 - uv.y)) * 2.2f) * (0.4f + 0.6f * fractalNoise(uv, {12, 4}));
}

float strokes(Vec2 uv, bool tally) {
    float distance = 1;
    for (int group = 0; group < (tally ? 8 : 2); ++group) {
        const Vec2 start = tally ? Vec2(0.08f + 0.3f * float(group % 3), 0.9f - 0.29f * float(group / 3))
                                 : Vec2(0.15f + 0.4f * float(group), 0.92f - 0.15f * float(group));
        for (int i = 0; i < 4; ++i) {
            const Vec2 from = start + Vec2(0.055f * float(i), vary(i, group, -0.02f, 0.02f));
            distance = std::min(distance, toSegment(uv, from,
                                                    from + Vec2(tally ? 0 : 0.1f, tally ? -0.18f : -0.6f) +
                                                        vary(group, i, -0.02f, 0.02f)));
        }
        if (tally && group < 7)
            distance = std::min(distance, toSegment(uv, start + Vec2(-0.03f, -0.15f), start + Vec2(0.2f, -0.04f)));
    }
    return coverage(distance - 0.009f * smoothNoise(uv, {30, 30}), 0.006f);
}

Color leaves(Vec2 uv) {
    const Cell cell = cellNoise(uv * Vec2(1, 0.7f) + 0.02f * smoothNoise(uv, {30, 30}), 22, 3);
    Color color = blend(rgb(0x9a5a24), rgb(0x6a5428), glm::fract(cell.id * 9));
    color.a = cell.id > glm::distance(uv, Vec2(0.5f)) * 2.1f ? coverage(cell.toCenter - 0.34f, 0.1f) : 0;
    return color;
}

Color paintMark(Mark mark, Vec2 uv) {
    switch (mark) {
        case Mark::cobweb: return rgb(0xe4e6e2, cobweb(uv));
        case Mark::damp: return rgb(0x1e1c10, 0.75f * damp(uv));
        case Mark::puddle:
            return rgb(0x161a18, 0.42f * blot(uv, 1, 0.3f) * glm::smoothstep(0.3f, 0.6f, fractalNoise(uv, {7, 7}, 5)));
        case Mark::blood: return rgb(0x34100c, 0.85f * spatter(uv) * (0.45f + 0.6f * fractalNoise(uv, {9, 9})));
        case Mark::scratches: return rgb(0x1c140e, 0.85f * strokes(uv, false));
        case Mark::hands: return rgb(0x3c100c, 0.85f * hands(uv));
        case Mark::tally: return rgb(0xe0dac8, 0.85f * strokes(uv, true));
        case Mark::leaves: return leaves(uv);
    }
    return {};
}

}  // namespace

Texture mark(Mark mark) {
    return makeSurface(named("mark", double(mark)), [mark](Vec2 uv) {
        // Pictures tile, so anything at one edge would show as a line along the opposite one.
        Color color = paintMark(mark, uv);
        color.a *= coverage(toBox(uv, Vec2(0.5f), Vec2(0.485f)), 0.01f);
        return color;
    });
}

}  // namespace art::fixtures
