/*
 * Gets items into the player's hand and to their targets, solving on the way whatever obstacle
 * bars the path. Obstacles enter a shared table as they are constructed; fetch() and useOn() ask
 * it which of them lie between the player and a point, and solve those first. Solving may itself
 * fetch other items, so these functions call each other recursively, and a flag on each obstacle
 * keeps that from going round in circles.
 */
#include "engine/physics/rigid_body.h"
#include "game/interaction/pick_up.h"
#include "playtest/body.h"
#include "playtest/reaching.h"
#include "playtest/session.h"
#include "playtest/walking.h"

namespace playtest {
namespace {

struct KnownObstacle : Obstacle::Rule {
    bool beingSolved = false;
};

// The table is made at its first use, so an Obstacle constructed during static initialisation in
// another file finds it ready.
std::map<std::string, KnownObstacle, std::less<>>& obstacles() {
    static std::map<std::string, KnownObstacle, std::less<>> known;
    return known;
}

bool bars(const KnownObstacle& obstacle, Vec3 point) {
    const Bounds& place = obstacle.place;
    bool between =
        obstacle.shutsIn ? place.contains(player().position()) && !place.contains(point) : place.contains(point);
    // An obstacle that is being solved bars nothing, so its own solution can fetch and walk past
    // it without starting it again.
    return between && !obstacle.beingSolved && !obstacle.isSolved();
}

void solve(KnownObstacle& obstacle) {
    if (obstacle.isSolved()) return;
    Step step("solve " + obstacle.name);
    expect(!std::exchange(obstacle.beingSolved, true), "it does not keep what is needed to solve it");
    // Lowers the flag on every way out, a thrown failure included. It comes after the check, so a
    // nested call that fails there leaves the flag of the outer one alone.
    std::unique_ptr<bool, void (*)(bool*)> reset(&obstacle.beingSolved, [](bool* flag) { *flag = false; });
    obstacle.solve();
    waitUntil(obstacle.isSolved, 10, "it is solved");
}

/// Of several, one that is free to take; of those, the nearest.
Object locate(Item item) {
    std::vector<Object> found;
    findAllTagged(game::kindOf(item).tag, found);
    auto trouble = [](Object copy) {
        const bool barred = isBehindAnObstacle(middleOf(copy));
        // Height counts fourfold: a copy 3 straight above weighs 12 and loses to one 10 away on
        // the level. The 1000 puts barred copies behind the free ones, yet they can still be
        // chosen if there is nothing else.
        return glm::length((copy.position() - feet()) * Vec3(1, 4, 1)) + (barred ? 1000 : 0);
    };
    auto best =
        std::min_element(found.begin(), found.end(), [&](Object a, Object b) { return trouble(a) < trouble(b); });
    return best == found.end() ? Object() : *best;
}

}  // namespace

Obstacle::Obstacle(Rule rule) {
    std::string name = rule.name;
    // The name is copied out beforehand because the rule is moved from here. A second obstacle
    // with the same name is not entered.
    obstacles().emplace(std::move(name), KnownObstacle{std::move(rule)});
}

KnownObstacle& knownObstacle(std::string_view name) {
    auto known = obstacles().find(name);
    if (known == obstacles().end()) throw Failure(fmt::format("there is no obstacle named \"{}\"", name));
    return known->second;
}

void solve(std::string_view obstacle) { solve(knownObstacle(obstacle)); }

bool isSolved(std::string_view obstacle) { return knownObstacle(obstacle).isSolved(); }

bool isBehindAnObstacle(Vec3 point) {
    return std::any_of(obstacles().begin(), obstacles().end(),
                       [&](const auto& entry) { return bars(entry.second, point); });
}

void clearWayTo(Vec3 point) {
    for (auto& entry : obstacles())
        if (bars(entry.second, point + axis::up * 0.01f)) solve(entry.second);
}

void fetch(Item item) {
    if (heldItem() == item) return;
    Step step(fmt::format("fetch {}", game::kindOf(item).tag));
    // Goes through the table in order of name and stops solving as soon as a copy of the item can
    // be located.
    for (auto& entry : obstacles())
        if (entry.second.hidesItsPrize && !entry.second.beingSolved && !locate(item)) solve(entry.second);

    // Clearing the way may move the item, or use the hand for something else.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (heldItem() == item) return;  // A press that was still pending has taken it.
        Object found = locate(item);
        expect(bool(found), "it is somewhere in the house");
        clearWayTo(middleOf(found));
        if (heldItem() == item) return;
        if (found != locate(item)) continue;
        // A loose item may still be rolling, so it gets up to 3 seconds to come to rest. It may
        // also vanish meanwhile, which ends the wait and leads to another attempt.
        if (const auto* body = found.get<RigidBody>()) waitFor([&] { return !found || body->isAsleep(); }, 3);
        if (!found) continue;
        use(found);
        // Items numbered from handItemCount on are not expected in the hand, so for them one use
        // is enough.
        if (heldItem() == item || std::size_t(item) >= game::handItemCount) return;
        requireControl();
    }
    throw Failure("it does not come into the hand");
}

void useOn(Item item, std::string_view targetTag) {
    Step step(fmt::format("use {} on {}", game::kindOf(item).tag, targetTag));
    // The way is cleared before the fetch, since solving an obstacle can leave something else in
    // the hand.
    clearWayTo(middleOf(tagged(targetTag)));
    fetch(item);
    use(tagged(targetTag));
}

bool escapeTrap() {
    if (!findTagged("BearTrapActivated") || hasControl()) return false;
    const Object trap = tagged("BearTrapActivated");
    Step step("get out of the trap");
    expect(aimAt(trap, game::pickUp::reach), "the trap can be seen");
    hold("TrapButton", 4, [&] { return !trap; });
    return true;
}

void drop() {
    press("DropButton");
    expect(!heldItem(), "the hand is empty");
}

}  // namespace playtest
