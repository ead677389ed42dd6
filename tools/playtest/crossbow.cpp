#include "playtest/crossbow.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigid_body.h"
#include "game/interaction/item_table.h"
#include "game/interaction/weapons.h"
#include "playtest/body.h"

namespace playtest {
namespace {

// Within her sight on normal, but not by much: she is often facing elsewhere, and a shot from further keeps out of her
// arms' way.
constexpr float reach = 20;

Vec3 chestOf(Object her) { return her.position() + axis::up * 2.4f; }

constexpr float dartSpeed = 30;

/// Where the dart meets her chest, for the way she walks and the way it drops.
Vec3 aimAt(Object her) {
    const float flight = glm::distance(eye().position(), chestOf(her)) / dartSpeed;
    const Vec3 walking = her.get<NavAgent>()->velocity();
    return chestOf(her) + walking * flight - gravity() * (flight * flight / 2);
}

constexpr float aimedWithin = 1.5f;  // Degrees.

/// How far the view is off the point that the dart should go to.
float degreesOffAim(const Watch& watch) {
    const Vec3 way = glm::normalize(aimAt(watch.body()) - eye().position());
    return glm::degrees(std::acos(glm::clamp(glm::dot(way, eye().forward()), -1.0f, 1.0f)));
}

}  // namespace

Vec3 aimPoint(const Watch& watch) { return aimAt(watch.body()); }

bool isAimed(const Watch& watch) { return degreesOffAim(watch) < aimedWithin && hasClearShot(watch); }

bool isArmed() { return heldItem() == Item::crossbow && isShown("ShootArrowButton"); }

float secondsToArm() {
    if (isArmed()) return 15;
    Vec3 at = feet();
    float way = 0;
    for (const Item item : {Item::crossbow, Item::dart}) {
        if (heldItem() == item) continue;
        const Object lying = findTagged(game::kindOf(item).tag);
        if (!lying) return 0;
        way += glm::distance(at, lying.position());
        at = lying.position();
    }
    return 1.5f * way / 5 + 4;
}

float secondsToShoot(const Watch& watch) {
    constexpr float degreesASecond = 540, steadying = 0.3f;
    return degreesOffAim(watch) / degreesASecond + steadying +
           glm::distance(eye().position(), chestOf(watch.body())) / dartSpeed;
}

bool hasClearShot(const Watch& watch) {
    const Vec3 chest = chestOf(watch.body());
    auto hit = raycast(eye().position(), chest - eye().position(), reach, viewMask);
    if (!hit || !hit->hasTag("morvid")) return false;
    const Vec3 from = findComponent<game::ShootArrow>()->bulletSpawn.position();
    const Vec3 side = glm::normalize(glm::cross(chest - from, axis::up)) * 0.2f;
    for (const Vec3& offset : {Vec3(0), side, -side, axis::up * 0.2f}) {
        const auto inTheWay = linecast(from + offset, chest + offset);
        if (inTheWay && !inTheWay->hasTag("morvid") && inTheWay->distance < glm::distance(from, chest) - 0.6f)
            return false;
    }
    return true;
}

bool shootAt(const Watch& watch) {
    LookThumb thumb;
    const auto isOnHer = [&] {
        return thumb.turnTowards(aimAt(watch.body()) - eye().position()) < aimedWithin && hasClearShot(watch);
    };
    if (!waitFor(isOnHer, 6)) return false;
    press("ShootArrowButton");
    return waitFor([&] { return watch.her().isKnockedOut(); }, 1.5f);
}

}  // namespace playtest
