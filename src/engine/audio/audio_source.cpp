/*
 * Passes what a sound source is asked to do on to the world's Mixer, which holds the voices. The
 * source itself keeps only settings such as clip, pitch and volume, and the mixer reads these from
 * it while a voice plays.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

Mixer& mixer() { return world().system<Mixer>(); }

}  // namespace

void AudioSource::play() {
    if (!isRunning()) return;
    // Ends the old clip but spares the one-shots. With an empty clip this is all that happens, as
    // Mixer::start ignores an empty sound.
    mixer().stop(*this, true);
    mixer().start({.sound = clip, .source = *this, .isClip = true});
}

void AudioSource::playOnce(Sound sound, float volumeScale) {
    if (isRunning()) mixer().start({.sound = sound, .source = *this, .volume = clamp01(volumeScale)});
}

void AudioSource::stop() { mixer().stop(*this, false); }

bool AudioSource::isPlaying() const { return mixer().isPlaying(*this); }

void AudioSource::onEnable() {
    if (playsWhenSwitchedOn) play();
}

void AudioSource::onDisable() { stop(); }

void playSoundAt(Sound sound, Vec3 position, float volume) {
    // No source is set, so the voice belongs to no object and AudioSource::stop does not reach it.
    mixer().start({.sound = sound, .position = position, .volume = clamp01(volume)});
}

float listenerVolume() { return mixer().listenerVolume; }
void setListenerVolume(float volume) { mixer().listenerVolume = clamp01(volume); }
bool isAudioPaused() { return mixer().paused; }
void setAudioPaused(bool paused) { mixer().paused = paused; }
void setSoundObserver(std::function<void(Sound)> observer) { mixer().observer = std::move(observer); }

}  // namespace engine
