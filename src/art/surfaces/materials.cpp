/*
 * Paints wood, paint, metal and cloth, each as a function that turns a point of the picture into a
 * brightness or colour. Large, soft noise gives the uneven tone and fine noise the fibres, while
 * distances to seams, nails or rivets are turned into darker lines and dots. The wooden surfaces
 * grain, planks and panelling share `figure`. Repeat counts are whole numbers, so that patterns
 * close up where the picture tiles.
 */
#include "art/surfaces/shading.h"
#include "art/surfaces/surfaces.h"

namespace art::surfaces {

namespace {

/// Brightness of wood whose grain runs along v.
float figure(Vec2 uv, int seed) {
    const float wander = smoothNoise(uv, {4, 2}, seed);
    // A triangle wave from 0 to 1, with 14 rings across the picture, bent sideways by the slow
    // noise.
    const float rings = std::abs(fraction(uv.x * 14 + wander * 2.2f) - 0.5f) * 2;
    // Many noise cells across and few along v draw the fibres out into streaks. This uses `seed +
    // 1` as well.
    return 0.7f + 0.1f * rings + 0.13f * fractalNoise(uv, {48, 3}, 2, seed + 1) + 0.1f * wander;
}

}  // namespace

Texture grain() {
    return makeSurface("grain", [](Vec2 uv) {
        return grey(figure(uv, 1) * (0.9f + 0.2f * fractalNoise(uv, {80, 5}, 2, 14)));
    });
}

Texture planks() {
    return makeSurface("planks", [](Vec2 uv) {
        // Swapping the coordinates stands the courses up, so seven boards lie side by side with
        // their length along v, as the grain runs. Seven shifts of 3/7 make three whole boards, so
        // the ends meet where the picture repeats.
        const Block board = blockAt({uv.y, uv.x}, 1, 7, 3 / 7.0f);
        // Steps of 3 between seeds keep neighbouring boards from sharing noise, since `figure`
        // uses two seeds.
        const float wood = figure(uv, board.row * 3) * (0.82f + 0.22f * board.id);
        // Mirroring both ways gives each board four nails, two at either end. Only the second part
        // is divided by 7, as a board spans the full height but a seventh of the width.
        const Vec2 fromNail{std::min(board.within.x, 1 - board.within.x) - 0.022f,
                            (std::abs(board.within.y - 0.5f) - 0.24f) / 7};
        const float nail = 1 - 0.5f * coverage(glm::length(fromNail) - 0.004f);
        return grey(wood * nail * blend(0.3f, 1, ramp(0.001f, 0.007f, board.toJoint)));
    });
}

Texture parquet() {
    return makeSurface("parquet", [](Vec2 uv) {
        const int band = int(uv.x * 4);
        const float across = fraction(uv.x * 4);
        // Slants the boards one way in odd bands and the other way in even ones. Both give the
        // same value where bands meet, so the boards join in a zigzag, also from the last band to
        // the first.
        const float slant = uv.y * 12 + (band % 2 ? across : 1 - across) * 3;
        const float toJoint =
            std::min(std::min(fraction(slant), 1 - fraction(slant)) / 17, std::min(across, 1 - across) / 4);
        // The slant reaches 15, and the remainder gives a board that leaves at one edge the same
        // id where it returns at the other.
        const float id = hashNoise(band, int(slant) % 12, 3);
        const float wood = 0.68f + 0.2f * id + 0.14f * smoothNoise({uv.x, slant / 12}, {8, 72}, band);
        return grey(wood * blend(0.45f, 1, ramp(0, 0.005f, toJoint)));
    });
}

Texture panelling() {
    return makeSurface("panelling", [](Vec2 uv) {
        const Vec2 center{0.5f, 0.58f}, half{0.37f, 0.26f}, fromCenter = uv - center;
        // Positive inside the panel, growing towards its middle.
        const float inset = -toBox(uv, center, half);
        // The bevel is painted as if lit from above.
        const bool level = std::abs(fromCenter.y) - half.y > std::abs(fromCenter.x) - half.x;
        const float bevel = !level ? 0.8f : fromCenter.y > 0 ? 0.58f : 1.12f;
        // From outside inwards: the frame, a dark groove, the bevel, then the flat field.
        const float relief = inset < 0 ? 1 : inset < 0.012f ? 0.45f : inset < 0.06f ? bevel : 0.94f;
        return grey(blend(0.9f, figure(uv, 4), 0.7f) * relief);
    });
}

Texture wornPaint() {
    return makeSurface("worn paint", [](Vec2 uv) {
        const float coat = 0.84f + 0.11f * fractalNoise(uv, {3, 3}, 3, 2) + 0.05f * smoothNoise(uv, {60, 4}, 3);
        // Only the highest peaks of the noise break through, which leaves small, separate chips
        // with narrow edges.
        const float chip = ramp(0.72f, 0.76f, fractalNoise(uv, {14, 7}, 4, 4));
        return blend(grey(coat), rgb(0x8c7c6a), chip * 0.7f);
    });
}

Texture mottle() {
    return makeSurface("mottle", [](Vec2 uv) { return grey(0.74f + 0.3f * fractalNoise(uv, {5, 5}, 5, 5)); });
}

Texture rust() {
    return makeSurface("rust", [](Vec2 uv) {
        const Color metal = blend(rgb(0x666466), rgb(0x9c6c50), ramp(0.35f, 0.6f, fractalNoise(uv, {5, 4}, 5, 6)));
        return shade(metal, 0.8f + 0.3f * smoothNoise(uv, {64, 64}, 7));
    });
}

Texture plates() {
    return makeSurface("plates", [](Vec2 uv) {
        // The whole picture is one plate. `alongSeam` is the offset from the nearest of eight
        // evenly spaced rivets on a side.
        const Vec2 toSeam = glm::min(uv, 1.0f - uv), alongSeam = (glm::fract(uv * 8.0f) - 0.5f) / 8.0f;
        const float toRivet = std::min(glm::length(Vec2(toSeam.x - 0.04f, alongSeam.y)),
                                       glm::length(Vec2(alongSeam.x, toSeam.y - 0.04f)));
        const float seam = std::min(toSeam.x, toSeam.y);
        const Color metal =
            blend(grey(0.9f), rgb(0xa87c5c), ramp(0.5f, 0.75f, fractalNoise(uv, {8, 3}, 5, 12) + 0.15f - seam * 0.6f));
        return shade(metal, blend(0.4f, 1, ramp(0, 0.012f, seam)) * (1 - 0.45f * coverage(toRivet - 0.012f)));
    });
}

Texture weave() {
    return makeSurface("weave", [](Vec2 uv) {
        // The same noise stretched along one axis and then the other, for threads that cross.
        const float threads = smoothNoise(uv, {96, 12}, 8) + smoothNoise(uv, {12, 96}, 9);
        return grey(0.72f + 0.09f * threads + 0.13f * fractalNoise(uv, {3, 3}, 3, 10));
    });
}

Texture quilting() {
    return makeSurface("quilting", [](Vec2 uv) {
        // Each sine is zero along one set of diagonals, which become the seams. Where both are
        // near zero the seams cross, and there the button goes.
        const Vec2 toSeams = glm::abs(glm::sin(Vec2(uv.x + uv.y, uv.x - uv.y) * (2 * pi)));
        const float puff = std::pow(toSeams.x * toSeams.y, 0.35f), button = 1 - ramp(0.16f, 0.2f, glm::length(toSeams));
        return grey(blend(blend(0.45f, 0.9f, puff) + 0.1f * fractalNoise(uv, {12, 12}, 4, 13), 0.25f, button));
    });
}

Texture ticking() {
    return makeSurface("ticking", [](Vec2 uv) {
        const float stripe = 1 - ramp(0.12f, 0.17f, std::abs(fraction(uv.x * 8) - 0.5f));
        return shade(blend(grey(1), rgb(0x78849a), stripe), 0.75f + 0.27f * fractalNoise(uv, {3, 3}, 4, 11));
    });
}

}  // namespace art::surfaces
