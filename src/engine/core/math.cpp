/*
 * Builds and takes apart rotations, and steps vectors and rotations towards a target without
 * overshooting. Directions are first brought to unit length, or to exact zero when too short to
 * have one, and the callers test for that zero before they divide or take a cross product.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

namespace {

float wrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below zero must not read as 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

// Takes a unit vector. A level one gets a vertical pivot, (0, 0, 1) giving (0, -1, 0), so turning
// it right round keeps it level. A steep one uses the right axis, since its cross product with up
// nearly vanishes.
Vec3 anyPerpendicular(Vec3 v) {
    return glm::normalize(glm::cross(v, std::abs(v.y) < 0.9f ? glm::cross(v, axis::up) : axis::right));
}

}  // namespace

Mat4 Pose::matrix() const {
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation, as `apply` does.
    for (int i = 0; i < 3; ++i) m[i] *= scale[i];
    m[3] = Vec4(position, 1);
    return m;
}

Quat euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitch), Vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(roll), Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The cosine of the pitch, never negative, so pitch stays within 90 degrees of level. The
    // angles may thus differ from those given to `euler`: (120, 0, 0) comes back as (60, 180,
    // 180), the same rotation.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = wrapDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f) return {pitch, wrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, wrapDegrees(std::atan2(m[2].x, m[2].z)), wrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat lookRotation(Vec3 direction, Vec3 up) {
    const Vec3 z = normalizedOrZero(direction);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = normalizedOrZero(glm::cross(up, z));
    // `up` lies along the direction, so another side axis is needed. Looking straight up gives x =
    // (1, 0, 0) and leaves the top facing back.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? glm::normalize(Vec3(1, 0, 0) - z * z.x) : Vec3(0, 0, -z.x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Vec3 rotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    const Vec3 a = normalizedOrZero(from), b = normalizedOrZero(to);
    if (a == Vec3(0) || b == Vec3(0)) return from;
    if (std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f)) <= maxRadians) return b * glm::length(from);
    // Opposite vectors have a zero cross product, and so no pivot of their own.
    const Vec3 pivot = normalizedOrZero(glm::cross(a, b));
    return glm::angleAxis(maxRadians, pivot == Vec3(0) ? anyPerpendicular(a) : pivot) * from;
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence `abs`; `min` keeps rounding from
    // pushing `acos` out of range.
    const float apart = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return apart <= maxDegrees ? to : blend(from, to, maxDegrees / apart);
}

Quat blend(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, clamp01(t))); }

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float apart = glm::distance(from, to);
    // The zero test guards the division when `maxDistance` is negative, which moves away from
    // `to`.
    return apart <= maxDistance || apart == 0 ? to : from + (to - from) * (maxDistance / apart);
}

Vec3 normalizedOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

// From 350 to 10 is -340, whose remainder is 20.
float deltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

// With length 3, a `t` of 4 leaves -2, which reads as 2. A zero length gives NaN.
float pingPong(float t, float length) { return std::abs(std::remainder(t, 2 * length)); }

}  // namespace engine
