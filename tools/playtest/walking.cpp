#include "playtest/walking.h"

#include "engine/core/boxes.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "game/enemies/bear_trap.h"
#include "game/enemies/noise_makers.h"
#include "game/house/openable.h"
#include "playtest/body.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using Place = FloorMap::Place;

std::vector<Bounds> avoided;
std::function<Vec3()> keptInView;
std::vector<std::pair<Object, float>> avoidedWalkers;

Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }

/// A player walks round the standing furniture, which a shove would topple with a noise that calls her.
void addStandingFurniture(std::vector<Bounds>& places) {
    for (const std::type_info* kind : {&typeid(game::objectFallFloor), &typeid(game::ljusstakeFallFloar)}) {
        for (const Component* component : activeComponents(*kind)) {
            const auto& volume = static_cast<const game::NoiseMaker&>(*component);
            if (!volume.touchGround) places.push_back(grown(volume.object().get<BoxCollider>()->bounds(), 0.5f));
        }
    }
}

/// Where a set trap's jaws reach the player.
Bounds jawsOf(Object trap) { return grown({trap.position(), trap.position()}, 1.1f); }

/// The set trap that the way leads into, if any. The player may stand within reach of one already, and walk out.
Object trapOnTheWay(const std::vector<Place>& way) {
    std::vector<Object> traps;
    findAllTagged("beartrap", traps);
    for (Object trap : traps) {
        const auto isInReach = [&](const Place& place) { return jawsOf(trap).contains(place.feet + 0.2f * axis::up); };
        const auto out = std::find_if_not(way.begin(), way.end(), isInReach);
        if (std::any_of(out, way.end(), isInReach)) return trap;
    }
    return {};
}

std::vector<Bounds> placesToShun() {
    std::vector<Bounds> places = avoided;
    addStandingFurniture(places);
    std::vector<Object> traps;
    findAllTagged("beartrap", traps);
    for (Object trap : traps) places.push_back(grown({trap.position(), trap.position()}, 1.5f));
    for (const auto& [walker, distance] : avoidedWalkers)
        for (float part : {1.0f, 0.75f, 0.55f, 0.35f})
            if (Vec3 half(distance * part, 2.5f, distance * part); walker.isActive())
                places.push_back({walker.position() - half, walker.position() + half});
    return places;
}

/// Follows one way, until it ends or something comes between.
class Walk {
public:
    enum class End { arrived, atDoor, needsPosture, blocked, astray, newTrap };

    Walk(std::vector<Place> way, std::span<const Bounds> shunned)
        : way_(std::move(way)), shunned_(shunned), traps_(trapCount()) {}

    End follow() {
        LookThumb look;
        StickThumb stick;
        for (double progressAt = session().gameSeconds();; frames()) {
            requireControl();
            if (advance()) progressAt = session().gameSeconds();
            if (session().gameSeconds() - progressAt > 1.5) return End::blocked;
            if (glm::distance(feet(), way_[at_].feet) > 2.8f) return End::astray;
            if (doorAhead()) return End::atDoor;
            if (trapCount() != traps_) return End::newTrap;
            if (wantsCrouch() != isCrouched() && isShown("PlayerHukarSigButton")) return End::needsPosture;

            Vec3 toAim = level(way_[aim_].feet - feet());
            bool isLastLeg = aim_ + 1 == way_.size();
            if (isLastLeg && glm::length(toAim) < 0.1f) return End::arrived;
            if (keptInView) {
                look.turnTowards(keptInView() - eye().position());
            } else if (Vec3 view = level(ahead(5).feet - feet()); glm::length(view) > 1) {
                look.turnTowards(glm::normalize(view) + axis::down * 0.1f);
            }
            stick.push(isLastLeg ? toAim * std::min(2.0f, options().fps / 12)
                                 : normalizedOrZero(toAim) * StickThumb::allTheWay);
        }
    }

    const Place& ahead(std::size_t places) const { return way_[std::min(at_ + places, way_.size() - 1)]; }
    Object doorAhead() const {
        for (std::size_t i = 0; i <= 3; ++i)
            if (ahead(i).door) return ahead(i).door;
        return {};
    }
    /// Early, because the crouch button is hidden in the mouths of low places.
    bool wantsCrouch() const {
        for (std::size_t i = at_ > 0 ? at_ - 1 : 0; i <= at_ + 4 && i < way_.size(); ++i)
            if (way_[i].low) return true;
        return false;
    }

private:
    /// Moves on to the nearest place, and aims at the furthest that can be walked to in a straight line.
    bool advance() {
        auto away = [this](std::size_t i) { return glm::length(level(way_[i].feet - feet())); };
        const std::size_t before = at_;
        for (std::size_t i = at_ + 1; i <= aim_; ++i)
            if (away(i) < away(at_)) at_ = i;
        if (at_ == before && aim_ > at_) return false;

        aim_ = std::min(at_ + 1, way_.size() - 1);
        for (std::size_t i = aim_ + 1; i < way_.size() && i <= at_ + 8; ++i)
            if (floorMap().isOpenBetween(feet(), way_[i].feet, shunned_)) aim_ = i;
        return at_ != before;
    }

    /// A trap that is set while the player walks must be walked round too.
    static std::size_t trapCount() {
        static std::vector<Object> traps;
        findAllTagged("beartrap", traps);
        return traps.size();
    }

