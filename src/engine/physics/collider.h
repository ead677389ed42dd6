#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
struct ColliderState;

/// Whether the navigation mesh is baked round and over a collider.
enum class NavBake {
    /// Yes if it is solid and running when the scene has loaded, and neither its object nor a parent carries a
    /// RigidBody, an Animator, a NavAgent, a NavObstacle or a CapsuleMover.
    automatic,
    always,  ///< Even if it is switched off or can move.
    never,
};

/// A solid shape or a trigger volume. It follows its object's place and scale, however the object is moved.
///
/// It belongs to the nearest RigidBody on or above its object. Without one it stands still until its object is moved;
/// then it pushes and carries bodies as a kinematic body does. `setEnabled(false)` takes it out of the world.
///
///     wall.add<BoxCollider>(center, size);
///     zone.add<SphereCollider>(Vec3(0), 2.0f).setTrigger();
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger volume stops nothing and no ray meets it. Both objects of an overlapping pair are told, if one of the
    /// two has a body, a mover or an agent on or above it, or has ever been moved. Events go to the colliders' own
    /// objects, not to their bodies'.
    bool isTrigger() const { return trigger_; }
    Collider& setTrigger(bool trigger = true);

    NavBake navBake() const { return navBake_; }
    Collider& setNavBake(NavBake choice);

    /// The body that it belongs to, or null.
    RigidBody* body() const;
    /// In the world.
    Bounds bounds() const;

    /// For the physics system only.
    ColliderState& state() const { return *state_; }

protected:
    Collider();
    void shapeChanged();

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

private:
    std::unique_ptr<ColliderState> state_;
    bool trigger_ = false;
    NavBake navBake_ = NavBake::automatic;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 center = Vec3(0), Vec3 size = Vec3(1)) : center_(center), size_(size) {}
    explicit BoxCollider(const Bounds& box) : BoxCollider(box.center(), box.size()) {}

    Vec3 center() const { return center_; }
    Vec3 size() const { return size_; }

private:
    Vec3 center_, size_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(Vec3 center = Vec3(0), float radius = 0.5f) : center_(center), radius_(radius) {}

    Vec3 center() const { return center_; }
    float radius() const { return radius_; }

private:
    Vec3 center_;
    float radius_;
};

class CapsuleCollider : public Collider {
public:
    /// `height` runs from tip to tip, along `direction` in the object's own space.
    explicit CapsuleCollider(Vec3 center = Vec3(0), float radius = 0.5f, float height = 2, Vec3 direction = axis::up)
        : center_(center), direction_(direction), radius_(radius), height_(height) {}

    Vec3 center() const { return center_; }
    Vec3 direction() const { return direction_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    /// Grows or shrinks about the centre.
    void setHeight(float height);

private:
    Vec3 center_, direction_;
    float radius_, height_;
};

/// A mesh's triangles, or their convex hull. On a free body, and as a trigger volume, it is always the hull.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(Mesh mesh = {}, bool convex = false);
    /// The hull of some points: a ramp, a wedge.
    explicit MeshCollider(std::vector<Vec3> corners) : points_(std::move(corners)), convex_(true) {}
    MeshCollider(std::vector<Vec3> points, std::vector<std::uint32_t> indices)
        : points_(std::move(points)), indices_(std::move(indices)), convex_(false) {}

    const std::vector<Vec3>& points() const { return points_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    bool isConvex() const { return convex_; }
    void setConvex(bool convex);

private:
    std::vector<Vec3> points_;
    std::vector<std::uint32_t> indices_;
    bool convex_;
};

/// Lets two colliders pass through each other for as long as both exist. Trigger events are not affected.
/// The colliders of a free body act as one in this, except towards a CapsuleMover's own moves.
void ignoreCollisions(Collider& a, Collider& b, bool ignore = true);

}  // namespace engine
