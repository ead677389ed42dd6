#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays sounds from its object's place. Switching the object off silences it.
/// It keeps time by itself, so the game behaves alike with and without a sound device.
class AudioSource : public Component {
public:
    Sound clip;
    bool loops = false;
    bool playsWhenSwitchedOn = false;
    /// False for music, ambience and the player's own sounds, which are heard alike everywhere.
    bool positional = true;
    float fullVolumeWithin = 4;  ///< Beyond this distance it fades,
    float silentBeyond = 45;     ///< and at this one it is gone.
    float pitch = 1;

    /// Plays `clip` from its beginning.
    void play();
    void play(Sound sound) {
        clip = sound;
        play();
    }
    /// Plays a sound on top of whatever is playing, and leaves `clip` alone.
    void playOnce(Sound sound, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void stop();
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = clamp01(volume); }

private:
    void onEnable() override;
    void onDisable() override;

    float volume_ = 1;
};

/// Plays a sound once at a point of the world. Only a scene load cuts it short.
void playSoundAt(Sound sound, Vec3 position, float volume = 1);

float listenerVolume();
void setListenerVolume(float volume);
bool isAudioPaused();
void setAudioPaused(bool paused);

/// Told of every sound as it starts: for tests and tools, which have no ears.
void setSoundObserver(std::function<void(Sound)> observer);

}  // namespace engine
