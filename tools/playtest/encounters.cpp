#include "playtest/encounters.h"

#include "engine/core/boxes.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "game/enemies/noise_marker.h"
#include "game/enemies/spider.h"
#include "game/interaction/item_table.h"
#include "playtest/body.h"
#include "playtest/session.h"
#include "playtest/walking.h"

namespace playtest {
namespace {

std::string_view triggerOf(Item weapon) { return weapon == Item::crossbow ? "ShootArrowButton" : "ShootGunButton"; }

/// The walk from hiding to a trap's run-up, in seconds a metre, and what doors and the run-up add: more than the
/// robot ever takes, so that a trap it sets out for still lies there when it comes.
constexpr float secondsPerMetre = 0.4f, secondsBesides = 10;

/// She has gone so far that she takes a while to come back to the trap's noise.
bool isFarFrom(Object trap) { return wayLength(named("MorvidParent").position(), trap.position()) > 30; }

/// One that still waits for the player: a sprung trap holds nobody.
Ref<game::BearTrap> openTrap() {
    std::vector<Object> traps;
    findAllTagged("beartrap", traps);
    for (const Ref<game::BearTrap> trap : traps)
        if (!trap->beartrapOn) return trap;
    return {};
}

/// Ends with her kept out, either far off or where she stood when the trap had no more time left than the walk to it
/// takes: an untouched trap is gone 120 s after it was set. None, if the trap that she set is no longer open then.
Ref<game::BearTrap> haveHerSearch() {
    Step step("have her search");
    keepHerOut();
    fetch(Item::wrench);
    walkTo(scenes::plan::study.point(-22.5f, 11), 1);  // Far from any stairs.
    makeNoiseByDropping();
    fetch(Item::wrench);  // Into hiding with the player, so that no fetching stands between hiding and the trap.
    const Vec3 hiding = scenes::plan::bed1.inFront(1.2f);
    walkTo(hiding);
    press("BedButton1");
    letHerIn();
    waitUntil([] { return bool(findTagged("beartrap")); }, 120, "she drops a trap");
    wait(3);
    const Ref<game::BearTrap> trap = openTrap();
    const float walk = trap ? wayLength(hiding, trap.position()) * secondsPerMetre + secondsBesides : 0;
    double lookedAt = 0;
    const auto isDone = [&] {
        if (!trap || trap->beartrapOn || trap->timer < walk) return true;
        if (gameTime() - lookedAt < 0.5) return false;
        lookedAt = gameTime();
        return isFarFrom(trap);
    };
    waitUntil(isDone, 120, "she walks far off, or the trap runs out of time");
    keepHerOut();
    press("BedButton1");
    waitForControl(1);
    return trap && !trap->beartrapOn ? trap : Ref<game::BearTrap>();
}

Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }

/// Whether the player's whole body, above what a step clears, meets nothing on the straight walk from the point into
/// the trap: a thin leg of furniture slips between rays, so the body is swept along the walk, a little wider than it
/// is, for a straight walk by the stick sways a little.
bool isClearForTheBody(Vec3 from, Object trap) {
    constexpr float sway = 0.2f;
    const auto& body = *player().get<CapsuleMover>();
    const float lift = body.stepHeight, height = body.height() - lift, radius = body.radius() + sway;
    std::vector<Collider*> found;
    const int samples = int(std::ceil(glm::distance(from, trap.position()) / (radius / 2)));
    for (int i = 0; i <= samples; ++i) {
        const Vec3 feetThere = glm::mix(from, trap.position(), float(i) / float(samples));
        overlapCapsule(feetThere + axis::up * (lift + height / 2), radius, height, found);
        const bool isBlocked = std::any_of(found.begin(), found.end(), [&](const Collider* collider) {
            for (Object holder = collider->object(); holder; holder = holder.parent())
                if (holder == player() || holder == trap) return false;
            return collider->bounds().max.y > feetThere.y + lift;
        });
        if (isBlocked) return false;
    }
    return true;
}

/// A place on the player's side of the trap, from which a straight, level walk leads into it.
std::optional<Vec3> runUpTo(Object trap) {
    const float side = toEuler(lookRotation(feet() - trap.position())).y;
    for (const float turn : {0.0f, 20.0f, -20.0f, 45.0f, -45.0f}) {
        const Vec3 way = euler(0, side + turn, 0) * axis::forward, place = trap.position() + way * 2.6f;
        const auto floor = raycast(place + axis::up, axis::down, 1.1f);
        const bool isLevel = floor && floor->distance > 0.9f && floor->normal.y > 0.99f;
        if (isLevel && isClearForTheBody(floor->point, trap) && canWalkTo(place)) return place;
    }
    return {};
}

/// She comes back solid, and at once feels a player who stands within her reach: such a player steps out of it first.
void stepOutOfHerReach() {
    if (!player().isActive() || !hasControl()) return;
    const Object morvid = named("MorvidParent");
    const float reach = morvid.get<SphereCollider>()->radius() + player().get<CapsuleMover>()->radius();
    const auto isOut = [&](const FloorMap::Place& place) {
        const Vec3 apart = place.feet - morvid.position();
        return glm::length(level(apart)) > reach + FloorMap::spacing || std::abs(apart.y) > 2;
    };
    if (isOut({feet()})) return;
    Step step("step out of her reach");
    if (!walkToPlace(morvid.position(), reach + 3, isOut)) throw Failure("there is no way out of her reach");
}

}  // namespace

