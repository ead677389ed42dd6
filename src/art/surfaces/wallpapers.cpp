/*
 * Prints a repeating figure on a coloured ground. Each pattern function returns a distance to its
 * figure, negative inside, and `toFigure` picks the one to use. Shapes are joined with `min` and
 * cut away with `max`, in units of one motif's width, and the result is divided by the number of
 * columns to bring it back to the scale of the picture. `wallpaper` turns that distance into ink,
 * then adds fading, seams and stains.
 */
#include "art/surfaces/shading.h"
#include "art/surfaces/surfaces.h"

namespace art::surfaces {

namespace {

using paints::Pattern;

/// The point's offset from the nearest motif of a half-drop repeat, in motif widths.
Vec2 halfDrop(Vec2 uv, float columns, float rows) {
    // Drops every odd column by half a motif. The number of columns must be even, or the first and
    // last would not match where the picture repeats.
    const float drop = int(uv.x * columns) % 2 ? 0.5f : 0;
    // Scaling the height by `columns / rows` makes both axes use one unit: with 4 and 2, y runs
    // from -1 to 1.
    return {fraction(uv.x * columns) - 0.5f, (fraction(uv.y * rows + drop) - 0.5f) * columns / rows};
}

/// A pointed leaf between two points.
float toLeaf(Vec2 p, Vec2 from, Vec2 to, float width) {
    const float along = clamp01(glm::dot(p - from, to - from) / glm::dot(to - from, to - from));
    // The sine swells the leaf to its full width halfway and lets it shrink to a point at both
    // ends.
    return toSegment(p, from, to) - width * std::sin(along * pi);
}

float toStripes(Vec2 uv) {
    const float across = std::abs(fraction(uv.x * 5) - 0.5f);
    // A broad stripe with a thin line on either side, since `across` is measured from the stripe's
    // middle in both directions.
    return std::min(across - 0.15f, std::abs(across - 0.25f) - 0.018f) / 5;
}

/// An urn among scrolls.
float toDamask(Vec2 uv) {
    Vec2 p = halfDrop(uv, 4, 2);
    // Mirrors the motif, so only its right half is described below.
    p.x = std::abs(p.x);
    const auto scroll = [&](Vec2 center, float radius, Vec2 gap) {
        const float curl =
            std::max(std::abs(toCircle(p, center, radius)) - 0.02f, -toCircle(p, center + gap * radius, radius * 0.7f));
        return std::min(curl, toCircle(p, center, radius * 0.35f));
    };
    const float urn = std::min({toEllipse(p, {0, -0.02f}, {0.16f, 0.2f}), toBox(p, {0, 0.24f}, {0.12f, 0.025f}),
                                toBox(p, {0, -0.02f}, {0.045f, 0.28f}), toBox(p, {0, -0.31f}, {0.11f, 0.025f})});
    return std::min({urn, scroll({0.27f, 0.1f}, 0.1f, {0.5f, -0.9f}), scroll({0.16f, 0.46f}, 0.13f, {0.7f, -0.7f}),
                     scroll({0.17f, -0.51f}, 0.14f, {0.7f, 0.7f}), toLeaf(p, {0, 0.56f}, {0, 0.92f}, 0.06f),
                     toLeaf(p, {0, -0.62f}, {0, -0.9f}, 0.045f)}) /
           4;
}

float toSprigs(Vec2 uv) {
    const Vec2 p = halfDrop(uv, 6, 4), bloom = p - Vec2(0.04f, 0.22f);
    // The cosine moves the edge between 0.1 and 0.2 five times around, which makes five petals.
    const float petals = glm::length(bloom) - 0.15f - 0.05f * std::cos(5 * std::atan2(bloom.x, bloom.y));
    // The `max` cuts a round eye out of the bloom.
    return std::min({std::max(petals, 0.045f - glm::length(bloom)),
                     toSegment(p, {0.02f, 0.05f}, {-0.05f, -0.42f}) - 0.014f,
                     toLeaf(p, {-0.02f, -0.25f}, {0.26f, -0.06f}, 0.05f),
                     toLeaf(p, {-0.03f, -0.3f}, {-0.3f, -0.1f}, 0.05f)}) /
           6;
}

float toTrellis(Vec2 uv) {
    const Vec2 p = glm::abs(glm::fract(uv * Vec2(5, 3)) - 0.5f);
    const float diamond = p.x + p.y;
    // The lattice line, a small diamond in the middle of each opening, and another at the cell
    // corners, pieced together from four cells.
    return std::min({std::abs(diamond - 0.5f) - 0.03f, diamond - 0.11f, 0.93f - diamond}) / 6;
}

float toStars(Vec2 uv) {
    const Vec2 p = halfDrop(uv, 6, 4);
    // Runs from 1 at each of five points to 0 between them; squared below, it takes the star's
    // edge from 0.24 in to 0.09.
    const float spoke = std::abs(fraction(std::atan2(p.x, p.y) * 5 / (2 * pi)) - 0.5f) * 2;
    // With 6 columns and 4 rows, 0.75 is the very edge of a motif's cell, so each dot is made of
    // two halves that meet there.
    return std::min(glm::length(p) - 0.09f - 0.15f * spoke * spoke, toCircle(glm::abs(p), {0, 0.75f}, 0.035f)) / 6;
}

float toFerns(Vec2 uv) {
    // The stem sways twice over the height, a whole number, so it joins up with itself. A
    // leaflet's row is a twelfth of the height, or a third of a column's width, hence the division
    // by 3.
    const Vec2 p{std::abs(fraction(uv.x * 4) - 0.5f + 0.09f * std::sin(uv.y * 4 * pi)), fraction(uv.y * 12) / 3};
    return std::min(p.x - 0.012f, toLeaf(p, {0.02f, 0.03f}, {0.3f, 0.3f}, 0.055f)) / 4;
}

float toFigure(Pattern pattern, Vec2 uv) {
    switch (pattern) {
        case Pattern::stripes: return toStripes(uv);
        case Pattern::damask: return toDamask(uv);
        case Pattern::sprigs: return toSprigs(uv);
        case Pattern::trellis: return toTrellis(uv);
        case Pattern::stars: return toStars(uv);
        case Pattern::ferns: return toFerns(uv);
    }
    // Well outside any figure, so an unlisted value prints the bare ground.
    return 1;
}

}  // namespace

Texture wallpaper(Pattern pattern, Color ground, Color figure) {
    return makeSurface(named("wallpaper", double(pattern), ground, figure), [=](Vec2 uv) {
        // Thins the ink where the noise is low; the factor and clamp leave the rest at full
        // strength.
        const float faded = clamp01(1.5f * fractalNoise(uv, {4, 4}, 4, 40));
        const Color print = blend(ground, figure, coverage(toFigure(pattern, uv), 0.006f) * faded);
        // Darkens both side edges, so that each repeat of the picture reads as one strip of paper.
        const float seam = blend(0.8f, 1, ramp(0, 0.005f, std::min(uv.x, 1 - uv.x)));
        // Seven noise cells across and one down draw the stains out lengthwise.
        return shade(print, seam * (0.7f + 0.46f * fractalNoise(uv, {7, 1}, 6, 41)));
    });
}

}  // namespace art::surfaces
