/*
 * Plays a pursuer's breathing through its own audio source and its cries partly as sounds placed
 * in the world, and moves pursuers to fixed points when a volume is entered.
 */
#include "game/enemies/pursuer_parts.h"

#include "engine/audio/audio_source.h"
#include "game/enemies/pursuer.h"

namespace game {

void maniacBreath::onStart() {
    own<AudioSource>()->play();
    own<AudioSource>()->clip = breathSlow;
}

void maniacBreath::play(Sound sound) { own<AudioSource>()->play(sound); }

void maniacScream::maniacSeePlayer() { own<AudioSource>()->play(seePlayerSound); }
void maniacScream::swordHit() { playSoundAt(hitSword, object().position()); }
void maniacScream::ManiacScream() { playSoundAt(scream, object().position()); }

void PursuerTeleport::summon(const Contact& other, const Ref<AIfollow>& pursuer) {
    if (!other.hasTag("Player") || pursuer->seePlayer) return;
    // The jump happens between off and on, so the pursuer is inactive until it stands at the new
    // point.
    pursuer.switchOff();
    pursuer.setPosition(teleportPoint.position());
    pursuer.switchOn();
}

void teleportAwayTrigger::onTriggerEnter(const Contact& other) {
    if (other.hasTag("Maniac")) NOS.setPosition(teleportPointNOS.position());
}

}  // namespace game
