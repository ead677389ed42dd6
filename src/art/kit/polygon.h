#pragma once

#include <numeric>
#include <vector>

#include "engine/core/math.h"

namespace art {

using namespace engine;

/// Twice the area, along the side from which the corners run clockwise.
inline Vec3 areaNormal(const std::vector<Vec3>& corners) {
    Vec3 sum(0);
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

inline Vec3 unit(Vec3 v) { return glm::length(v) > 1e-12f ? glm::normalize(v) : Vec3(0); }

inline Vec3 middleOf(const std::vector<Vec3>& points) {
    return std::accumulate(points.begin(), points.end(), Vec3(0)) / float(points.size());
}

}  // namespace art