    std::vector<Place> way_;
    std::span<const Bounds> shunned_;
    std::size_t traps_;
    std::size_t at_ = 0, aim_ = 0;
};

void openOnTheWay(Object door) {
    Step step("open " + describe(door));
    const auto& leaf = *door.get<game::Openable>();
    waitFor([&] { return !leaf.DoorMoving; }, 3);
    if (isDoorToOpen(door) && aimAt(door, 3.9f)) pressOpen(door);
}

/// An open fridge or wardrobe can fence the player into a corner.
bool shutLeafNearby() {
    std::vector<Collider*> around;
    overlapCapsule(player().position(), 2.5f, 0, around);
    for (const Collider* collider : around) {
        const auto* leaf = collider->object().get<game::Openable>();
        if (!leaf || !leaf->DoorOpen || !aimAt(leaf->object(), 3.9f)) continue;
        pressOpen(leaf->object());
        return true;
    }
    return false;
}

/// Backs off sideways, to one side and the other in turn.
void wriggleFree(Vec3 blockedWay, int attempt) {
    Vec3 way = normalizedOrZero(level(blockedWay)), side = glm::cross(way, axis::up) * (attempt % 2 ? 1.0f : -1.0f);
    StickThumb stick;
    waitFor([&] { return requireControl(), stick.push(side - way * 0.6f), false; }, 0.25f);
}

}  // namespace

KeepInView::KeepInView(std::function<Vec3()> point) { keptInView = std::move(point); }
KeepInView::~KeepInView() { keptInView = {}; }

void avoid(const Bounds& place) { avoided.push_back(place); }

void avoid(Object walker, float distance) { avoidedWalkers.emplace_back(walker, distance); }

bool walkToPlace(Vec3 near, float range, const FloorMap::Goal& isGoal) {
    constexpr int mostPlans = 40;
    std::vector<Bounds> blocked;
    for (int plan = 0; plan < mostPlans; ++plan) {
        requireControl();
        floorMap().refresh();
        // Afresh for each plan: a door that swings open on the way can push a set trap across the floor.
        std::vector<Bounds> shunned = placesToShun();
        shunned.insert(shunned.end(), blocked.begin(), blocked.end());
        // A loose thing that the floor map walks through, such as a box pushed into a corner, may stand on the goal
        // itself: where the player was blocked is no goal.
        const auto isOpenGoal = [&](const Place& place) {
            return isGoal(place) && std::none_of(blocked.begin(), blocked.end(),
                                                 [&](const Bounds& b) { return b.contains(place.feet); });
        };
        std::vector<Place> way = floorMap().findWay(feet(), near, range, isOpenGoal, shunned);
        if (way.empty() && floorMap().wasHemmedIn() && shutLeafNearby()) continue;
        if (way.empty()) return false;
        // There is no way round it, but it does not stay for ever.
        if (const Object trap = trapOnTheWay(way)) {
            Step step("wait for " + describe(trap) + " to go");
            waitUntil([&] { return !trap; }, Ref<game::BearTrap>(trap)->timer + 1, "the trap on the way is gone");
            continue;
        }

        Walk walk(std::move(way), shunned);
        Walk::End end = walk.follow();
        for (frames(2); end == Walk::End::needsPosture; end = walk.follow(), frames(2))
            if (isShown("PlayerHukarSigButton")) setCrouched(walk.wantsCrouch());

        if (end == Walk::End::arrived) return true;
        if (end == Walk::End::atDoor) openOnTheWay(walk.doorAhead());
        if (end == Walk::End::astray) wait(0.5f);
        if (end == Walk::End::blocked) {
            Step step("blocked at " + describe(feet()));
            blocked.push_back(grown({walk.ahead(2).feet, walk.ahead(2).feet}, 0.6f));
            wriggleFree(walk.ahead(2).feet - feet(), plan);
        }
    }
    throw Failure("the player does not get to " + describe(near));
}

namespace {

constexpr float highestAboveFloor = 3;

FloorMap::Goal isUnder(Vec3 point, float within) {
    return [=](const Place& place) {
        float below = point.y - place.feet.y;
        return below > -1 && below < highestAboveFloor &&
               glm::length(level(point - place.feet)) <= std::max(within, 0.37f);
    };
}

}  // namespace

void walkTo(Vec3 point, float within) {
    Step step("walk to " + describe(point));
    clearWayTo(point);
    if (!walkToPlace(point, within + highestAboveFloor, isUnder(point, within))) throw Failure("there is no way there");
}

bool canWalkTo(Vec3 point, float within) {
    floorMap().refresh();
    return !floorMap().findWay(feet(), point, within + highestAboveFloor, isUnder(point, within), {}).empty();
}

std::vector<Vec3> wayBetween(Vec3 from, Vec3 to) {
    floorMap().refresh();
    std::vector<Vec3> points;
    for (const auto& place : floorMap().findWay(from, to, 0.5f + highestAboveFloor, isUnder(to, 0.5f), {}))
        points.push_back(place.feet);
    return points;
}

float wayLength(Vec3 from, Vec3 to) {
    const std::vector<Vec3> way = wayBetween(from, to);
    if (way.empty()) return std::numeric_limits<float>::infinity();
    float length = glm::distance(from, way.front());
    for (std::size_t i = 1; i < way.size(); ++i) length += glm::distance(way[i - 1], way[i]);
    return length;
}

}  // namespace playtest
