#include "engine/physics/rigid_body.h"
#include "playtest/body.h"
#include "playtest/encounters.h"
#include "playtest/escapes.h"
#include "playtest/session.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

/// In the boiler room, with a clear view through the doorway to where she starts.
constexpr Vec3 ambush = plan::boilerRoom.point(16, 21);

Vec3 herFeet() { return her().object().position(); }

void watchHerFallAndReturn(std::string_view name, bool byShot) {
    // By difficulty: after an ordinary hit, and after a shot.
    constexpr float absences[][2] = {{60, 90}, {120, 150}, {30, 60}, {20, 35}};
    waitUntil([] { return bool(findNamed("MorvidRagdoll(Clone)")); }, 4, "she goes down");
    const double fell = gameTime();
    const float floor = herFeet().y;
    const Object head = findNamed("MorvidRagdoll(Clone)").descendant("Head");
    wait(0.5f);
    shot(fmt::format("{} falling", name));
    wait(4);
    if (hasControl()) lookAt(head.position());
    shot(fmt::format("{} down", name));
    waitUntil([&] { return glm::length(head.get<RigidBody>()->velocity()) < 0.05f; }, 8, "she lies still");
    const float highest = name == "car" ? plan::car.size.y : 1.8f;  // She may come down on its roof.
    expect(head.position().y > floor && head.position().y < floor + highest, "she is down: " + describe(head));

    waitUntil([] { return !her().isKnockedOut(); }, 160, "she comes back");
    expect(std::abs(gameTime() - fell - absences[int(game::difficulty())][byShot]) < 1, "after her difficulty's time");
    expect(her().morvidDisaper.isActive() && !head, "in person");
    const Vec3 returnedAt = herFeet();
    waitUntil([&] { return glm::distance(herFeet(), returnedAt) > 1; }, 15, "she walks again");
    keepHerOut();
}

void lieInWait(Item weapon) {
    arm(weapon);
    walkTo(ambush);
    makeNoiseByDropping();
    arm(weapon);
    walkTo(ambush);
    letHerIn();
}

void shootHer(Item weapon, std::string_view name) {
    Step step{std::string(name)};
    lieInWait(weapon);
    track([] { return herFeet() + axis::up * 2.4f; }, [] { return her().distance < 9; }, 30, "she comes in range");
    fire();
    waitUntil([] { return her().isKnockedOut(); }, 1, "she is hit");
    shot(name);
    watchHerFallAndReturn(name, weapon == Item::shotgun);
}

void runHerOver() {
    Step step("car");
    repairCar();
    startCar();
    driveForward();
    press("ReverseButton");
    waitUntil([] { return isShown("ForwardButton"); }, 10, "the car reaches the back wall");
    letHerIn();
    waitUntil([] { return std::abs(herFeet().x - plan::car.position.x) < 3; }, 30, "she crosses before the car");
    press("ForwardButton");
    waitUntil([] { return her().hitByCar; }, 5, "the car hits her");
    watchHerFallAndReturn("car", false);
    press("CarButton");
    waitForControl(2);
}

void blowHerUp() {
    Step step("gas can");
    fetch(Item::gasCan);
    walkTo(ambush - Vec3(9, 0, 1.2f));
    makeNoiseByDropping();
    const Object can = tagged("gascan");
    lieInWait(Item::shotgun);
    track([&] { return can.position() + axis::up * 0.4f; }, [&] { return herFeet().x > can.position().x - 2; }, 30,
          "she passes the can");
    fire();
    waitUntil([] { return her().hitByGun; }, 1, "the blast takes her");
    watchHerFallAndReturn("blast", true);
}

void bakeHer() {
    Step step("sauna");
    open(tagged("bastuspakOff"));
    fetch(Item::wrench);
    walkTo(plan::sauna.point(10.6f, 6.8f), 0.6f);
    makeNoiseByDropping();
    walkTo(plan::houseCoffin.inFront(1.2f));
    press("CoffinButton");
    letHerIn();
    waitUntil([] { return her().morvidInBastu && her().MorvidSearching; }, 60, "she searches the sauna");
    wait(1);
    press("CoffinButton");
    waitForControl(1);
    open(named("SaunaDoor"));
    open(tagged("bastubomUppe"));
    expect(her().bastuBomNere && her().morvidInBastu, "she is barred in");
    wait(6);
    lookAt(plan::saunaDoor.point(0, 2.8f, 0));
    shot("sauna");
    waitUntil([] { return her().bastuKilled; }, 15, "the heat fells her");
    watchHerFallAndReturn("sauna", false);
}

void knockouts() {
    options().enemy = false;
    startGame();
    shootHer(Item::crossbow, "dart");
    shootHer(Item::shotgun, "shot");
    runHerOver();
    blowHerUp();
    bakeHer();
    shootHer(Item::crossbow, "second dart");
    expect(day() == 1, "she never got her hands on the player");
}

const Route route{"knockouts", knockouts};

}  // namespace
}  // namespace playtest
