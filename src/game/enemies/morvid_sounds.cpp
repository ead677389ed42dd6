/*
 * Plays a randomly picked footstep or mutter through the object's own AudioSource, while the laugh
 * is played at her position instead.
 */
#include "game/enemies/morvid_sounds.h"

#include "engine/audio/audio_source.h"

namespace game {

void MorvidFootstep::step() { own<AudioSource>()->playOnce(randomOf(walkGrus ? footstepGrusMorvid : footstepMorvid)); }

void MorvidSounds::startMorvidSound() { own<AudioSource>()->play(randomOf(Glaugh)); }

void MorvidSounds::morvidSkrattar() { playSoundAt(skratt, object().position()); }

}  // namespace game
