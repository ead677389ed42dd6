/*
 * Plays sound effects in two ways: a bank starts each sound at its object's current position,
 * while the other classes use the audio source on their own object. The menu class also resets
 * time and sound on start.
 */
#include "game/frontend/sound_banks.h"

#include "engine/audio/audio_source.h"

namespace game {

void SoundBank::play(Sound sound) const { playSoundAt(sound, object().position()); }

void soundEffectsMenu::onStart() {
    setTimeScale(1);
    setListenerVolume(1);
    setAudioPaused(false);
}

void soundEffectsMenu::buttonClick() const { own<AudioSource>()->playOnce(knappLjud); }

void soundEffects2::onStart() { own<AudioSource>()->clip = sword; }
void soundEffects2::swordSwing() const { own<AudioSource>()->play(sword); }
void soundEffects2::ombrelisePain() const { own<AudioSource>()->play(pain); }
void soundEffects2::ombreliseDie() const { own<AudioSource>()->play(die); }

void playSkiva::SkivLjud() const { own<AudioSource>()->playOnce(scarySound); }

}  // namespace game
