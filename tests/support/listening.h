#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_output.h"
#include "engine/scene/world.h"

/// Root-mean-square levels at the two ears, and the loudest sample at either.
struct Loudness {
    float left = 0, right = 0;
    float peak = 0;

    float both() const { return std::hypot(left, right); }
};

/// Plays on for `seconds`, listening through the loopback device that the test has opened.
inline Loudness listenFor(float seconds) {
    constexpr float frame = 0.02f;
    double sums[2] = {};
    std::size_t count = 0;
    float peak = 0;
    for (long i = std::lround(seconds / frame); i > 0; --i) {
        engine::world().frame(frame);
        for (float sample : engine::SoundOutput::current()->listen(frame)) {
            sums[count++ % 2] += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
    }
    return {float(std::sqrt(2 * sums[0] / double(count))), float(std::sqrt(2 * sums[1] / double(count))), peak};
}
