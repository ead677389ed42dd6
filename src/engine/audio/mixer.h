#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/envelope.h"
#include "engine/audio/limiter.h"
#include "engine/audio/sound_output.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace engine {

/// Keeps the sounds that are playing, and once a frame works out how loud each is and where it comes from.
/// Private to this folder.
class Mixer : public System {
public:
    struct Voice {
        Sound sound;
        Ref<AudioSource> source;  ///< Empty for a sound at a point.
        Vec3 position;
        float volume = 1;
        bool isClip = false;
        double elapsed = 0;
        int channel = -1;     ///< Only while it can be heard.
        float muffling = -1;  ///< What the walls let through, eased; negative until first measured.
        float wallsLetThrough = 1;
    };

    Mixer() { voices_.reserve(128); }
    ~Mixer() override;

    void start(Voice voice);
    void stop(const AudioSource& source, bool clipOnly);
    bool isPlaying(const AudioSource& source) const;

    void endFrame() override;
    void sceneUnloaded() override;
    /// Fetches all packed sounds, so that none causes a hitch when it is first played.
    void sceneLoaded() override;

    float listenerVolume = 1;
    bool paused = false;
    std::function<void(Sound)> observer;

private:
    template <class Predicate>
    void endVoices(Predicate&& ends);
    void soundAll(SoundOutput& output);
    SoundOutput::Hearing hear(Voice& voice, const Pose& listener, bool measureWalls);
    void sound(Voice& voice, SoundOutput::Hearing hearing, float limit, SoundOutput& output);

    const Envelope& envelopeOf(Sound sound);
    float secondsOf(Sound sound) { return envelopeOf(sound).seconds(); }

    std::vector<Voice> voices_;
    std::vector<SoundOutput::Hearing> hearings_;      ///< This frame's, by voice.
    std::vector<std::optional<Envelope>> envelopes_;  ///< By sound id.
    Limiter limiter_;
};

}  // namespace engine
