/*
 * Computes rug pictures pixel by pixel and lays them on a flat panel. Each pattern function turns
 * a uv into a colour, and rug picks one by its Weave, wears it down with noise and hands the
 * result to makeSurface. Three of the patterns fold uv into one quarter, so the design mirrors
 * about both middles, and finish in bordered, which measures inwards from the edge.
 */
#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

namespace {

constexpr Color cream = rgb(0x9c9078), madder = rgb(0x6c3836), indigo = rgb(0x38424e), moss = rgb(0x4c5644),
                dark = rgb(0x2a2628);

// Paints color where distance is negative, with a soft edge. Scaling the distance by 3 before the
// call makes that edge a third as wide.
Color over(Color under, Color color, float distance) { return blend(under, color, coverage(distance, 0.1f)); }

/// 0 in the middle of each of a lattice's diamonds, and 1 between them.
float diamonds(Vec2 p, float pitch) {
    const Vec2 cell = glm::abs(glm::fract(p / pitch) - 0.5f);
    return cell.x + cell.y;
}

// Expects p already folded to positive values, so the nearer edge is the smaller of two
// differences. Going inwards: dark, a pale line around 0.12, the diamond band, a second pale line
// from 0.45 to 0.5, then the field.
Color bordered(Color field, Vec2 p, Vec2 half, Color border) {
    const float toEdge = std::min(half.x - p.x, half.y - p.y);
    if (toEdge > 0.5f) return field;
    if (toEdge > 0.45f || std::abs(toEdge - 0.12f) < 0.025f) return blend(border, cream, 0.6f);
    return toEdge < 0.1f ? dark : over(border, blend(border, cream, 0.5f), std::abs(diamonds(p, 0.3f) - 0.22f) - 0.05f);
}

Color medallion(Vec2 uv) {
    const Vec2 half{2.5f, 3}, p = glm::abs(uv * 2.0f - 1.0f) * half;
    Color color = over(madder, shade(madder, 0.7f), std::abs(diamonds(p, 0.5f) - 0.5f) - 0.08f);
    color = over(color, blend(madder, cream, 0.45f), diamonds(p, 0.5f) - 0.12f);
    const float reach = glm::length(p / half) * (2.6f + 0.16f * std::cos(12 * std::atan2(p.x, p.y)));
    // Seven colours for a reach below 1, so reach 0.5 gives index 3; the test for reach < 1 keeps
    // the index within the array.
    const Color rings[]{dark, cream, madder, indigo, indigo, blend(madder, cream, 0.6f), dark};
    return bordered(reach < 1 ? rings[int(reach * 7)] : color, p, half, indigo);
}

Color runner(Vec2 uv) {
    const Vec2 half{1.5f, 4.5f}, p = glm::abs(uv * 2.0f - 1.0f) * half;
    // Adding half the pitch puts the middle of a lozenge, not a corner between four, at the centre
    // of the rug.
    const float lozenge = diamonds(p + 0.8f, 1.6f);
    Color color = over(madder, indigo, lozenge - 0.42f);
    color = over(color, blend(madder, cream, 0.6f),
                 std::min(std::abs(lozenge - 0.42f), std::abs(lozenge - 0.12f)) * 4 - 0.08f);
    return bordered(color, p, half, shade(madder, 0.7f));
}

Color roses(Vec2 uv) {
    const Vec2 half(2.7f), p = glm::abs(uv * 2.0f - 1.0f) * half, cell = glm::fract(p / 0.88f) - 0.5f;
    const float angle = std::atan2(cell.x, cell.y), reach = glm::length(cell);
    // Leaves reach 0.34 on the diagonals but only 0.14 along the axes, so they show from behind
    // the flower, whose radius is about 0.2.
    Color color = over(moss, shade(moss, 1.35f), (reach - 0.34f + 0.2f * std::abs(std::cos(2 * angle))) * 3);
    color = over(color, shade(rgb(0x8c5c58), 0.85f + 0.2f * std::sin(reach * 60 + angle)),
                 (reach - 0.2f - 0.02f * std::cos(5 * angle)) * 3);
    return bordered(color, p, half, blend(madder, dark, 0.4f));
}

Color rag(Vec2 uv) {
    const Color rags[]{cream, indigo, madder, blend(cream, indigo, 0.5f), moss, blend(cream, dark, 0.4f)};
    const float row = uv.y * 46 + 0.7f * smoothNoise(uv, {5, 20});
    return shade(blend(rags[int(vary(int(row), 1, 0, 5.99f))], rgb(0x6c665c), 0.35f),
                 0.85f + 0.3f * smoothNoise(uv, {70, 46}));
}

}  // namespace

Mesh rug(Weave weave, Vec2 size, Color tint) {
    // Indexed by the value of Weave, so the order here has to match the enum's.
    constexpr Color (*patterns[])(Vec2){medallion, runner, roses, rag};
    // The picture's name holds just the weave because neither size nor tint affects the pixels;
    // those two go into the mesh's name.
    const Texture picture = makeSurface(named("rug", double(weave)), [pattern = patterns[int(weave)]](Vec2 uv) {
        const float threadbare = glm::smoothstep(0.5f, 0.75f, fractalNoise(uv, {5, 5}, 6, 1));
        return shade(blend(pattern(uv), rgb(0x625a4e), threadbare * 0.7f),
                     0.8f + 0.4f * fractalNoise(uv, {3, 3}, 6, 2));
    });
    return makeMesh(named("rug", double(weave), size, tint), [&](MeshBuilder& m) {
        m.paint({picture, tint}).group(at({0, 0.02f, 0}, {90, 0, 0}), [&] { m.panel(Vec3(0), size); });
    });
}

}  // namespace art::fixtures
