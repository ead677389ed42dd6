/*
 * Tries the places where the player can hide, first with Morvid held, then with her let in. A
 * small record ties a place's button to its spot in the plan and to the flag that she keeps for
 * it, and the helpers for going in and coming out work from that record alone. The stages share
 * one running game and its day count, so their order matters: the trials and the unseen stay must
 * leave it at day 1, after which being found in a place costs a day each time.
 */
#include "game/enemies/pursuer.h"
#include "playtest/encounters.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;
using game::EnemyAIMorvid;

struct Place {
    std::string_view button;
    plan::Spot spot;
    // A pointer to a member, read as her().*place.flag, so that one set of helpers serves every
    // place: with bed1 it reads her hidingUnderBed1.
    bool EnemyAIMorvid::*flag;
};
constexpr Place bed1{"BedButton1", plan::bed1, &EnemyAIMorvid::hidingUnderBed1};
constexpr Place bed2{"BedButton2", plan::bed2, &EnemyAIMorvid::hidingUnderBed2};
constexpr Place bed3{"BedButton3", plan::bed3, &EnemyAIMorvid::hidingUnderBed3};
constexpr Place houseCoffin{"CoffinButton", plan::houseCoffin, &EnemyAIMorvid::hidingInCoffin4};
constexpr Place yardCoffin{"CoffinButtonBackyard", plan::yardCoffin, &EnemyAIMorvid::hidingInCoffinBY};

void standBeside(const Place& place) { walkTo(place.spot.inFront(1.2f)); }

void hideIn(const Place& place) {
    press(place.button);
    // Both are needed: the flag tells that it is this place that was entered, and the inactive
    // player that the going in has taken effect.
    waitUntil([&] { return her().*place.flag && !player().isActive(); }, 1, "the player is hidden");
}

void comeOutOf(const Place& place) {
    press(place.button);
    waitForControl(1);
    expect(!(her().*place.flag), "the player is out again");
    // The dot product of two unit vectors, so above 0.99 allows about 8 degrees to either side.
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
    expect(her().playerInHole && !isShown("PlayerHukarSigButton"), "out of her reach, with no room to stand");
    shot(name);
    walkTo(wayOut, 1);
    expect(!her().playerInHole && isShown("PlayerHukarSigButton"), "out in the open again");
}

void standInAWardrobe() {
    Step step("wardrobe");
    constexpr plan::Spot wardrobe = plan::bedroomWardrobe;
    walkTo(wardrobe.inFront(2.8f), 0.6f);
    lookAt(wardrobe.center());
    press("OpenDoorButton");
    wait(2);
    walkStraightTo(wardrobe.position);
    expect(her().playerHiding, "hidden in the wardrobe");
    walkStraightTo(wardrobe.inFront(2));
    expect(!her().playerHiding, "out of the wardrobe");
}

void shutInTheWalkInWardrobe() {
    Step step("walk-in wardrobe");
    constexpr plan::Spot wardrobe = plan::walkInWardrobe;
    // This wardrobe is told by the farmhand's own playerHiding, not by Morvid's as in the bedroom
    // wardrobe.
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

// Serves both directions, as the window's middle is looked at from whichever side the player
// stands on.
void climbFrom(const plan::Spot& from, const plan::Spot& to) {
    Step step("window");
    walkTo(from.position);
    lookAt(plan::climbingWindow.center());
    press("OpenDoorButton");
    wait(0.4f);
    shot("window climb");
    wait(0.6f);
    waitForControl(2);
    expect(glm::distance(feet(), to.position) < 0.3f, "on the other side of the window");
}

void tryEveryPlace() {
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

/// Drops something beside the hiding place, which brings her there.
void lureHerTo(const Place& place) {
    // She is kept out while the wrench is fetched and carried, so that the drop is what calls her.
    keepHerOut();
    fetch(Item::wrench);
    // Gravel swallows the noise, so in the yard it is made just inside the woodshed.
    place.button == yardCoffin.button ? walkTo(plan::shedDoorway.inFront(-2)) : standBeside(place);
    letHerIn();
    drop();
    // No more waiting than that: where she is near, and fast, she is there in a moment.
    waitUntil([] { return her().morvidHearObject; }, 3, "she hears it land");
    // Brings the player back from the woodshed to the yard coffin; at the other places the player
    // is there already.
    standBeside(place);
}

void surviveUnseen() {
    Step step("unseen under a bed");
    lureHerTo(bed1);
    hideIn(bed1);
    const auto isInTheBedroom = [] { return plan::bedroom.inside().contains(her().object().position() + axis::up); };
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
    // From further off she would give up before she got there.
    const auto seesThePlayer = [] { return her().seePlayer && her().distance < 6.5f; };
    // All three must be clear, as a noise heard, a search or a chase may each still bring her. It
    // ends the wait early, so that she can be called again.
    const auto hasGivenUp = [] { return !her().morvidHearObject && !her().MorvidSearching && !her().morvidIsFollow; };
    // A newer noise on her way, such as a thing that she knocks over, may draw her off: then she is called again.
    for (int call = 0; !seesThePlayer(); ++call) {
        // Calls 0, 1 and 2 each lure her once; if she has still not seen the player, the fourth
        // turn fails here.
        expect(call < 3, "she comes when called");
        lureHerTo(place);
        waitUntil([&] { return seesThePlayer() || hasGivenUp(); }, 90, "she sees the player");
    }
    hideIn(place);
    // Either sign will do, since she may be seen looking under the bed or the player may already
    // be back in the scene.
    waitUntil([] { return her().morvidLookUnderBed || player().isActive(); }, 30, "she finds the player");
    wait(0.5f);
    shot("found");
    wait(0.8f);
    shot("taken");
    waitUntil([&] { return day() == today + 1; }, 15, "the next day");
    waitForControl();
    expect(glm::distance(feet(), plan::playerStart.position) < 0.3f, "awake beside the bed");
    keepHerOut();
}

void hiding() {
    startWithHerHeld();
    tryEveryPlace();
    surviveUnseen();
    for (const Place& place : {bed1, bed2, bed3, houseCoffin, yardCoffin}) {
        // Each place costs a day, so bed1 to houseCoffin take the game from day 1 to day 5. Being
        // caught then would end it with no next day to wait for, so yardCoffin gets a new game.
        if (day() == 5) {
            relaunch();
            startGame();
        }
        hideInPlainSight(place);
    }
    // The last round ended with her kept out; this lets her in again before the bed is tried once
    // more.
    letHerIn();
    tryOut(bed1);
}

const Route route{"hiding", hiding};

}  // namespace
}  // namespace playtest
