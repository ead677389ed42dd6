/*
 * Turns shader functions into pictures and supplies the noise and distance functions that shaders
 * are made of. The noises all draw their random values from hashNoise() at wrapped grid positions,
 * which is what makes them repeat without a seam. Shape functions return a signed or plain
 * distance, and coverage() turns that into a soft-edged mask.
 */
#include "art/kit/canvas.h"

namespace art {

namespace {

// The remainder of a negative number is negative in C++, hence the second step: -1 with a period
// of 4 gives -1, then 3. The period must be above 0.
int wrap(int value, int period) { return (value % period + period) % period; }

}  // namespace

Texture makeTexture(std::string_view name, int width, int height, Shader shader) {
    return Texture::declare(name, [width, height, shader = std::move(shader)] {
        PictureData picture{width, height, {}};
        picture.pixels.reserve(std::size_t(width) * std::size_t(height));
        // Pixels are sampled at their centres, and rows are stored from the smallest v upwards.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.pixels.push_back(toPixel(shader((Vec2(x, y) + 0.5f) / Vec2(width, height))));
        return picture;
    });
}

float hashNoise(int x, int y, int seed) {
    // The arithmetic is unsigned so that overflow wraps in a defined way. The added 1 keeps (0, 0)
    // with seed 0 from staying 0 through all the mixing.
    std::uint32_t h =
        std::uint32_t(x) * 0x9e3779b1 + std::uint32_t(y) * 0x85ebca77 + std::uint32_t(seed) * 0xc2b2ae3d + 1;
    h = (h ^ (h >> 16)) * 0x7feb352d;
    h = (h ^ (h >> 15)) * 0x846ca68b;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return float((h ^ (h >> 16)) >> 8) / float(1 << 24);
}

float smoothNoise(Vec2 uv, Vec2 cells, int seed) {
    const Vec2 p = uv * cells, t = glm::smoothstep(0.0f, 1.0f, glm::fract(p));
    const glm::ivec2 cell(glm::floor(p)), period(glm::max(glm::round(cells), 1.0f));
    // With 4 cells, u = 0.9 falls in cell 3, and its right-hand corner 4 wraps to 0, the corner
    // that the left edge uses.
    const auto corner = [&](int x, int y) {
        return hashNoise(wrap(cell.x + x, period.x), wrap(cell.y + y, period.y), seed);
    };
    return blend(blend(corner(0, 0), corner(1, 0), t.x), blend(corner(0, 1), corner(1, 1), t.x), t.y);
}

// Doubling the cells keeps whole counts whole, so each layer still tiles. Dividing by the total
// weight, 1.875 for 4 octaves, keeps the range; octaves must be at least 1.
float fractalNoise(Vec2 uv, Vec2 cells, int octaves, int seed) {
    float sum = 0, total = 0, weight = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * smoothNoise(uv, cells * float(1 << i), seed + i * 101);
        total += weight;
        weight /= 2;
    }
    return sum / total;
}

Cell cellNoise(Vec2 uv, int cells, int seed) {
    const Vec2 p = uv * float(cells);
    const glm::ivec2 home(glm::floor(p));
    Cell nearest{9, 0, 0};
    float second = 9;
    for (int y = home.y - 1; y <= home.y + 1; ++y) {
        for (int x = home.x - 1; x <= home.x + 1; ++x) {
            const auto draw = [&](int which) { return hashNoise(wrap(x, cells), wrap(y, cells), seed * 3 + which); };
            const float distance = glm::distance(p, Vec2(x, y) + 0.1f + 0.8f * Vec2(draw(0), draw(1)));
            // This must come before nearest changes, as the old nearest may become the second.
            // Distances 0.7, 0.4 and 0.5 leave 0.4 as nearest and 0.5 as second, so toEdge is
            // 0.05.
            second = std::min(second, std::max(distance, nearest.toCenter));
            if (distance < nearest.toCenter) nearest = {distance, 0, draw(2)};
        }
    }
    nearest.toEdge = (second - nearest.toCenter) / 2;
    return nearest;
}

float toCircle(Vec2 p, Vec2 center, float radius) { return glm::distance(p, center) - radius; }

float toEllipse(Vec2 p, Vec2 center, Vec2 radii) {
    const float reach = glm::length((p - center) / radii), slope = glm::length((p - center) / (radii * radii));
    // This is exact on the outline but an estimate elsewhere. At the centre the slope is 0, so the
    // smaller radius stands in.
    return slope > 0 ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
}

float toBox(Vec2 p, Vec2 center, Vec2 halfSize, float rounding) {
    const Vec2 d = glm::abs(p - center) - halfSize + rounding;
    return glm::length(glm::max(d, 0.0f)) + std::min(std::max(d.x, d.y), 0.0f) - rounding;
}

float toSegment(Vec2 p, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return glm::distance(p,
                         from + along * clamp01(glm::dot(p - from, along) / std::max(glm::dot(along, along), 1e-12f)));
}

float toPolygon(Vec2 p, const std::vector<Vec2>& corners) {
    float distance = 1e9f;
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        distance = std::min(distance, toSegment(p, a, b));
        // An edge counts if it spans p's height and crosses to the right of p; an odd number of
        // crossings means inside. Level edges fail the first test, so the division is never by 0.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside ? -distance : distance;
}

float coverage(float distance, float softness) { return clamp01(0.5f - distance / softness); }

}  // namespace art
