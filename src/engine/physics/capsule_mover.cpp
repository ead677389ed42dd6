/*
 * Carries an upright capsule through the solid colliders around it and reports what it ran into.
 * CapsuleMover::move gathers the neighbours, eases the capsule out of overlaps, and lets a
 * short-lived Move find the end position through the casts of a CapsuleSweep. Move collects its
 * hits and its grounded result along the way, so both are read after run. The grounded flag of one
 * call steers the next: it permits stepping up and holds the capsule to descending ground.
 */
#include "engine/physics/capsule_mover.h"

#include <array>

#include "engine/physics/capsule_sweep.h"
#include "engine/physics/physics.h"
#include "engine/physics/step_smoothing.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float negligible = 1e-4f;

Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }

/// One move of the capsule: up, then flat (stepping up if that gets further), then down.
class Move {
public:
    // The y of a unit normal is the cosine of the slope, so the limit is kept as one: 50 degrees
    // gives about 0.643.
    Move(const CapsuleMover& mover, const CapsuleSweep& sweep)
        : sweep_(sweep), stepHeight_(mover.stepHeight), leastUpright_(std::cos(glm::radians(mover.steepestSlope))) {}

    // An upward offset skips descend, so grounded_ stays false and a jump is not pulled back to
    // the floor. With y = 0 descend still runs, with a fall of 0, and finds the ground again.
    Vec3 run(Vec3 position, Vec3 offset, bool wasGrounded) {
        if (offset.y > 0) position = advance(position, axis::up, offset.y);
        Slide flat = slide(position, level(offset));
        if (flat.blocked && wasGrounded) flat.end = stepUp(position, level(offset), flat.end);
        return offset.y > 0 ? flat.end : descend(flat.end, -offset.y, wasGrounded);
    }

    bool grounded() const { return grounded_; }
    std::span<const MoverHit> hits() const { return {hits_.data(), hitCount_}; }

private:
    using Hit = CapsuleSweep::Hit;
    struct Slide {
        Vec3 end;
        bool blocked = false;
    };

    // A collider is kept once, with the direction of its first contact. When the array is full,
    // later ones are dropped.
    void note(const Hit& hit, Vec3 direction) {
        Collider& collider = hit.collider->owner;
        auto isSame = [&](const MoverHit& known) { return known.collider == &collider; };
        if (hitCount_ == hits_.size() || std::any_of(hits().begin(), hits().end(), isSame)) return;
        hits_[hitCount_++] = {{collider.object(), &collider}, hit.point, hit.normal, direction};
    }

    Vec3 advance(Vec3 from, Vec3 direction, float length) const {
        auto hit = sweep_.cast(from, direction, length);
        return from + direction * (hit ? hit->distance : length);
    }

    /// Gentle slopes are climbed at full speed over the ground; anything steeper counts as an upright wall.
    Slide slide(Vec3 from, Vec3 wanted) {
        Slide result{from};
        Vec3 rest = wanted, lastWall(0);
        for (int turn = 0; turn < 5 && glm::length(rest) > negligible; ++turn) {
            float length = glm::length(rest);
            Vec3 direction = rest / length;
            auto hit = sweep_.cast(result.end, direction, length);
            result.end += direction * (hit ? hit->distance : length);
            if (!hit) break;

            note(*hit, glm::normalize(wanted));
            rest = level(direction * (length - hit->distance));
            if (hit->normal.y >= leastUpright_) {
                // Tilts the rest along the slope but keeps its flat length: (1, 0, 0) against the
                // normal (-0.6, 0.8, 0) gets y = 0.6 / 0.8 = 0.75.
                rest.y = std::max(-glm::dot(rest, hit->normal) / hit->normal.y, 0.0f);
                continue;
            }
            result.blocked = true;
            Vec3 wall = normalizedOrZero(level(hit->normal));
            rest -= wall * std::min(glm::dot(rest, wall), 0.0f);
            // Stops in a corner, where following this wall would lead back into the last one, and
            // where no progress along `wanted` is left.
            if (glm::dot(rest, lastWall) < -negligible || glm::dot(rest, wanted) <= 0) break;
            lastWall = wall;
        }
        return result;
    }

