#include "engine/physics/capsule_sweep.h"

namespace engine {

CapsuleSweep::CapsuleSweep(const btCapsuleShape& form, std::span<ColliderState* const> obstacles)
    : form_(form),
      obstacles_(obstacles),
      half_(form.getRadius(), form.getHalfHeight() + form.getRadius(), form.getRadius()) {}

/// The distance between two convex things is a convex function of the way gone. So advancing by the gap over the rate
/// of closing never overshoots, and a gap that is not closing never will.
std::optional<CapsuleSweep::Hit> CapsuleSweep::castAt(ColliderState& collider, const Piece& piece, Vec3 from,
                                                      Vec3 direction, float length) const {
    constexpr int mostAdvances = 12;
    float gone = 0;
    for (int advance = 0;; ++advance) {
        Gap gap = gapBetween(pieceAt(from + direction * gone), piece);
        float closing = -glm::dot(gap.normal, direction);
        if (closing < 2e-3f) return {};
        if (gap.distance < -skin && collider.isOnFreeBody()) return {};
        float room = gap.distance - skin;
        if (room < 1e-3f || advance == mostAdvances) return Hit{&collider, gone, gap.point, gap.normal};
        gone += room / closing;
        if (gone > length) return {};
    }
}

std::optional<CapsuleSweep::Hit> CapsuleSweep::cast(Vec3 from, Vec3 direction, float length) const {
    std::optional<Hit> first;
    Bounds region = grown(swept(boundsAt(from), direction * length), 2e-3f);
    for (ColliderState* collider : obstacles_) {
        if (!overlap(region, collider->bounds)) continue;
        forEachPiece(*collider->shape.form, collider->place, region, [&](const Piece& piece) {
            auto hit = castAt(*collider, piece, from, direction, first ? first->distance : length);
            // Of two at the same distance, the one that is met more squarely counts.
            if (hit && (!first || hit->distance < first->distance ||
                        glm::dot(hit->normal, direction) < glm::dot(first->normal, direction)))
                first = hit;
        });
    }
    return first;
}

template <class Accepts>
bool CapsuleSweep::pushOut(Vec3& position, float limit, Accepts&& accepts) const {
    bool pushed = false;
    for (ColliderState* collider : obstacles_) {
        Bounds region = grown(boundsAt(position), -skin / 2);
        if (collider->isOnFreeBody() || !overlap(region, collider->bounds)) continue;
        forEachPiece(*collider->shape.form, collider->place, region, [&](const Piece& piece) {
            Gap gap = gapBetween(pieceAt(position), piece);
            if (gap.distance >= skin / 2 || !accepts(*collider, gap)) return;
            position += gap.normal * std::min(skin - gap.distance, limit);
            pushed = true;
        });
    }
    return pushed;
}

/// Where there is no room, what comes last wins: fixed things over moving ones, and floors over ceilings. So a door
/// cannot press the capsule through a wall, nor a low roof through the floor.
Vec3 CapsuleSweep::easedOut(Vec3 position) const {
    const float gently = form_.getRadius() / 3, wholly = 2 * half_.y;
    auto isFloor = [](const ColliderState&, const Gap& gap) { return gap.normal.y > 0.5f; };
    auto isFixed = [](const ColliderState& collider, const Gap&) { return !collider.mobile; };
    if (!pushOut(position, gently, [](const ColliderState&, const Gap&) { return true; })) return position;
    for (int round = 0; round < 4; ++round) {
        bool pushed = pushOut(position, gently, isFixed);
        if (!pushOut(position, wholly, isFloor) && !pushed) break;
    }
    return position;
}

}  // namespace engine
