#pragma once

#include <limits>

#include "engine/core/math.h"

/// Sums on axis-aligned boxes.
namespace engine {

/// Holds nothing, so it is where a run of `include` calls starts.
inline Bounds emptyBox() { return {Vec3(std::numeric_limits<float>::max()), Vec3(-std::numeric_limits<float>::max())}; }

inline void include(Bounds& box, Vec3 point) { box = {glm::min(box.min, point), glm::max(box.max, point)}; }
inline void include(Bounds& box, const Bounds& other) {
    box = {glm::min(box.min, other.min), glm::max(box.max, other.max)};
}

inline Bounds grown(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }

inline Bounds grown(const Bounds& box, Vec3 margin) { return {box.min - margin, box.max + margin}; }

inline bool overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

inline float distanceTo(const Bounds& box, Vec3 point) {
    return glm::distance(point, glm::clamp(point, box.min, box.max));
}

/// The three low bits of `index` choose the high end of x, y and z.
inline Vec3 cornerOf(const Bounds& box, int index) {
    return {index & 1 ? box.max.x : box.min.x, index & 2 ? box.max.y : box.min.y, index & 4 ? box.max.z : box.min.z};
}

/// The box round `box` once that is placed at `pose`.
inline Bounds placed(const Bounds& box, const Pose& pose) {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 half = glm::abs(box.size() * pose.scale) * 0.5f;
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    const Vec3 center = pose.apply(box.center());
    return {center - reach, center + reach};
}

}  // namespace engine