    // Slides again from a raised start and keeps the result only if it gets at least 0.001 further
    // along `wanted`. A slide is blocked only after `wanted` has passed its length test, so
    // normalizing it here is defined.
    Vec3 stepUp(Vec3 from, Vec3 wanted, Vec3 flatEnd) {
        Vec3 raised = slide(advance(from, axis::up, stepHeight_), wanted).end;
        if (glm::dot(raised - flatEnd, glm::normalize(wanted)) < 10 * negligible) return flatEnd;
        auto landing = sweep_.cast(raised, axis::down, raised.y - from.y + CapsuleSweep::skin);
        if (!landing) return {raised.x, from.y, raised.z};
        // The raised slide may have climbed a ramp, so the landing is measured from the old foot:
        // with from.y = 1.02, a half height of 1 and a step of 0.45, points up to 0.47 pass.
        bool lowEnough = landing->point.y - (from.y - sweep_.halfHeight()) <= stepHeight_;
        return lowEnough && canStandOn(*landing) ? raised + axis::down * landing->distance : flatEnd;
    }

    /// On an edge the capsule's round foot gives a slanting normal, so there it is the surface behind that decides.
    bool canStandOn(const Hit& hit) const {
        if (hit.normal.y >= leastUpright_) return true;
        constexpr float probe = 0.1f;
        // The ray starts 0.03 in from the edge and 0.1 above it, and ends 0.1 below it.
        Vec3 above = hit.point - normalizedOrZero(level(hit.normal)) * 0.03f + axis::up * probe;
        auto top = castRayAt(*hit.collider, above, axis::down, 2 * probe);
        return top && top->normal.y >= leastUpright_;
    }

    Vec3 descend(Vec3 position, float fall, bool keepToGround) {
        Vec3 rest = axis::down * fall;
        // This extra reach serves the first cast only, and only to find ground. If there is none
        // to stand on, the capsule falls by `fall` and no more.
        float snap = keepToGround ? stepHeight_ : 0;
        const float startHeight = position.y;
        for (int turn = 0; turn < 4; ++turn, snap = 0) {
            float length = glm::length(rest);
            Vec3 direction = length > negligible ? rest / length : axis::down;
            auto hit = sweep_.cast(position, direction, length + snap);
            if (hit && canStandOn(*hit)) {
                note(*hit, axis::down);
                grounded_ = true;
                return position + direction * hit->distance;
            }
            if (!hit || hit->distance >= length) return position + rest;
            note(*hit, axis::down);
            position += direction * hit->distance;
            rest = direction * (length - hit->distance);
            // Takes out the part that goes into the steep surface, so the capsule slips down along
            // it.
            rest -= hit->normal * glm::dot(rest, hit->normal);
        }
        grounded_ = startHeight - position.y < 10 * negligible;  // Wedged between steep sides.
        return position;
    }

    const CapsuleSweep& sweep_;
    float stepHeight_, leastUpright_;
    bool grounded_ = false;
    std::array<MoverHit, 8> hits_;
    std::size_t hitCount_ = 0;
};

}  // namespace

void CapsuleMover::move(Vec3 offset) {
    if (!isRunning()) return;
    const ColliderTree& solids = physics().solids();
    const ColliderState& own = state();
    nearby_.clear();
    solids.collect(grown(own.bounds, glm::length(offset) + stepHeight + radius()), nearby_);
    // Drops the mover's own colliders, those carried below it and those it ignores.
    // Physics::reshape marks what a CapsuleMover carries as mobile, so only mobile ones are
    // followed up through their parents.
    std::erase_if(nearby_, [&](const ColliderState* other) {
        Object holder = other->owner.object();
        while (other->mobile && holder && holder != object()) holder = holder.parent();
        return holder == object() || own.ignores(*other);
    });

    CapsuleSweep sweep(static_cast<const btCapsuleShape&>(*own.shape.form), nearby_);
    Move move(*this, sweep);
    const Vec3 center = fromBullet(own.place.getOrigin()), start = sweep.easedOut(center);
    // The easing out is no part of `gone`, and so not of the velocity, but the shift below
    // includes it.
    Vec3 gone = move.run(start, offset, grounded_) - start;
    if (glm::length(level(gone)) < negligible) gone.x = gone.z = 0;
    grounded_ = move.grounded();
    velocity_ = gone / (frameTime() > 0 ? frameTime() : physicsStep);

    if (Vec3 shift = start - center + gone; shift != Vec3(0)) {
        Vec3 from = object().position();
        object().setPosition(from + shift);
        noteStepMove(object(), from);
    }
    // Hits of the flat slide have a direction with y = 0 and those of descend point down, so
    // walking into a body wakes it and standing on it does not.
    for (const MoverHit& hit : move.hits()) {
        if (BodyState* body = hit.collider->state().body; body && hit.moveDirection.y == 0) physics().wake(*body);
        tellBehaviours(object(), [&](Behaviour& behaviour) { behaviour.onMoverHit(hit); });
    }
}

}  // namespace engine
