/*
 * Shows a ghost plank and the place button while a player carrying a plank stands in the volume,
 * and gives a delayed hint once to a player without one.
 */
#include "game/interaction/plank_hole.h"

#include "engine/physics/collider.h"
#include "game/interaction/pick_up.h"

namespace game {

void placePlanka::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("Player")) return;
    highlight(holdingPlanka->haveplanka);
    // The hint needs an open hole and an object with the plank's tag to be found.
    if (holdingPlanka->haveplanka || !holeOpen || !findTagged(kindOf(Item::plank).tag)) return;
    if (!std::exchange(startText, true)) run(textTimer());
}

void placePlanka::onTriggerStay(const Contact& other) {
    // Repeated during the stay, so taking or dropping a plank inside the volume updates the ghost.
    if (other.hasTag("Player")) highlight(holdingPlanka->haveplanka);
}

void placePlanka::onTriggerLeave(const Contact& other) {
    if (!other.hasTag("Player")) return;
    highlight(false);
    PlaceButton.switchOff();
}

void placePlanka::highlight(bool on) {
    highlightPlanka.setOn(on);
    holdingPlanka->plankaHighlighted = on;
    if (on) PlaceButton.switchOn();
}

Sequence placePlanka::textTimer() {
    co_await seconds(3);
    text.switchOn();
    co_await seconds(3);
    text.switchOff();
}

void plankaHitSpot::onTriggerEnter(const Contact& other) {
    ignoreCollisions(*own<Collider>(), *other.collider, other.hasTag("Player"));
}

}  // namespace game
