/*
 * Boils a sound down to one peak for each 0.02 seconds, and answers from these how loud it gets
 * within a span of time.
 */
#include "engine/audio/envelope.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

Envelope::Envelope(const SoundData& data) : seconds_(data.seconds()) {
    // At least 1, or a rate below 50 would divide by zero.
    const auto perStretch = std::max<std::size_t>(1, std::size_t(stretch * data.sampleRate));
    // Rounds up, so a last, shorter stretch gets its peak too.
    peaks_.assign((data.samples.size() + perStretch - 1) / perStretch, 0.0f);
    for (std::size_t i = 0; i < data.samples.size(); ++i)
        peaks_[i / perStretch] = std::max(peaks_[i / perStretch], float(std::abs(int(data.samples[i]))) / 32768);
}

float Envelope::loudestBetween(double from, double to, bool loops) const {
    const auto count = std::ptrdiff_t(peaks_.size());
    if (count == 0) return 0;
    if (loops) {
        // Shifts both ends by whole laps, so that `from` falls into the first one.
        const double laps = std::floor(from / seconds_) * seconds_;
        from -= laps;
        to -= laps;
    }
    const auto first = std::ptrdiff_t(std::floor(from / stretch));
    const auto last = std::ptrdiff_t(std::floor(to / stretch));
    float loudest = 0;
    // Ends after one round at most, however long the span is.
    for (std::ptrdiff_t i = first; i <= last && i < first + count; ++i) {
        const std::ptrdiff_t index = loops ? (i % count + count) % count : i;
        if (index >= 0 && index < count) loudest = std::max(loudest, peaks_[std::size_t(index)]);
    }
    return loudest;
}

}  // namespace engine
