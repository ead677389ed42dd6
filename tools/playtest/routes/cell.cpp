#include "game/enemies/alarm_lamp.h"
#include "game/house/openable.h"
#include "playtest/encounters.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

/// The door between the attic stairs and the cell, which shuts and locks itself behind whoever opens it.
const game::Openable& atticDoor() { return *named("AtticDoor").get<game::Openable>(); }
bool isAtticDoorLocked() { return !atticDoor().DoorMoving && atticDoor().object().hasTag("innerdoorLocked"); }

/// She unlocks it on her way through, and it locks itself again behind her.
void waitForHerToPassTheAtticDoor(float seconds, std::string_view why) {
    waitUntil([] { return atticDoor().DoorOpen; }, seconds, fmt::format("she opens the attic door {}", why));
    waitUntil(isAtticDoorLocked, 6, "it locks itself behind her");
}

void getLockedInAndOut() {
    Step step("locked in");
    startWithHerHeld();
    walkTo(plan::cellFront.position);
    letHerIn();
    lookAt(plan::atticDoor.center());
    waitUntil(isAtticDoorLocked, 6, "the attic door shuts and locks itself behind the player");
    shot("attic door");
    lookAt(plan::cellCamera.center());
    shot("camera");
    walkTo(plan::cage.position);
    waitUntil([] { return bool(findTagged("prisondoorlocked")); }, 3, "the door locks");
    const auto lamp = findComponent<game::camLampBlink>();
    expect(her().playerInPrison && !lamp->soundOff, "the alarm sounds");
    waitUntil([] { return isDrawnTo(plan::cell.inside()); }, 1, "she makes for the cell");
    lookAt(plan::cageDoor.center());

    waitForHerToPassTheAtticDoor(90, "to come to the cell");
    waitUntil([] { return her().prisondoorClosed; }, 30, "she comes to the bars");
    expect(lamp->soundOff, "the alarm stops");
    wait(3);
    shot("at the bars");
    waitForHerToPassTheAtticDoor(300, "to go away again");
    waitUntil([] { return her().object().position().y < plan::atticY - 2; }, 60, "she goes away");
    waitUntil([] { return !findTagged("beartrap"); }, 121, "the trap that she left on her way out is gone");

    // The way out leads past the foot of the attic stairs, so the player waits until she has gone further down.
    waitUntil([] { return her().object().position().y < plan::upperY - 2; }, 240, "she goes downstairs");
    keepHerOut();  // while the tools for the bars are fetched
    solve("cage");
    letHerIn();
    walkTo(plan::boxRoom.middle(), 2);
    expect(day() == 1 && !her().playerInPrison && !her().playerHiding, "the player is out");
    expect(isAtticDoorLocked(), "by the crawl space, round the locked attic door");
    expect(bool(findTagged("plankavind")), "a plank is left for the hole");
}

void breakTheCameraFirst() {
    Step step("camera broken");
    relaunch();
    startWithHerHeld();
    fetch(Item::hammer);
    walkTo(plan::cellFront.position);
    letHerIn();
    useOn(Item::hammer, "camera");
    shot("broken camera");
    walkTo(plan::cage.position);
    wait(3);
    expect(!her().playerInPrison && !findTagged("prisondoorlocked"), "the door stays open");
    walkTo(plan::cellFront.position);
}

void cell() {
    getLockedInAndOut();
    breakTheCameraFirst();
}

const Route route{"cell", cell};

}  // namespace
}  // namespace playtest
