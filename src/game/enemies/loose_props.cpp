/*
 * Answers contacts with scenery, mostly by making a kinematic body dynamic so that physics lets it
 * fall, or by playing a sound. The floor trigger also opens the plank hole and then destroys
 * itself, and the rope's stop shuts down the crank, its button and its sound together.
 */
#include "game/enemies/loose_props.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/frontend/sound_banks.h"
#include "game/interaction/plank_hole.h"
#include "game/interaction/well_crank.h"

namespace game {

void triggerFallFloor::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("Player")) return;
    for (const auto& board : {bit1, bit2, bit3, bit4}) board->setKinematic(false);
    placePlankTrigger->holeOpen = true;
    soundHolder->playerFallFloor();
    object().destroy();
}

void stopRopeTrigger::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("stoprope")) return;
    vevaHolder->noMoreVev = true;
    vevaHolder->playerHoldButton = false;
    vev.setTag("Untagged");
    vevButton.switchOff();
    brunnsLjud->PlayerVevar = false;
}

void rivNerTavla::onTriggerEnter(const Contact& other) {
    // Needs no latch: a second touch sets the same state again.
    if (other.hasTag("Player") || other.hasTag("arrow")) own<RigidBody>()->setKinematic(false);
}

void disableKinematic::onTriggerEnter(const Contact& other) {
    // The tag is tested first, or another object's touch would use up `done` and leave the prop
    // hanging.
    if (!other.hasTag("Player") || std::exchange(done, true)) return;
    own<RigidBody>()->setKinematic(false);
    own<AudioSource>()->playOnce(sound);
}

void boxFall::onTriggerEnter(const Contact& other) {
    if (other.hasTag("Terrain")) own<AudioSource>()->playOnce(boxLjud);
}

void onlySound::onTriggerEnter(const Contact& other) {
    if (other.hasTag("golv")) own<AudioSource>()->playOnce(ObjectLjud);
}

}  // namespace game
