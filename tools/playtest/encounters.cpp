#include "playtest/encounters.h"

#include "game/enemies/noise_marker.h"
#include "game/interaction/item_table.h"
#include "playtest/body.h"

namespace playtest {
namespace {

std::string_view triggerOf(Item weapon) { return weapon == Item::crossbow ? "ShootArrowButton" : "ShootGunButton"; }

void assembleShotgun() {
    for (const Item part : {Item::shotgunPart2, Item::shotgunPart3, Item::shotgunPart1}) {
        fetch(part);
        walkTo(scenes::plan::shotgunTable.inFront(0.9f));
    }
}

}  // namespace

const game::EnemyAIMorvid& her() { return *named("MorvidParent").get<game::EnemyAIMorvid>(); }

void letHerIn() {
    options().enemy = true;
    frames();
}

void keepHerOut() {
    options().enemy = false;
    frames();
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

Ref<game::BearTrap> haveHerSetATrap() {
    Step step("have her set a trap");
    fetch(Item::wrench);
    walkTo(scenes::plan::bedroom.point(-9.5f, 8), 0.6f);
    makeNoiseByDropping();
    walkTo(scenes::plan::bed1.inFront(1.2f));
    press("BedButton1");
    letHerIn();
    waitUntil([] { return bool(findTagged("beartrap")); }, 120, "she drops a trap");
    wait(3);
    keepHerOut();
    press("BedButton1");
    waitForControl(1);
    return findTagged("beartrap");
}

void stepIn(const Ref<game::BearTrap>& trap) {
    walkTo(trap.position(), 2.6f);
    lookAt(trap.position());
    shot("set trap");
    walkStraightTo(trap.position(), [&] { return trap->playerStuck; });
    expect(!hasControl() && !isShown("PlayerHukarSigButton") && her().morvidHearObject, "held, and she has heard");
}

}  // namespace playtest
