/*
 * Swaps the player for a fixed view from a bed or coffin and back. A press runs hide or leave;
 * both go through setHiding, which writes the hiding flags on morvid, shows the view and hides the
 * controls. A Place holds what differs, so the button classes here are only constructors with
 * their yaws, flags and sounds. UnderBedEyes separately turns a bed's view towards morvid on
 * request.
 */
#include "game/player/hiding_places.h"

#include "engine/ui/screen_picture.h"
#include "game/enemies/morvid.h"
#include "game/frontend/sound_banks.h"
#include "game/player/look.h"

namespace game {
namespace {

using Her = EnemyAIMorvid;

// Pointers to members let one setHiding write a different flag for each bed: bedButton2 sets
// playerHidingUnderBed and hidingUnderBed2.
constexpr HideButton::Place bed(float exitYaw, bool Her::*which) {
    return {-90, exitYaw, &Her::playerHidingUnderBed, which, &soundEffects::underBed, &soundEffects::fromBed};
}

constexpr HideButton::Place coffin(bool Her::*kind, bool Her::*which) {
    return {-180, 0, kind, which, &soundEffects::CoffinIn, &soundEffects::CoffinUt};
}

}  // namespace

bedButton::bedButton() : UnderBedButton(bed(90, &Her::hidingUnderBed1)) {}
bedButton2::bedButton2() : UnderBedButton(bed(0, &Her::hidingUnderBed2)) {}
bedButton3::bedButton3() : UnderBedButton(bed(-90, &Her::hidingUnderBed3)) {}
coffinButton::coffinButton() : InCoffinButton(coffin(&Her::playerHidingInCoffin, &Her::hidingInCoffin4)) {}
coffinButtonBackyard::coffinButtonBackyard()
    : InCoffinButton(coffin(&Her::playerHidingInCoffinBackyard, &Her::hidingInCoffinBY)) {}

void HideButton::onFrame() {
    TouchEndButton::onFrame();
    button->texture = PlayerHiding ? UnhideTexture : hideTexture;
}

void HideButton::hide() {
    // Switching a caught player off would end the sequence that ends the day.
    if (morvid->playerGetCaught) return;
    player.switchOff();
    setHiding(true);
    underBedCam.setLocalAngles({0, place_.viewYaw, 0});
    morvid->playerNearMorvid = false;
    switchOff(pickupButton, openDoorButton, mittenRing);
    ((*soundHolder).*place_.hideSound)();
}

void HideButton::leave() {
    setHiding(false);
    // Placed while still switched off, so the player appears at the exit and not where the hiding
    // began.
    player.setPosition(playerPosition.position());
    player.switchOn().setLocalAngles({0, place_.exitYaw, 0});
    ((*soundHolder).*place_.leaveSound)();
}

void HideButton::setHiding(bool hiding) {
    PlayerHiding = (*morvid).*place_.inKindOfPlace = (*morvid).*place_.inThisPlace = hiding;
    showView(hiding);
    for (Object control : {joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder})
        control.setOn(!hiding);
}

void InCoffinButton::showView(bool hiding) {
    inCoffin.setOn(hiding);
    coffinLock.setLocalAngles({hiding ? lockRotXNer : lockRotXUpp, 0, 0});
}

void UnderBedEyes::onStart() {
    object().setLocalAngles({0, startYaw_, 0});
    playerStop = findNamed(cameraName_);
    playerStopscript = lookControlOn(playerStop);
}

void UnderBedEyes::onFrame() {
    if (!lookAtMorvid) return;
    turnViewTowards(object(), morvid, speed);
    // The look control would otherwise turn the same view against this; a camera without one
    // leaves the Ref empty.
    if (playerStopscript) playerStopscript->setEnabled(false);
}

}  // namespace game
