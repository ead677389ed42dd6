// What the Open button does to everything that is not a plain door or drawer.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "game/enemies/hurt_overlays.h"
#include "game/enemies/morvid.h"
#include "game/house/car_sensors.h"
#include "game/house/car_wreckage.h"
#include "game/house/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/player/crouch.h"
#include "game/player/window_climb.h"

namespace game {

void openDoors::rattleDoor(Object door) {
    // The press stays pending here, so offerOnce() is what keeps the rattle from restarting every
    // frame while the player goes on looking.
    if (offerOnce()) Ref<Animator>(door)->play("InnerdoorLocked");
}

void openDoors::unlockBoot(Object lid) {
    if (!offerOnce()) return;
    // Playing the clip is enough: it is the boot row's open clip, which an Openable of that kind
    // notices and follows with the tags.
    if (objectsHolder->havecarKey) return Ref<Animator>(lid)->play("bakluckaOpen");
    showHint(needCarkeyText);
    playOnce(bakluckaLocked);
}

void openDoors::openGarage(Object handle) {
    // With the padlock off but no press, offer() shows the button and returns false. The else
    // branch then asks again through offerOnce(), which is false too, so the locked hint does not
    // appear.
    if (garageportLock && offer()) {
        garageportAnimHolder->play("garageportOpen");
        playOnce(garagePortSound);
        handle.destroy();
        carSensorFront->garagedoorOpen = true;
    } else if (offerOnce()) {
        showHint(garageportLockedText);
        playOnce(brokenCarDoor);
    }
}

void openDoors::openMicrowave(Object door) {
    // Plain offer() will do because the tag is cleared below: a ray still on the door finds
    // "Untagged" in the next frame and consumes the press.
    if (!offer()) return;
    Ref<Animator>(door)->play("MicroDoorOpen");
    door.setTag("Untagged");
    playOnce(microDoor);
    microSparks.switchOn();
}

void openDoors::rattleCage(Object door) {
    if (!offerOnce()) return;
    Ref<Animator>(door)->play("prisondoorLocked");
    playOnce(doorLockedLjud);
}

void openDoors::touchFan(Object) {
    // Once the fan has hurt the player, this returns before the offer, so the fan no longer brings
    // up the button.
    if (playerFanHurt || !offerOnce()) return;
    footstepScriptHolder->play("playerHurt");
    bloodScreenHolder->playerHit();
    playerFanHurt = true;
    openDoorButton.switchOff();
    playOnce(fingerFan);
}

void openDoors::climbWindow(Object) {
    if (checkPcrouch->PlayerHukarSig) return;
    // Outside both window volumes the button is hidden, though a pending press is kept.
    if (!canJumpOut && !canJumpIn) return switchOff(openDoorButton);
    if (!offerOnce()) return;
    // Out wins if both flags are set. The flag used is cleared here, so that side is not offered
    // again until its volume sets it anew.
    if (std::exchange(canJumpOut, false)) {
        winController->jumpOut();
    } else {
        winController->jumpIn();
        canJumpIn = false;
    }
    switchOff(openDoorButton, checkPcrouch);
}

void openDoors::dropGuillotine(Object lever) {
    if (!offerOnce()) return;
    giljotin->play("giljotinOn");
    playOnce(giljotinLjud);
    openDoorButton.switchOff();
    lever.setTag("Untagged");
}

void openDoors::pressSecretButton(Object button) {
    if (!offerOnce()) return;
    secretDoor->play("SecretDoorOpenLittle");
    playOnce(secretDoorButton);
    secretDoorTrigger.switchOn();
    openDoorButton.switchOff();
    button.setTag("Untagged");
}

void openDoors::heatSauna(Object lever) {
    if (!offerOnce()) return;
    bastuSpak->play("BastuSpakOn");
    playOnce(switchOnOff);
    // The new tag sends the next frame to coolSauna() with the press still pending. playSound is
    // already true by then, so offerOnce() returns false and one press does not switch the heat
    // straight back off.
    lever.setTag("bastuspakOn");
    bastuSteam->emitting = true;
    morvid->bastuswitchOn = true;
}

void openDoors::coolSauna(Object lever) {
    if (!offerOnce()) return;
    bastuSpak->play("BastuSpakOff");
    playOnce(switchOnOff);
    lever.setTag("bastuspakOff");
    bastuSteam->emitting = false;
    morvid->bastuswitchOn = false;
    morvid->bastuTimer = 20;
}

void openDoors::lowerSaunaBar(Object bar) {
    // The door's tag is tested first, so an open or moving sauna door neither shows the button nor
    // uses up the press.
    if (!bastuDoor.hasTag("innerdoorClosed") || !offerOnce()) return;
    bastuBom->play("BastuBomNer");
    playOnce(bastuBomNer);
    bar.setTag("Untagged");
    // This tag has no entry among the mechanisms or the openables opened by hand, so the Open
    // button cannot move the door while the bar is down.
    bastuDoor.setTag("bastudoorLocked");
    // The carving lasts until the bar is raised; the noise is ended by bastuBommenNere() after a
    // second.
    if (morvid->morvidInBastu) {
        bastuDoorCarv->setCarving(true);
        noiceObjectBastu.switchOn();
    }
    bastuDoor->run(bastuBommenNere());
    morvid->bastuBomNere = true;
    consume();
}

Sequence openDoors::bastuBommenNere() {
    co_await seconds(1);
    // Until this tag arrives the bar is "Untagged", so it cannot be raised while still dropping.
    bastuBom.setTag("bastubomNere");
    noiceObjectBastu.switchOff();
}

void openDoors::raiseSaunaBar(Object bar) {
    if (!offerOnce()) return;
    bastuBom->play("BastuBomUpp");
    bar.setTag("Untagged");
    // Cleared whether or not lowering the bar had set it.
    bastuDoorCarv->setCarving(false);
    bastuDoor->run(bastuBommenUppe());
    morvid->bastuBomNere = false;
    morvid->bastuSafeTimer = 0;
    consume();
}

Sequence openDoors::bastuBommenUppe() {
    co_await seconds(1);
    bastuBom.setTag("bastubomUppe");
    // The door becomes usable again together with the bar, a second after the lift began, and not
    // at the press.
    bastuDoor.setTag("innerdoorClosed");
}

void openDoors::pullOffCarDoor(Object door) {
    if (!offerOnce()) return;
    playOnce(brokenCarDoor);
    Ref<RigidBody>(door)->setKinematic(false);
    door.setTag("Untagged");
    consume();
    // Starts the countdown in destroyCarDoor::onFrame(), 20 seconds by default, after which the
    // door is destroyed.
    Ref<destroyCarDoor>(door)->destroyBrokenCardorr = true;
}

void openDoors::openGloveBox(Object lid) {
    if (!offerOnce()) return;
    Ref<Animator>(lid)->play("handskfackOpen");
    playOnce(secretDoorButton);
    lid.setTag("Untagged");
    consume();
}

void openDoors::pullPictureLever(Object lever) {
    if (!offerOnce()) return;
    tavelspak->play("Tavelspak");
    bokhylla->play("BookShelfMove");
    // Played from the bookshelf's own source, unlike playOnce(), which uses the one on this
    // object.
    Ref<AudioSource>(bokhylla)->playOnce(bokhyllaLjud);
    lever.setTag("Untagged");
    consume();
}

}  // namespace game
