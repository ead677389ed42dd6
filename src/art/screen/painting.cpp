/*
 * Composites shapes into a grid of float colors, each new one over what is already there, so the
 * order of calls is the order of depth. The shape methods supply a bounding box and a signed
 * distance to fill, which turns distance into soft coverage and passes the result on to wash. Only
 * wash changes the pixels.
 */
#include "art/screen/painting.h"

#include "art/kit/canvas.h"
#include "engine/core/grid.h"

namespace art {

// The members are initialized in the order the class declares them, and that order matters: size_
// needs pixel_, and colors_ needs size_.
Painting::Painting(const Rect& view, int pixelsPerUnit)
    : origin_(view.x, view.y),
      pixel_(1 / float(pixelsPerUnit)),
      size_(glm::round(Vec2(view.width, view.height) / pixel_)),
      colors_(std::size_t(size_.x * size_.y), Color{0, 0, 0, 0}) {}

void Painting::wash(Vec2 low, Vec2 high, const Brush& brush) {
    // The margin leaves room for the soft edge, which reaches 0.65 pixel beyond a shape. A span
    // from pixel 10.4 to 20.4 visits pixels 9 to 21, clipped to the picture.
    const glm::ivec2 first = glm::max(glm::ivec2((low - origin_) / pixel_) - 1, 0);
    const glm::ivec2 end = glm::min(glm::ivec2((high - origin_) / pixel_) + 2, size_);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Color paint = brush(origin_ + (Vec2(x, y) + 0.5f) * pixel_);
            // Also keeps the division below from meeting an alpha of zero, when clear paint falls
            // on a clear pixel.
            if (paint.a <= 0) continue;
            Color& color = colors_[gridIndex(x, y, size_.x)];
            // The colors are not premultiplied, so the paint's weight is its share of the new
            // alpha. Half over half gives 0.75, and the paint counts for 0.5 / 0.75, two thirds.
            const float alpha = blend(color.a, 1, paint.a);
            color = blend(color, paint, clamp01(paint.a) / alpha);
            color.a = alpha;
        }
    }
}

void Painting::fill(Vec2 low, Vec2 high, const Shape& shape, const Brush& brush) {
    wash(low, high, [&](Vec2 p) {
        // Coverage is a half on the outline and goes from 1 to 0 over 1.3 pixels across it.
        const float covered = clamp01(0.5f - shape(p) / (1.3f * pixel_));
        Color color = covered > 0 ? brush(p) : Color{};
        color.a *= covered;
        return color;
    });
}

void Painting::polygon(const std::vector<Vec2>& corners, const Brush& brush) {
    // Reads the first corner at once, so the list must not be empty.
    Vec2 low = corners.front(), high = low;
    for (Vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    fill(
        low, high, [&](Vec2 p) { return toPolygon(p, corners); }, brush);
}

void Painting::box(Vec2 low, Vec2 high, const Brush& brush) {
    fill(
        low, high, [&](Vec2 p) { return toBox(p, (low + high) / 2.0f, (high - low) / 2.0f); }, brush);
}

void Painting::ellipse(Vec2 center, Vec2 radii, const Brush& brush) {
    fill(
        center - radii, center + radii, [&](Vec2 p) { return toEllipse(p, center, radii); }, brush);
}

void Painting::stroke(Vec2 from, Vec2 to, float radius, const Brush& brush) {
    fill(
        glm::min(from, to) - radius, glm::max(from, to) + radius,
        [&](Vec2 p) { return toSegment(p, from, to) - radius; }, brush);
}

void Painting::glow(Vec2 center, float radius, Color color) {
    wash(center - radius, center + radius, [&](Vec2 p) {
        // The cube makes the light drop fast: halfway out only an eighth of the alpha is left.
        const float near = clamp01(1 - distance(p, center) / radius);
        return Color{color.r, color.g, color.b, color.a * near * near * near};
    });
}

PictureData Painting::finish() const {
    PictureData picture{size_.x, size_.y, {}};
    for (Color color : colors_) picture.pixels.push_back(toPixel(color));
    return picture;
}

}  // namespace art
