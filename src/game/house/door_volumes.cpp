/*
 * Reacts to tags met by a trigger volume or a short ray: the player's arrival swings the secret
 * door, and the rays set a button or write to the log.
 */
#include "game/house/door_volumes.h"

#include "engine/animation/animator.h"
#include "engine/physics/raycast.h"

namespace game {

void openSecretDoorTrigger::onTriggerEnter(const Contact& body) {
    if (!body.hasTag("Player")) return;
    door->play("SecretDoorOpen");
    doorljud.switchOn();
    doorTrigger.destroy();
}

void SeeDooropener::onFrame() {
    const auto hit = raycastFrom(yellowRay1, 4);
    // A hit with some other tag, such as "innerdoorOpen", leaves the button as it was.
    if (!hit || hit->hasTag("Untagged")) {
        hitDoorButton.switchOff();
    } else if (hit->hasTag("dooropener")) {
        hitDoorButton.switchOn();
    }
}

void seeDoors::onPhysicsStep() {
    const auto hit = raycastFrom(eye, 3);
    if (hit && !hit->hasTag("innerdoorclosed")) logTrace("There is something in front of the object!");
}

}  // namespace game
