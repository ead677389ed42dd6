#include "engine/physics/raycast.h"
#include "engine/physics/rigid_body.h"
#include "game/interaction/weapons.h"
#include "playtest/body.h"
#include "playtest/encounters.h"
#include "playtest/escapes.h"
#include "playtest/session.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

/// Near a corner of the boiler room, far from its three doorways and with a clear view of them past the safe, for she
/// may come through any. The gas can lies well out of the coffin's way.
constexpr Vec3 ambush = plan::boilerRoom.point(14.5f, 12.8f), canSpot = plan::boilerRoom.point(13.5f, 22.5f);

Vec3 herFeet() { return her().object().position(); }

/// A dart leaves from the crossbow, below and aside of the eye. The way from there must be clear too, of the open
/// safe's door for one, by the width of the dart's body and a little more below, for it drops as it flies.
bool isClearForADart(Vec3 to) {
    const Ref<game::ShootArrow> crossbow = findComponent<game::ShootArrow>();
    if (heldItem() != Item::crossbow || !crossbow) return true;
    const Vec3 from = crossbow->bulletSpawn.position();
    const Vec3 aside = glm::normalize(glm::cross(to - from, axis::up)) * 0.2f;
    const Vec3 above = axis::up * 0.1f, below = axis::down * 0.25f;
    for (const Vec3& offset : {Vec3(0), aside + above, aside + below, -aside + above, -aside + below}) {
        const auto hit = linecast(from + offset, to + offset);
        if (hit && !hit->hasTag("morvid") && hit->distance < glm::distance(from, to) - 0.3f) return false;
    }
    return true;
}

/// She walks in from wherever she was, so the shot waits until nothing stands between.
bool isInTheSights() {
    const auto hit = raycastFrom(eye(), 13);  // The shotgun's reach.
    return hit && hit->hasTag("morvid") && isClearForADart(hit->point);
}

/// All the way in before she may look: she sees a player who is still getting in, and takes the player out.
void hideIn(std::string_view button) {
    press(button);
    waitUntil([] { return !player().isActive(); }, 2, "the player is hidden");
}

/// Far from where she comes back, so that she does not come back to a player in plain view.
void hideWhileSheIsDown() {
    walkTo(plan::bed1.inFront(1.2f));
    hideIn("BedButton1");
}

/// She is held before the player comes out, wherever her walk has taken her.
void comeOutOfHiding() {
    keepHerOut();
    if (player().isActive()) return;
    press("BedButton1");
    waitForControl(1);
}

/// The player watches her fall, then hides while she is away, and under the bed hears her come back and walk again.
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
    if (name == "car") {
        press("CarButton");
        waitForControl(2);
    }
    hideWhileSheIsDown();

    waitUntil([] { return !her().isKnockedOut(); }, 160, "she comes back");
    expect(std::abs(gameTime() - fell - absences[int(game::difficulty())][byShot]) < 1, "after her difficulty's time");
    expect(her().morvidDisaper.isActive() && !head, "in person");
    const Vec3 returnedAt = herFeet();
    // She may come back onto one of her waypoints, and wait there first.
    waitUntil([&] { return glm::distance(herFeet(), returnedAt) > 1; }, 30, "she walks again");
}

/// Where her way to the player comes into the boiler room, as a player who hears her steps would know.
void faceHerWayIn() {
    for (const Vec3& point : wayBetween(herFeet(), feet()))
        if (plan::boilerRoom.inside().contains(point + axis::up)) return lookAt(point + axis::up * 2.4f);
}

void lieInWait(Item weapon) {
    comeOutOfHiding();
    arm(weapon);
    walkTo(ambush);
    makeNoiseByDropping();
    arm(weapon);
    // Its leaf, if the walk has swung it open, stands between the ambush and the room.
    if (const Object door = named("SaunaDoor"); door.hasTag("innerdoorOpen")) open(door);
    walkTo(ambush);
    faceHerWayIn();
    letHerIn();
}

