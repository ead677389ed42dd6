#include "playtest/reaching.h"

#include "engine/core/boxes.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/raycast.h"
#include "game/house/openables.h"
#include "game/interaction/pick_up.h"
#include "game/player/crouch.h"
#include "playtest/body.h"
#include "playtest/session.h"
#include "playtest/walking.h"

namespace playtest {
namespace {

using Place = FloorMap::Place;
using game::playerCrawl;

constexpr float openReach = 4, comfortableReach = 3;

/// The solid colliders of the object, and of those parts of it that share its tag.
std::vector<Collider*> solidsOf(Object target) {
    std::vector<Collider*> solids;
    target.forEachInTree([&](Object part) {
        if (part != target && (part.tag() != target.tag() || part.hasTag("Untagged"))) return;
        for (const auto& component : part.components())
            if (auto* collider = dynamic_cast<Collider*>(component.get());
                collider && collider->isRunning() && !collider->isTrigger())
                solids.push_back(collider);
    });
    return solids;
}

/// The points of an object that are worth aiming at.
class Sights {
public:
    /// With `throughCovers`, whatever can be opened counts as open.
    explicit Sights(Object target, bool throughCovers = false)
        : solids_(solidsOf(target)), throughCovers_(throughCovers) {
        for (const Collider* solid : solids_) points_.push_back(solid->bounds().center());
        for (const Collider* solid : solids_) {
            const Bounds box = solid->bounds();
            for (int corner = 0; corner < 8; ++corner)
                points_.push_back(glm::mix(box.center(), cornerOf(box, corner), 0.6f));
        }
    }

    const std::vector<Vec3>& points() const { return points_; }

