/*
 * Links the colliders that game code handles to the states that the physics system works on.
 * Setters and scene events only mark a state stale or hand it to Physics, and the new shape is
 * made later, in Physics::update. Ignored pairs are stored in both states, and ignoring, allowing
 * and destruction all keep the two lists matched.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace engine {

// Bounds rule out distant pairs first, then the pieces near the other collider are compared. The
// flag makes the remaining visits cheap once one pair is near enough.
bool ColliderState::isWithin(const ColliderState& other, float distance) const {
    if (!overlap(grown(bounds, distance), other.bounds)) return false;
    bool within = false;
    forEachPiece(*shape.form, place, grown(other.bounds, distance), [&](const Piece& own) {
        if (within) return;
        forEachPiece(*other.shape.form, other.place, grown(bounds, distance),
                     [&](const Piece& theirs) { within = within || areWithin(own, theirs, distance); });
    });
    return within;
}

Collider::Collider() : state_(std::make_unique<ColliderState>(*this)) {}

Collider::~Collider() {
    // The partners hold plain pointers to this state, which would dangle if they stayed.
    for (ColliderState* other : state_->ignored) std::erase(other->ignored, state_.get());
}

Collider& Collider::setTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) shapeChanged();
    return *this;
}

Collider& Collider::setNavBake(NavBake choice) {
    navBake_ = choice;
    return *this;
}

RigidBody* Collider::body() const {
    for (Object holder = object(); holder; holder = holder.parent())
        if (auto* found = holder.get<RigidBody>()) return found;
    return nullptr;
}

Bounds Collider::bounds() const {
    if (isRunning()) {
        // Takes in pending moves first, so the stored bounds fit the present pose. A collider that
        // is not running gets a temporary shape instead.
        physics().update();
        return state_->bounds;
    }
    const Pose pose = object().pose();
    Shape shape = makeShape(*this, pose.scale, true);
    return shape.boundsAt(toBullet(pose) * shape.offset);
}

void Collider::shapeChanged() {
    state_->shapeIsStale = true;
    if (isRunning()) physics().noteChanged(*state_);
}

void Collider::onEnable() { physics().noteChanged(*state_); }
void Collider::onDisable() { physics().remove(*state_); }
void Collider::onMoved() { physics().noteChanged(*state_); }

void CapsuleCollider::setHeight(float height) {
    if (std::exchange(height_, height) != height) shapeChanged();
}

MeshCollider::MeshCollider(Mesh mesh, bool convex) : indices_(mesh.data().indices), convex_(convex) {
    for (const Vertex& vertex : mesh.data().vertices) points_.push_back(vertex.position);
}

void MeshCollider::setConvex(bool convex) {
    if (std::exchange(convex_, convex) != convex) shapeChanged();
}

void ignoreCollisions(Collider& a, Collider& b, bool ignore) {
    // Returning when nothing changes also keeps duplicates out of the lists.
    if (&a == &b || a.state().ignores(b.state()) == ignore) return;
    for (auto [one, other] : {std::pair(&a.state(), &b.state()), std::pair(&b.state(), &a.state())}) {
        if (ignore) {
            one->ignored.push_back(other);
        } else {
            std::erase(one->ignored, other);
        }
        if (one->body) physics().dropContacts(*one->body);
    }
}

}  // namespace engine
