/*
 * Paints walls, floors and gravel as functions from a point of the picture to a colour. Stonework
 * goes through `laidStones`, which asks a callable for the stone under a point and its distance to
 * the joint, so that regular courses and irregular rubble share one way of lighting and mortaring.
 * Tiles, chequer and gravel shade their cells directly. Distances to joints are parts of the whole
 * picture, except in gravel and the cracks, where they stay in the cell noise's own units.
 */
#include "art/surfaces/shading.h"
#include "art/surfaces/surfaces.h"

namespace art::surfaces {

namespace {

/// Pushes a point about, so that ruled joints look laid by hand.
Vec2 wobble(Vec2 uv, float amount) {
    const Vec2 push{fractalNoise(uv, {12, 12}, 3, 20), fractalNoise(uv, {12, 12}, 3, 21)};
    // Wrapping the moved point keeps it inside the picture, so the joints still meet across its
    // edges.
    return glm::fract(uv + (push - 0.5f) * amount);
}

struct Stone {
    float id, toJoint;
};

/// Stones of their own shade and warmth, chipped and gritty, whose edges round off into the joints as if lit from
/// above.
template <class StoneAt>
Color laidStones(Vec2 uv, StoneAt stoneAt, float joint, float mortar) {
    const Stone stone = stoneAt(uv);
    const auto height = [&](Vec2 point) {
        // Offsetting the noise by the stone's id gives neighbouring stones different chips.
        const float chips = std::abs(fractalNoise(point + stoneAt(point).id, {12, 12}, 3, 26) - 0.5f);
        return ramp(joint * 0.5f, joint * 3.5f, stoneAt(point).toJoint) * (1 + 1.1f * chips);
    };
    // Compares the height with that about one pixel away. The clamp below lets an edge darken
    // further than it brightens.
    const float slope = height(uv) - height(glm::fract(uv + Vec2(-0.4f, 1) / float(surfaceSize)));
    const float grit = 0.93f + 0.14f * smoothNoise(uv, {128, 128}, 30);
    const float face = (0.66f + 0.22f * stone.id) * (0.8f + 0.38f * fractalNoise(uv, {8, 8}, 5, 22));
    // Multiplying the id by 7 and keeping the fraction unties warmth from shade, though both come
    // from one number: 0.3 gives 0.1.
    const float warmth = 0.08f * (fraction(stone.id * 7) - 0.5f);
    const Color lit = shade({1 + warmth, 1, 1 - warmth}, face * (1 + std::clamp(slope * 0.85f, -0.32f, 0.24f)));
    // The grit comes last, so it covers mortar and stone alike.
    return shade(blend(grey(mortar), lit, coverage(joint - stone.toJoint)), grit);
}

Texture coursed(std::string_view name, int columns, int rows, float joint, float mortar) {
    const auto stoneAt = [=](Vec2 uv) {
        // The half-block bond needs an even number of rows: only then do the shifts add up to
        // whole blocks where the picture repeats.
        const Block block = blockAt(wobble(uv, 0.014f), columns, rows, 0.5f);
        return Stone{block.id, block.toJoint};
    };
    return makeSurface(name, [=](Vec2 uv) { return laidStones(uv, stoneAt, joint, mortar); });
}

float hairlineCracks(Vec2 uv, int seed) {
    const float crack = 1 - ramp(0, 0.014f, cellNoise(wobble(uv, 0.06f), 3, seed).toEdge);
    // The second noise confines the cracks to patches; at its darkest a crack keeps 0.65 of the
    // brightness.
    return 1 - 0.35f * crack * ramp(0.5f, 0.65f, smoothNoise(uv, {3, 3}, seed + 1));
}

}  // namespace

Texture plaster() {
    return makeSurface("plaster", [](Vec2 uv) {
        const float coat = 0.72f + 0.26f * fractalNoise(uv, {4, 3}, 5, 23) + 0.04f * smoothNoise(uv, {90, 90}, 24);
        return grey(coat * hairlineCracks(uv, 25));
    });
}

Texture rubble() {
    const auto stoneAt = [](Vec2 uv) {
        const Cell cell = cellNoise(wobble(uv, 0.02f), 6, 27);
        // Six cells span the picture, so dividing by 6 turns the distance into a part of the
        // whole, as `laidStones` expects for its joints.
        return Stone{cell.id, cell.toEdge / 6};
    };
    return makeSurface("rubble", [=](Vec2 uv) { return laidStones(uv, stoneAt, 0.005f, 0.38f); });
}

Texture ashlar() { return coursed("ashlar", 3, 6, 0.005f, 0.4f); }
Texture brick() { return coursed("brick", 5, 14, 0.004f, 0.46f); }
Texture flagstones() { return coursed("flagstones", 3, 4, 0.005f, 0.36f); }

Texture tiles() {
    return makeSurface("tiles", [](Vec2 uv) {
        const Block tile = blockAt(uv, 4, 8, 0.5f);
        const float glaze = 0.8f + 0.08f * tile.id + 0.14f * fractalNoise(uv, {4, 4}, 4, 28);
        return grey(glaze * hairlineCracks(uv, 29) * blend(0.5f, 1, ramp(0.002f, 0.008f, tile.toJoint)));
    });
}

Texture chequer() {
    return makeSurface("chequer", [](Vec2 uv) {
        const Block tile = blockAt(uv, 4, 4, 0);
        // Four columns and four rows, both even, keep the colours alternating across the picture's
        // edges too.
        const float glaze = ((tile.column + tile.row) % 2 ? 0.9f : 0.4f) * (0.92f + 0.08f * tile.id);
        const float wear = (0.8f + 0.32f * fractalNoise(uv, {6, 6}, 5, 31)) * hairlineCracks(uv, 32);
        // Blending towards a fixed 0.3, rather than darkening, gives the joints one tone between
        // light and dark tiles.
        return grey(blend(0.3f, glaze * wear, ramp(0.001f, 0.005f, tile.toJoint)));
    });
}

Texture gravel() {
    return makeSurface("gravel", [](Vec2 uv) {
        const Cell pebble = cellNoise(uv, 36, 34);
        // This distance is left in cell widths, so the rounding takes up to a quarter of one.
        const float stone = (0.66f + 0.34f * pebble.id) * blend(0.62f, 1, ramp(0, 0.25f, pebble.toEdge));
        return grey(stone * (0.8f + 0.3f * fractalNoise(uv, {4, 4}, 3, 35)));
    });
}

}  // namespace art::surfaces
