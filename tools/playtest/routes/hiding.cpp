#include "game/enemies/morvid.h"
#include "game/enemies/pursuer.h"
#include "playtest/playtest.h"
#include "scenes/house/plan.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;
using game::EnemyAIMorvid;

struct Place {
    std::string_view button;
    plan::Spot spot;
    bool EnemyAIMorvid::*flag;
};
constexpr Place bed1{"BedButton1", plan::bed1, &EnemyAIMorvid::hidingUnderBed1};
constexpr Place bed2{"BedButton2", plan::bed2, &EnemyAIMorvid::hidingUnderBed2};
constexpr Place bed3{"BedButton3", plan::bed3, &EnemyAIMorvid::hidingUnderBed3};
constexpr Place houseCoffin{"CoffinButton", plan::houseCoffin, &EnemyAIMorvid::hidingInCoffin4};
constexpr Place yardCoffin{"CoffinButtonBackyard", plan::yardCoffin, &EnemyAIMorvid::hidingInCoffinBY};

const EnemyAIMorvid& morvid() { return *named("MorvidParent").get<EnemyAIMorvid>(); }

void standBeside(const Place& place) { walkTo(place.spot.inFront(1.2f)); }

void hideIn(const Place& place) {
    press(place.button);
    waitUntil([&] { return morvid().*place.flag && !player().isActive(); }, 1, "the player is hidden");
}

void comeOutOf(const Place& place) {
    press(place.button);
    waitForControl(1);
    expect(!(morvid().*place.flag), "the player is out again");
    expect(glm::dot(player().forward(), place.spot.pose().rotation * axis::forward) > 0.99f, "facing the room");
}

void tryOut(const Place& place) {
    Step step(std::string(place.button));
    standBeside(place);
    hideIn(place);
    shot(place.button);
    comeOutOf(place);
}

void crawlInto(Vec3 point, Vec3 wayOut, std::string_view name) {
    Step step{std::string(name)};
    walkTo(point);
    expect(morvid().playerInHole && !isShown("PlayerHukarSigButton"), "out of her reach, with no room to stand");
    shot(name);
    walkTo(wayOut, 1);
    expect(!morvid().playerInHole && isShown("PlayerHukarSigButton"), "out in the open again");
}

void standInAWardrobe() {
    Step step("wardrobe");
    constexpr plan::Spot wardrobe = plan::bedroomWardrobe;
    walkTo(wardrobe.inFront(2.8f), 0.6f);
    lookAt(wardrobe.center());
    press("OpenDoorButton");
    wait(2);
    walkStraightTo(wardrobe.position);
    expect(morvid().playerHiding, "hidden in the wardrobe");
    walkStraightTo(wardrobe.inFront(2));
    expect(!morvid().playerHiding, "out of the wardrobe");
}

void shutInTheWalkInWardrobe() {
    Step step("walk-in wardrobe");
    constexpr plan::Spot wardrobe = plan::walkInWardrobe;
    const auto& pursuer = *named("Farmhand").get<game::AIfollow>();
    walkTo(plan::northTunnel.middle(), 1);
    waitUntil([&] { return canWalkTo(wardrobe.inFront(2.5f)); }, 200, "the farmhand opens the crypt");
    walkTo(wardrobe.inFront(2.5f));
    walkStraightTo(wardrobe.point(0, 0, -0.5f), [&] { return pursuer.playerHiding; });
    wait(1);
    lookAt(wardrobe.inFront(3) + axis::up * 2.0f);
    expect(pursuer.playerHiding && inView().name() == "WardrobeDoor", "the doors have shut");
    shot("walk-in wardrobe");
    press("WardrobeDoorButton");
    wait(1);
    walkStraightTo(wardrobe.inFront(2.5f));
    expect(!pursuer.playerHiding && !isShown("WardrobeDoorButton"), "the doors have opened");
}

void climbFrom(const plan::Spot& from, const plan::Spot& to) {
    Step step("window");
    walkTo(from.position);
    lookAt(plan::climbingWindow.center());
    press("OpenDoorButton");
    wait(1);
    shot("window climb");
    waitForControl(2);
    expect(glm::distance(feet(), to.position) < 0.3f, "on the other side of the window");
}

void tryEveryPlace() {
    options().enemy = false;
    startGame();
    tryOut(bed1);
    standInAWardrobe();
    tryOut(bed2);
    crawlInto(plan::place::crawlHole, plan::bathroomDoor.point(0, 0, 3), "crawl hole");
    crawlInto(plan::duct.point(15, 9.5f), plan::cage.position, "duct");
    tryOut(bed3);
    climbFrom(plan::windowInside, plan::windowOutside);
    tryOut(yardCoffin);
    climbFrom(plan::windowOutside, plan::windowInside);
    tryOut(houseCoffin);
    shutInTheWalkInWardrobe();
}

/// Bumps into a furnishing and steps back, which calls her when it hits the floor.
void knockOver(const plan::Spot& furnishing, Vec3 from) {
    const auto isHeard = [] { return morvid().morvidHearObject; };
    walkTo(from, 0.6f);
    walkStraightTo(furnishing.position, [&, until = gameTime() + 1.5] { return isHeard() || gameTime() > until; });
    walkStraightTo(from, isHeard);
    waitUntil(isHeard, 5, "she hears it fall");
}

void surviveUnseen() {
    Step step("unseen under a bed");
    constexpr plan::Spot chair = plan::furnishing::ChairSR1;
    knockOver(chair, chair.position + Vec3(-1.5f, 0, 1.5f));
    standBeside(bed1);
    hideIn(bed1);
    const auto isInTheBedroom = [] { return plan::bedroom.inside().contains(morvid().object().position() + axis::up); };
    waitUntil(isInTheBedroom, 90, "she comes to look");
    wait(3);
    shot("her feet");
    waitUntil([&] { return !isInTheBedroom(); }, 120, "she goes away again");
    wait(15);
    comeOutOf(bed1);
    expect(day() == 1, "the day goes on");
}

void hideInPlainSight(const Place& place) {
    Step step("seen going into " + std::string(place.button));
    const int today = day();
    standBeside(place);
    // From further off she would give up before she got there.
    waitUntil([] { return morvid().seePlayer && morvid().distance < 9; }, 300, "she sees the player");
    hideIn(place);
    waitUntil([] { return morvid().morvidLookUnderBed || player().isActive(); }, 30, "she finds the player");
    wait(0.5f);
    shot("found");
    wait(0.8f);
    shot("taken");
    waitUntil([&] { return day() == today + 1; }, 15, "the next day");
    waitForControl();
    expect(glm::distance(feet(), plan::playerStart.position) < 0.3f, "awake beside the bed");
}

void hideFromHer() {
    options().enemy = true;
    relaunch();
    startGame();
    surviveUnseen();

    constexpr plan::Spot picture = plan::furnishing::TavlaSR1;
    knockOver(picture, picture.inFront(1.5f));
    hideInPlainSight(bed1);

    // She may meet the player on the long way down, which only costs a day.
    for (;; waitForControl()) {
        try {
            constexpr plan::Spot candlestick = plan::furnishing::LjusstakeCellar;
            knockOver(candlestick, candlestick.inFront(1.5f));
            standBeside(houseCoffin);
            break;
        } catch (const LostControl&) {
        }
    }
    hideInPlainSight(houseCoffin);
    walkTo(plan::bedroom.middle(), 1);
}

void hiding() {
    tryEveryPlace();
    hideFromHer();
}

const Route route{"hiding", hiding};

}  // namespace
}  // namespace playtest
