#pragma once

#include <vector>

#include "engine/core/math.h"

namespace art {

using namespace engine;

/// A line drawing, kept as round-ended strokes so that the distance to it is known everywhere.
class Sketch {
public:
    using Points = std::vector<Vec2>;

    /// Half the width of the strokes that follow.
    Sketch& pen(float radius);
    Sketch& line(const Points& points);
    Sketch& outline(Points corners);
    /// A smooth line through the points.
    Sketch& curve(const Points& points);
    /// Degrees run anticlockwise from the right.
    Sketch& arc(Vec2 center, float radius, float fromDegrees, float toDegrees);
    Sketch& circle(Vec2 center, float radius) { return arc(center, radius, 0, 360); }
    Sketch& dot(Vec2 center, float radius);
    Sketch& box(Vec2 corner, Vec2 opposite);
    Sketch& arrow(Vec2 from, Vec2 to, float head = 0.22f);

    /// Negative inside a stroke.
    float distanceTo(Vec2 point) const;

private:
    struct Stroke {
        Vec2 from, to;
        float radius;
    };

    std::vector<Stroke> strokes_;
    float radius_ = 0.05f;
};

}  // namespace art
