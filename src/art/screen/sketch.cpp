/*
 * Reduces every figure to straight strokes, each of which keeps the pen radius in force when it
 * was added. Curves and arcs are first cut into short chords and handed to line, while a dot is a
 * stroke of no length. The distance to the whole drawing is then the least distance to one stroke.
 */
#include "art/screen/sketch.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "art/kit/canvas.h"

namespace art {

Sketch& Sketch::pen(float radius) {
    radius_ = radius;
    return *this;
}

Sketch& Sketch::line(const Points& points) {
    // Fewer than two points add nothing.
    for (std::size_t i = 1; i < points.size(); ++i) strokes_.push_back({points[i - 1], points[i], radius_});
    return *this;
}

Sketch& Sketch::outline(Points corners) {
    // The list is taken by value because it grows here; it needs at least one corner.
    corners.push_back(corners.front());
    return line(corners);
}

Sketch& Sketch::curve(const Points& points) {
    constexpr int steps = 6;
    // Clamping repeats the first and last points, which gives the spline the outer neighbours it
    // needs at both ends.
    const auto point = [&](int i) { return points[std::size_t(glm::clamp(i, 0, int(points.size()) - 1))]; };
    Points fine;
    // Three points give 12 steps and 13 fine points. The last step starts a new span at 0, which
    // is the final point itself.
    for (int step = 0; step <= steps * (int(points.size()) - 1); ++step) {
        const int i = step / steps;
        fine.push_back(
            glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), float(step % steps) / steps));
    }
    return line(fine);
}

Sketch& Sketch::arc(Vec2 center, float radius, float fromDegrees, float toDegrees) {
    constexpr int steps = 48;
    Points points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(blend(fromDegrees, toDegrees, float(step) / steps));
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return line(points);
}

Sketch& Sketch::dot(Vec2 center, float radius) {
    strokes_.push_back({center, center, radius});
    return *this;
}

Sketch& Sketch::box(Vec2 corner, Vec2 opposite) {
    return outline({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}});
}

Sketch& Sketch::arrow(Vec2 from, Vec2 to, float head) {
    // Both vectors have the length of the head and stand at right angles, so the barbs spread at
    // 45 degrees. The two ends must differ, or there is no direction to normalize.
    const Vec2 back = glm::normalize(from - to) * head, side(back.y, -back.x);
    return line({from, to}).line({to + back + side, to, to + back - side});
}

float Sketch::distanceTo(Vec2 point) const {
    float nearest = 1e9f;
    for (const Stroke& stroke : strokes_) {
        const float toSpine =
            stroke.from == stroke.to ? distance(point, stroke.to) : toSegment(point, stroke.from, stroke.to);
        // The radius comes off before the comparison, since a thick stroke can be nearer than a
        // thin one whose spine is closer.
        nearest = std::min(nearest, toSpine - stroke.radius);
    }
    return nearest;
}

}  // namespace art
