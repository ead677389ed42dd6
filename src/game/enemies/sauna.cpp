/*
 * Tells Morvid's AI when the player or she enters or leaves the sauna, and breaks the door's bar
 * loose when something tagged "bomdestroyer" meets it.
 */
#include "game/enemies/sauna.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/morvid.h"

namespace game {

void BastuTrigger::onTriggerEnter(const Contact& other) {
    if (other.hasTag("Player")) morvid->playerHiding = true;
    if (other.hasTag("morvid")) morvid->morvidInBastu = true;
}

void BastuTrigger::onTriggerLeave(const Contact& other) {
    if (other.hasTag("Player")) morvid->playerHiding = false;
    if (other.hasTag("morvid")) {
        // While bastuBomNere is set, her leaving does not clear morvidInBastu; bomDestroyTrigger
        // clears that flag when the bar gives way.
        if (!morvid->bastuBomNere) morvid->morvidInBastu = false;
        morvid->resetSaunaTimers();
    }
}

void bomDestroyTrigger::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("bomdestroyer")) return;
    object().setTag("Untagged");
    own<RigidBody>()->setKinematic(false);
    morvid->bastuBomNere = false;
    if (!std::exchange(soundPlaying, true)) own<AudioSource>()->playOnce(taBortPlanka);
    object().destroy(10);
}

}  // namespace game
