/*
 * Shows the climb through the window from an animated camera while the player is switched off.
 * Each way starts with beginClimb, crosses the fades of the two ambiences, waits a fixed time in a
 * sequence, and ends with endClimb, which puts the player down on the far side.
 */
#include "game/player/window_climb.h"

#include "engine/animation/animator.h"
#include "game/enemies/morvid.h"
#include "game/frontend/ambience.h"

namespace game {

void PlayerWindowController::jumpOut() {
    beginClimb(camIndoor, "CamInToOut");
    SoundOut->fadeDown = SoundIn->fadeUp = true;
    run(playerSpawnOutside());
}

void PlayerWindowController::jumpIn() {
    beginClimb(camOutdoor, "CamOutToIn");
    SoundIn->fadeDown = SoundOut->fadeUp = true;
    run(playerSpawnInside());
}

Sequence PlayerWindowController::playerSpawnOutside() {
    co_await seconds(2.1f);
    endClimb(camIndoor, PlayerOutPos, -180);
}

Sequence PlayerWindowController::playerSpawnInside() {
    co_await seconds(1.75f);
    endClimb(camOutdoor, PlayerInPos, 0);
}

void PlayerWindowController::beginClimb(const Ref<Animator>& camera, std::string_view clip) {
    morvid->seePlayer = false;
    player.switchOff();
    switchOn(camera, holeCollider);
    window->play("WindowOpenClose");
    camera->play(clip);
}

void PlayerWindowController::endClimb(Object camera, Object place, float yaw) {
    player.setPosition(place.position());
    // The facing is set outright, -180 after climbing out and 0 after climbing in, whatever it was
    // before.
    player.setLocalAngles({0, yaw, 0});
    switchOn(player, crouchButton);
    switchOff(camera, holeCollider);
}

}  // namespace game
