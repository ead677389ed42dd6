#pragma once

#include "engine/audio/audio_source.h"
#include "game/common/game.h"

namespace game {

/// Works on the volume of the audio source on its own object.
class Fader : public Behaviour {
protected:
    AudioSource& source() const { return *own<AudioSource>(); }

    /// One frame of a ramp, at `rate` a second.
    void ramp(float rate) const { source().setVolume(source().volume() + rate * frameTime()); }

    /// One frame of a ramp that ends at `level`. True if it has got there, or was beyond it already.
    bool rampTo(float level, float rate) const {
        ramp(rate);
        const bool there = rate > 0 ? source().volume() >= level : source().volume() <= level;
        if (there) source().setVolume(level);
        return there;
    }
};

}  // namespace game
