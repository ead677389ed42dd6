#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Euler angles are degrees, applied z, x, y.
/// Positive yaw turns right, positive pitch looks down.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;

namespace axis {
inline const Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
inline const Vec3 left{-1, 0, 0}, down{0, -1, 0}, back{0, 0, -1};
}  // namespace axis

/// Channels run from 0 to 1 and are as the eye sees them (sRGB).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

/// A colour from its usual spelling, 0xRRGGBB.
constexpr Color rgb(unsigned hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}
constexpr Color blend(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
/// Brightens or darkens, leaving alpha alone.
constexpr Color shade(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool contains(Vec3 p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
};

/// A placement: scaled, then turned, then moved.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 apply(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 unapply(Vec3 point) const { return (glm::conjugate(rotation) * (point - position)) / scale; }
    /// The placement of something that stands at `inner` within this one.
    Pose operator*(const Pose& inner) const {
        return {apply(inner.position), rotation * inner.rotation, scale * inner.scale};
    }
    Mat4 matrix() const;
};

Quat euler(float pitch, float yaw, float roll);
inline Quat euler(Vec3 angles) { return euler(angles.x, angles.y, angles.z); }
/// Pitch, yaw and roll, each from 0 up to 360.
Vec3 toEuler(Quat rotation);

/// An upright placement, turned by `yaw` degrees.
inline Pose at(Vec3 position, float yaw = 0) { return {position, euler(0, yaw, 0)}; }
inline Pose at(Vec3 position, Vec3 angles) { return {position, euler(angles)}; }

/// The rotation that faces along `direction`; no rotation for a zero direction.
Quat lookRotation(Vec3 direction, Vec3 up = axis::up);
/// Turns `from` towards `to` by at most `maxRadians`, keeping its length.
Vec3 rotateTowards(Vec3 from, Vec3 to, float maxRadians);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
/// Spherical interpolation, with `t` clamped to 0..1.
Quat blend(Quat from, Quat to, float t);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);
Vec3 normalizedOrZero(Vec3 v);
/// The shortest turn from one angle to another, from -180 to 180 degrees.
float deltaAngle(float from, float to);
/// Runs from 0 up to `length` and back down as `t` grows.
float pingPong(float t, float length);

inline float clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }
/// Linear interpolation, with `t` clamped to 0..1.
inline float blend(float from, float to, float t) { return from + (to - from) * clamp01(t); }

}  // namespace engine
