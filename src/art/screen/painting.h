#pragma once

#include <functional>

#include "engine/assets/asset.h"

namespace art {

using namespace engine;

/// A picture that is painted shape over shape, for scenes with too many shapes to ask about each at every pixel.
class Painting {
public:
    using Shape = std::function<float(Vec2)>;  ///< A signed distance.
    using Brush = std::function<Color(Vec2)>;

    /// `view` is the part of the plane that it shows. It starts out clear.
    Painting(const Rect& view, int pixelsPerUnit);

    /// Lays the brush over everything between two corners, as thickly as its alpha says.
    void wash(Vec2 low, Vec2 high, const Brush& brush);
    void wash(const Brush& brush) { wash(origin_, origin_ + Vec2(size_) * pixel_, brush); }
    /// The shape must lie between the two corners.
    void fill(Vec2 low, Vec2 high, const Shape& shape, const Brush& brush);
    void polygon(const std::vector<Vec2>& corners, const Brush& brush);
    void box(Vec2 low, Vec2 high, const Brush& brush);
    void ellipse(Vec2 center, Vec2 radii, const Brush& brush);
    void stroke(Vec2 from, Vec2 to, float radius, const Brush& brush);
    /// Light that fades away from `center`.
    void glow(Vec2 center, float radius, Color color);

    PictureData finish() const;

private:
    Vec2 origin_;
    float pixel_;
    glm::ivec2 size_;
    std::vector<Color> colors_;
};

inline Painting::Brush flat(Color color) {
    return [color](Vec2) { return color; };
}

}  // namespace art