void assembleShotgun() {
    for (const Item part : {Item::shotgunPart2, Item::shotgunPart3, Item::shotgunPart1}) {
        fetch(part);
        walkTo(scenes::plan::shotgunTable.inFront(0.9f));
    }
}

const game::EnemyAIMorvid& her() { return *named("MorvidParent").get<game::EnemyAIMorvid>(); }

bool isCalm() { return !her().morvidHearObject && !her().MorvidSearching && !her().morvidIsFollow; }

void letHerIn() {
    Step step("let her in from " + describe(named("MorvidParent").position()));
    stepOutOfHerReach();
    session().holdMorvid(false);
    frames();
}

void keepHerOut() {
    Step step("keep her out");
    session().holdMorvid(true);
    frames();
}

void startWithHerHeld() {
    options().enemy = true;
    keepHerOut();
    startGame();
}

bool isDrawnTo(const Bounds& place) {
    return !session().isHoldingMorvid() && place.contains(her().navComponent->destination());
}

void makeNoiseByDropping() {
    const Object before = findNamed(game::marker::newest);
    drop();
    waitUntil([&] { return findNamed(game::marker::newest) != before; }, 3, "it lands with a noise");
    wait(1);
}

void sleepItOff() {
    const int today = day();
    waitUntil([&] { return day() == today + 1; }, 15, "the next day");
    waitForControl();
}

void arm(Item weapon) {
    Step step(fmt::format("arm with {}", game::kindOf(weapon).tag));
    if (weapon == Item::shotgun && heldItem() != weapon && !findTagged("shotgun")) assembleShotgun();
    fetch(weapon);
    if (isShown(triggerOf(weapon))) return;
    if (weapon == Item::shotgun) walkTo(scenes::plan::shotgunTable.inFront(1.5f), 0.6f);
    fetch(weapon == Item::crossbow ? Item::dart : Item::shell);
    expect(isShown(triggerOf(weapon)), "it is loaded");
}

void track(const std::function<Vec3()>& point, const Condition& until, float seconds, std::string_view what) {
    LookThumb thumb;
    waitUntil([&] { return thumb.turnTowards(point() - eye().position()) < 3 && until(); }, seconds, what);
}

void fire() { press(triggerOf(heldItem().value_or(Item::shotgun))); }

void shutTheSpiderIn() {
    const auto& spider = *findComponent<game::spiderControll>();
    waitUntil([&] { return spider.spiderInNest; }, 20, "the spider is in its nest");
    lookAt(scenes::plan::spiderHatchButton.center() + axis::up * 0.2f);
    fire();
    waitUntil([&] { return !spider.object().isOn(); }, 2, "the hatch drops");
}

Ref<game::BearTrap> haveHerSetATrap() {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const auto trap = haveHerSearch();
        if (trap && isFarFrom(trap)) {
            fetch(Item::wrench);
            walkTo(trap.position(), 2.8f);
            if (const auto place = runUpTo(trap)) {
                walkTo(*place, 0.5f);
                walkStraightTo(*place);  // Onto the run-up that was found clear, not merely near it.
                return trap;
            }
        }
        waitUntil([] { return !findTagged("beartrap"); }, 121, "the traps that cannot be used are gone");
    }
    throw Failure("she sets no trap on open floor far from her");
}

void stepIn(const Ref<game::BearTrap>& trap) {
    lookAt(trap.position());
    shot("set trap");
    walkStraightTo(trap.position(), [&] { return trap->playerStuck; });
    expect(!hasControl() && !isShown("PlayerHukarSigButton"), "the trap holds the player");
    const Bounds aroundIt = grown({trap.position(), trap.position()}, Vec3(1.5f, 2, 1.5f));
    waitUntil([&] { return isDrawnTo(aroundIt); }, 1, "she makes for the trap");
}

}  // namespace playtest
