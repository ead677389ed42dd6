/*
 * Turns the player's entry and exit into flags on morvid, the derived volumes running their base's
 * handler first; seePlayer is cleared on entry only, while the rest follows both ways.
 */
#include "game/player/hiding_volumes.h"

#include "game/enemies/morvid.h"

namespace game {

void hideTrigger::onPlayer(bool inside) { morvid->playerHiding = morvid->playerInHole = inside; }

void crawlHoleTrigger::onPlayer(bool inside) {
    hideTrigger::onPlayer(inside);
    if (inside) morvid->seePlayer = false;
    crouchButton.setOn(!inside);
}

void crawlVentilTrumma::onPlayer(bool inside) {
    crawlHoleTrigger::onPlayer(inside);
    morvidEyes.setOn(!inside);
}

}  // namespace game
