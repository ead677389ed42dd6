/*
 * Converts vectors, rotations, poses and boxes between the engine's types and Bullet's, with
 * helpers that sweep a box and compare transforms.
 */
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btTransform.h>

#include "engine/core/boxes.h"

/// Bullet takes no side on handedness, so values cross over as they are.
namespace engine {

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
// Bullet's constructor takes w last, while Quat takes it first, as the way back shows.
inline btQuaternion toBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
// A btTransform built from rotation and position carries no scale, so the pose's scale is dropped
// here.
inline btTransform toBullet(const Pose& pose) { return btTransform(toBullet(pose.rotation), toBullet(pose.position)); }
inline btDbvtVolume toBullet(const Bounds& box) { return btDbvtVolume::FromMM(toBullet(box.min), toBullet(box.max)); }

inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat fromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline Pose fromBullet(const btTransform& t) { return {fromBullet(t.getOrigin()), fromBullet(t.getRotation())}; }

// Covers the box along its whole move: 0 to 1 moved by -3 gives -3 to 1.
inline Bounds swept(const Bounds& box, Vec3 offset) {
    return {glm::min(box.min, box.min + offset), glm::max(box.max, box.max + offset)};
}

/// Equal but for rounding.
inline bool samePlace(const btTransform& a, const btTransform& b, float tolerance = 1e-4f) {
    // Squared, because distance2 returns squared distances.
    float limit = tolerance * tolerance;
    for (int row = 0; row < 3; ++row)
        if (a.getBasis()[row].distance2(b.getBasis()[row]) > limit) return false;
    return a.getOrigin().distance2(b.getOrigin()) <= limit;
}

}  // namespace engine
