#pragma once

#include "engine/physics/states.h"

namespace engine {

/// Finds colliders by their bounds.
class ColliderTree {
public:
    /// Adds the collider, or takes note of its new bounds.
    void put(ColliderState& collider);
    void remove(ColliderState& collider);
    /// Rebuilds the tree if many colliders have come since the last time.
    void balance();

    /// Adds the colliders whose bounds reach into `region` to `found`, oldest first.
    void collect(const Bounds& region, std::vector<ColliderState*>& found) const;

    struct Crossing {
        ColliderState* collider;
        float enter;
    };
    /// Replaces `found` with the colliders whose bounds a ray crosses, nearest first.
    void collect(Vec3 origin, Vec3 direction, float length, std::vector<Crossing>& found) const;

private:
    template <class Test, class Visit>
    void search(Test&& reaches, Visit&& visit) const;

    btDbvt tree_;
    int newcomers_ = 0;
    mutable std::vector<const btDbvtNode*> stack_;
};

/// The stretch of a ray that lies inside a box, as distances from its origin. It misses if `x > y`.
inline Vec2 stretchInside(const Bounds& box, const Vec3& origin, const Vec3& inverseDirection) {
    const Vec3 a = (box.min - origin) * inverseDirection, b = (box.max - origin) * inverseDirection;
    return {std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::min(a.z, b.z)),
            std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)), std::max(a.z, b.z))};
}
/// One over each component, kept finite.
Vec3 inverseOf(Vec3 direction);

}  // namespace engine
