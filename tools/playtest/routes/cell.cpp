#include "game/enemies/alarm_lamp.h"
#include "playtest/encounters.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

void getLockedInAndOut() {
    Step step("locked in");
    startWithHerHeld();
    walkTo(plan::cellFront.position);
    lookAt(plan::cellCamera.center());
    shot("camera");
    letHerIn();
    walkTo(plan::cage.position);
    waitUntil([] { return bool(findTagged("prisondoorlocked")); }, 3, "the door locks");
    const auto lamp = findComponent<game::camLampBlink>();
    expect(her().playerInPrison && her().morvidHearObject && !lamp->soundOff, "the alarm calls her");
    lookAt(plan::cageDoor.center());

    waitUntil([] { return her().prisondoorClosed; }, 90, "she comes to the bars");
    expect(lamp->soundOff, "the alarm stops");
    wait(3);
    shot("at the bars");
    waitUntil([] { return her().object().position().y < plan::atticY - 2; }, 300, "she goes away again");
    waitUntil([] { return !findTagged("beartrap"); }, 121, "the trap that she left on her way out is gone");

    keepHerOut();  // while the tools for the bars are fetched
    solve("cage");
    letHerIn();
    walkTo(plan::boxRoom.middle(), 2);
    expect(day() == 1 && !her().playerInPrison && !her().playerHiding, "the player is out");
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
