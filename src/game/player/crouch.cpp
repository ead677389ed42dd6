/*
 * A press swaps between two postures, each of which sets the capsule height, the head's place, the
 * walking speeds and a sound. takePosture writes PlayerHukarSig and the controller's playerCrouch
 * together, so the button picture and the head-bob speed agree.
 */
#include "game/player/crouch.h"

#include "engine/physics/capsule_mover.h"
#include "engine/ui/screen_picture.h"
#include "game/frontend/sound_banks.h"
#include "game/player/movement.h"

namespace game {

void playerCrawl::onFrame() {
    TouchEndButton::onFrame();
    button->texture = PlayerHukarSig ? crouchTexture : standTexture;
}

void playerCrawl::standUp() {
    takePosture(standing, false);
    player->setStandingSpeeds();
    soundHolder->standUp();
}

void playerCrawl::crouch() {
    takePosture(crouched, true);
    player->setSpeeds(1, 1, 1);
    soundHolder->hukarSig();
}

void playerCrawl::takePosture(const Posture& posture, bool crouching) {
    Ref<CapsuleMover>(player)->setHeight(posture.height);
    playerHead.setLocalPosition({0, posture.headHeight, 0});
    PlayerHukarSig = player->playerCrouch = crouching;
}

}  // namespace game
