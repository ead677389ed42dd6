/*
 * Supplies the separate steps by which the controls are taken away; a derived class decides when
 * to call each.
 */
#include "game/flow/player_freezer.h"

#include "engine/ui/screen_image.h"
#include "game/house/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/player/footsteps.h"
#include "game/player/look.h"
#include "game/player/movement.h"

namespace game {

// Has to run before takeControls, which stops the view only if a look control has been found here.
void PlayerFreezer::findLookControl() {
    playerStop = findNamed("Main Camera");
    playerStopscript = lookControlOn(playerStop);
}

void PlayerFreezer::stopWalking() {
    footstepScriptHolder->stopwalk();
    player->setSpeeds(0, 0, 0);
}

void PlayerFreezer::takeControls() {
    if (playerStopscript) playerStopscript->setEnabled(false);
    switchOff(joystick, swipe, trapButton, trapBar);
    removeBar->setFillAmount(0);
}

void PlayerFreezer::stopRays() { dooropener->playerTaken = seeHolder->playerTaken = true; }

}  // namespace game
