#include "game/enemies/spider.h"

#include "playtest/encounters.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

/// A step nearer to the nest than the spider allows.
constexpr Vec3 inRange = plan::spiderLoft.point(-13, 17.5f);
constexpr Vec3 outside = plan::spiderLoftDoor.point(0, 0, -3);

const game::spiderControll& spider() { return *named("Spider").get<game::spiderControll>(); }
Vec3 spiderBody() { return spider().object().position() + axis::up * 0.6f; }

void stirItUp() {
    walkTo(inRange + Vec3(2, 0, -1.5f), 0.5f);
    walkStraightTo(inRange, [] { return spider().huntPlayer; });
}

void getBitten() {
    Step step("bitten");
    stirItUp();
    track(
        spiderBody, [] { return glm::distance(spiderBody(), feet()) < 4; }, 5, "it comes running");
    shot("spider runs");
    waitUntil([] { return spider().SpiderBitePlayer; }, 3, "it bites");
    wait(1.3f);
    shot("bite");
    sleepItOff();
    expect(spider().spiderInNest && !spider().SpiderBitePlayer, "it is back in its nest");
}

/// The morning after the bite she may still be after the noise that the loft made. The player waits under a bed until
/// she has searched up there and gone down to the ground floor or the cellar, and any trap that she set is gone.
void waitOutHerSearch() {
    Step step("wait out her search");
    walkTo(plan::bed1.inFront(1.2f));
    press("BedButton1");
    waitUntil([] { return !player().isActive(); }, 2, "the player is hidden");
    const auto isDown = [] { return her().object().position().y < plan::upperY - 2; };  // Clear of all the stairs up.
    // A trap that she sets on the stairs up may leave no way past it. All at once, for she walks on while it lasts and
    // may come back up.
    waitUntil([&] { return isCalm() && isDown() && !findTagged("beartrap"); }, 360,
              "she has searched and gone down, and any trap that she left is gone");
    press("BedButton1");
    waitForControl(1);
}

void lureItAndLeave() {
    Step step("lured");
    waitOutHerSearch();
    keepHerOut();
    fetch(Item::meat);
    approach(tagged("platevind"));
    letHerIn();
    useOn(Item::meat, "platevind");
    waitUntil([] { return spider().spiderStartEat; }, 5, "it eats");
    expect(spider().meatOnPlate.isActive(), "the meat lies on the dish");
    shot("spider eats");
    walkTo(plan::spiderLoftPrize, 2.5f);
    walkTo(outside, 0.6f);
    waitUntil([] { return spider().spiderInNest; }, 20, "it goes home after its meal");
    expect(!spider().meatOnPlate.isOn(), "the meat is eaten");
}

void shutItIn() {
    Step step("shut in");
    keepHerOut();
    arm(Item::crossbow);
    walkTo(besideTheNest);
    letHerIn();
    shutTheSpiderIn();
    walkTo(plan::spiderHatch.inFront(2));
    wait(3);
    expect(hasControl() && day() == 2, "the loft is safe");
}

void shootIt() {
    Step step("shot");
    keepHerOut();
    arm(Item::shotgun);
    walkTo(besideTheNest);
    letHerIn();
    lookAt(spiderBody());
    shot("spider in its nest");
    stirItUp();
    track(
        spiderBody, [] { return glm::distance(spiderBody(), feet()) < 6; }, 5, "it comes running");
    fire();
    waitUntil([] { return spider().spiderDead; }, 1, "it dies");
    wait(2);
    shot("dead spider");
    waitUntil([] { return her().morvidIsFollow; }, 1, "she comes to avenge it");
    waitUntil([] { return !spider().object().isOn(); }, 7, "it is gone");
}

void spiderLoft() {
    startWithHerHeld();
    solve("loft door");
    letHerIn();
    getBitten();
    lureItAndLeave();
    shutItIn();

    relaunch();
    startWithHerHeld();
    solve("loft door");
    shootIt();
}

const Route route{"spider", spiderLoft};

}  // namespace
}  // namespace playtest