void shootHer(Item weapon, std::string_view name) {
    Step step{std::string(name)};
    lieInWait(weapon);
    track([] { return herFeet() + axis::up * 2.4f; }, isInTheSights, 30, "she comes into the sights");
    fire();
    waitUntil([] { return her().isKnockedOut(); }, 1, "she is hit");
    shot(name);
    watchHerFallAndReturn(name, weapon == Item::shotgun);
}

void runHerOver() {
    Step step("car");
    comeOutOfHiding();
    repairCar();
    startCar();
    driveForward();
    press("ReverseButton");
    waitUntil([] { return isShown("ForwardButton"); }, 10, "the car reaches the back wall");
    letHerIn();
    const auto isBeforeTheCar = [] {
        return plan::garage.inside().contains(herFeet() + axis::up) && std::abs(herFeet().x - plan::car.position.x) < 3;
    };
    waitUntil(isBeforeTheCar, 60, "she crosses before the car");
    press("ForwardButton");
    waitUntil([] { return her().hitByCar; }, 5, "the car hits her");
    watchHerFallAndReturn("car", false);
}

/// She is drawn to the can while the player lies in the coffin, and it goes off while she searches beside it.
void blowHerUp() {
    Step step("gas can");
    comeOutOfHiding();
    arm(Item::shotgun);
    walkTo(plan::houseCoffin.inFront(1.2f));
    drop();
    fetch(Item::gasCan);
    walkTo(canSpot);
    makeNoiseByDropping();
    const Object can = tagged("gascan");
    fetch(Item::shotgun);
    walkTo(plan::houseCoffin.inFront(1.2f));
    hideIn("CoffinButton");
    letHerIn();
    const auto isBesideIt = [&] { return glm::distance(herFeet(), can.position()) < 2.5f; };
    waitUntil([&] { return isBesideIt() && her().MorvidSearching; }, 60, "she searches beside the can");
    press("CoffinButton");
    waitForControl(1);
    track([&] { return can.position() + axis::up * 0.4f; }, isBesideIt, 3, "she is still beside the can");
    fire();
    waitUntil([] { return her().hitByGun; }, 1, "the blast takes her");
    watchHerFallAndReturn("blast", true);
}

void bakeHer() {
    Step step("sauna");
    comeOutOfHiding();
    open(tagged("bastuspakOff"));
    fetch(Item::wrench);
    walkTo(plan::sauna.point(10.6f, 6.8f), 0.6f);
    makeNoiseByDropping();
    walkTo(plan::houseCoffin.inFront(1.2f));
    hideIn("CoffinButton");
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

/// Over the frames in which she is free to walk, neither held nor down: she never lays hands on the player there. A
/// capture that begins there fails at once, and the time that she walked is told, for she is held most of the day.
class HandsOff {
public:
    HandsOff() {
        session().afterFrame = [this] {
            if (session().isHoldingMorvid() || her().isKnockedOut()) return;
            walked_ += 1 / options().fps;
            if (her().attackingPlayer || her().playerGetCaught)
                throw Failure(fmt::format("she gets her hands on the player, {:.0f} s into her walks", walked_));
        };
    }
    ~HandsOff() { session().afterFrame = {}; }
    HandsOff(const HandsOff&) = delete;
    float walked() const { return walked_; }

private:
    float walked_ = 0;
};

void knockouts() {
    startWithHerHeld();
    const HandsOff handsOff;
    shootHer(Item::crossbow, "dart");
    shootHer(Item::shotgun, "shot");
    runHerOver();
    blowHerUp();
    bakeHer();
    shootHer(Item::crossbow, "second dart");
    wait(20);
    expect(day() == 1 && !her().isKnockedOut(), "she is at large on the first day");
    fmt::print("she walked {:.0f} s and never got her hands on the player\n", handsOff.walked());
    session().figures["seconds_she_walked"] = fmt::format("{:.0f}", handsOff.walked());
}

const Route route{"knockouts", knockouts};

}  // namespace
}  // namespace playtest
