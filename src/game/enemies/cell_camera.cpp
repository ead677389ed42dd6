/*
 * Locks the player in the cell and calls her with four noises, at 0, 15, 30 and 45 seconds after
 * the camera sees the player. The lamp is silenced by a sequence that runs on the lamp itself,
 * also after 45 seconds. The floor in front of the cell then settles the outcome: her arrivals
 * work the door flag and end the alarm, until the player's crossing sets `playerEscaped`.
 */
#include "game/enemies/cell_camera.h"

#include "engine/animation/animator.h"
#include "game/enemies/alarm_lamp.h"
#include "game/enemies/knockouts.h"
#include "game/enemies/morvid.h"
#include "game/house/cage_door.h"
#include "game/interaction/pick_up.h"

namespace game {

void cameraSeeTrigger::onTriggerEnter(const Contact& other) {
    // The tag is tested first, so that nobody but the player uses up `camSee`.
    if (other.hasTag("Player") && !std::exchange(camSee, true)) {
        lockIn();
        run(soundAlarm());
        // Opening the cell or ending the day switches this volume off, and its noises with it; the lamp, which
        // stays on, still falls silent in its time.
        cameraAlarm->run(cameraAlarm->silenceAfter(3 * alarmInterval));
    }
    if (other.hasTag("morvid")) Morvid->playerInPrison = false;
}

void cameraSeeTrigger::lockIn() {
    Morvid->playerInPrison = Morvid->playerHiding = player->playerInPrison = true;
    doorTrigger.switchOn();
    if (!std::exchange(camActivated, true)) cameraAlarm->startBlink = true;
    if (!std::exchange(doorClosed, true)) {
        Ref<Animator>(prisonDoor)->play("prisondoorClose");
        prisonDoor->doorLocked = true;
    }
    const Object planks[] = {planka1, planka2, planka3};
    for (std::size_t i = 0; i < std::size(planks); ++i)
        if (findNamed(atticPlankNames[i])) planks[i].switchOff();
}

Sequence cameraSeeTrigger::soundAlarm() {
    noiceObject1.switchOn();
    co_await seconds(alarmInterval);
    noiceObject2.switchOn();
    co_await seconds(alarmInterval);
    noiceObject3.switchOn();
    co_await seconds(alarmInterval);
    noiceObject4.switchOn();
}

void morvidClosePrisondoor::onTriggerEnter(const Contact& other) {
    if (other.hasTag("morvid") && !playerEscaped && !morvid->seePlayer) sheArrives();
    if (other.hasTag("Player")) {
        morvid->playerInPrison = morvid->playerHiding = false;
        playerEscaped = true;
    }
}

void morvidClosePrisondoor::sheArrives() {
    // Must read `firstTime` before the exchange below. Her first arrival sets the door flag to
    // true and returns; a later one sets it to false and goes on to stop the alarm.
    morvid->prisondoorClosed = !firstTime;
    if (std::exchange(firstTime, true)) return;
    morvid->morvidHearObject = false;
    morvid->startTimerSearch = true;
    morvid->timerSearch = 4;  // Half a search is enough here.
    noiceObjects.switchOff();
    camSound->soundOff = true;
}

}  // namespace game