    bool meets(Vec3 from, Vec3 direction, float reach) const {
        direction = normalizedOrZero(direction);
        if (std::abs(direction.y) > 0.98f) return false;
        auto hit = raycast(from, direction, reach, viewMask);
        // The player will not be standing there by then.
        while (hit && (*hit == player() || (throughCovers_ && hit->get<game::Openable>())))
            hit = raycast(hit->point + direction * 0.01f, direction, reach -= hit->distance + 0.01f, viewMask);
        return hit && std::find(solids_.begin(), solids_.end(), hit->collider) != solids_.end();
    }
    bool anyFrom(Vec3 from, float reach) const {
        return std::any_of(points_.begin(), points_.end(),
                           [&](Vec3 point) { return meets(from, point - from, reach); });
    }

private:
    std::vector<Collider*> solids_;
    std::vector<Vec3> points_;
    bool throughCovers_;
};

Vec3 eyeAt(const Place& place, bool crouched) {
    const auto& posture = crouched || place.low ? playerCrawl::crouched : playerCrawl::standing;
    return place.feet + axis::up * (posture.height / 2 + posture.headHeight);
}

float reachFor(Object target) { return game::itemTagged(target.tag()) ? game::pickUp::reach : openReach; }

/// Tries upright and close first, then crouched, then at arm's length.
bool goAndAim(Object target) {
    const float reach = reachFor(target) - 0.1f;
    const struct {
        float distance;
        bool crouched;
    } stances[] = {{comfortableReach, false}, {comfortableReach, true}, {reach - 0.2f, false}, {reach - 0.2f, true}};

    std::vector<Vec3> tried;
    for (const auto& stance : stances) {
        for (int attempt = 0; attempt < 6 && target; ++attempt) {
            const Sights sights(target);
            Vec3 chosen;
            auto hasView = [&](const Place& place) {
                chosen = place.feet;
                return std::find(tried.begin(), tried.end(), place.feet) == tried.end() &&
                       sights.anyFrom(eyeAt(place, stance.crouched), stance.distance);
            };
            if (!walkToPlace(middleOf(target), stance.distance + 3.5f, hasView)) break;
            if (stance.crouched && isShown("PlayerHukarSigButton")) setCrouched(true);
            if (aimAt(target, reach)) return true;
            tried.push_back(chosen);
        }
    }
    return false;
}

/// The drawers, cupboard doors and lids round about, those that hold the object first.
std::vector<Object> coversNear(Object target) {
    constexpr float range = 2.2f;
    const Vec3 middle = middleOf(target);
    std::vector<Collider*> around;
    overlapCapsule(middle, range, 0, around);

    std::vector<std::pair<float, Object>> covers;
    for (const Collider* collider : around) {
        Object cover = collider->object();
        bool opens = cover.get<game::Openable>() ? !isDoorToOpen(cover)
                                                 : cover.hasTag("microdoor") || cover.hasTag("handskfack");
        if (!opens || cover == target || collider != cover.get<Collider>()) continue;
        bool holdsIt = false;
        cover.forEachInTree([&](Object part) { holdsIt |= part == target; });
        covers.emplace_back(holdsIt ? 0 : glm::distance(middleOf(cover), middle), cover);
    }
    std::stable_sort(covers.begin(), covers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Object> sorted;
    for (const auto& cover : covers) sorted.push_back(cover.second);
    return sorted;
}

bool isOpen(Object cover) { return cover.get<game::Openable>() && cover.get<game::Openable>()->DoorOpen; }

bool toggle(Object cover) {
    Step step((isOpen(cover) ? "shut " : "open ") + describe(cover));
    if (!goAndAim(cover)) return false;
    pressOpen(cover);
    return true;
}

/// Opens what is shut, nearest first. What did not help is shut again, since an open drawer hides the one below.
bool uncover(Object target) {
    if (!target) return false;
    const std::vector<Object> covers = coversNear(target);
    for (std::size_t i = 1; i < covers.size() && target; ++i)
        if (isOpen(covers[i]) && toggle(covers[i]) && goAndAim(target)) return true;
    for (Object cover : covers) {
        if (!target) return false;
        if (!toggle(cover)) continue;
        if (goAndAim(target)) return true;
        if (cover.get<game::Openable>()) toggle(cover);
    }
    return false;
}

/// Another of the same item that lies on it, as the planks do once they are knocked down: a player takes the top one.
bool goAndAimAtOneOnTop(Object target) {
    if (!target || !game::itemTagged(target.tag())) return false;
    std::vector<Object> likeIt;
    findAllTagged(target.tag(), likeIt);
    return std::any_of(likeIt.begin(), likeIt.end(), [&](Object other) {
        return other != target && glm::distance(middleOf(other), middleOf(target)) < 1 && goAndAim(other);
    });
}

}  // namespace

Vec3 middleOf(Object target) {
    Bounds whole = emptyBox();
    const auto solids = solidsOf(target);
    for (const Collider* solid : solids) include(whole, solid->bounds());
    return solids.empty() ? target.position() : whole.center();
}

bool canReach(Object target, Vec3 from) {
    const Sights sights(target, true);
    const float reach = reachFor(target) - 0.3f;
    auto hasView = [&](const Place& place) {
        return sights.anyFrom(eyeAt(place, false), reach) || sights.anyFrom(eyeAt(place, true), reach);
    };
    floorMap().refresh();
    return !floorMap().findWay(from, middleOf(target), reach + 3.5f, hasView, {}).empty();
}

bool aimAt(Object target, float reach) {
    wait(0.1f);
    const Sights sights(target);
    for (Vec3 point : sights.points()) {
        if (!sights.meets(eye().position(), point - eye().position(), reach)) continue;
        lookAt(point);
        frames();
        if (sights.meets(eye().position(), eye().forward(), reach)) return true;
    }
    return false;
}

void pressOpen(Object target) {
    press("OpenDoorButton");
    const auto* openable = target.get<game::Openable>();
    if (openable) {
        waitUntil([&] { return !target || !openable->DoorMoving; }, 5, "it comes to rest");
        wait(0.1f);
    } else {
        wait(target.hasTag("Untagged") ? 1.0f : 0.1f);
    }
}

namespace {

/// Whether the object ends in view. It is false when the object went on the way: a press that met nothing to use
/// is kept by the game for the next item the view rests on, so an item can come into the hand while it is approached.
bool bringIntoView(Object target) {
    Step step("approach " + describe(target));
    clearWayTo(middleOf(target));
    if (goAndAim(target) || uncover(target) || goAndAimAtOneOnTop(target)) return true;
    if (target) throw Failure("it cannot be seen from any place within reach");
    return false;
}

}  // namespace

void approach(Object target) { expect(bringIntoView(target), "it is still there"); }

void use(Object target) {
    const bool isItem = game::itemTagged(target.tag()).has_value();
    if (bringIntoView(target)) return press("PickUpButton");
    expect(isItem, "it is still there");
}

void open(Object target) {
    approach(target);
    pressOpen(target);
}

}  // namespace playtest
