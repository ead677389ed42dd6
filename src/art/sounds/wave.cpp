/*
 * Builds sounds sample by sample in memory. Generators such as noise, tone and pulses fill a new
 * wave, and the effects then change that wave in place and return it, so that calls chain in the
 * order they are heard. Most of this runs through `rewrite`, which visits the samples once from
 * first to last; filters, oscillators and echoes keep their state in local variables between those
 * visits. Times in seconds become sample counts through `Wave::rate`. Looping comes last, since
 * `resonate` clears the loop flag and `room` lengthens the wave.
 */
#include "art/sounds/wave.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"

namespace art::sounds {

namespace {

constexpr double fullTurn = 6.283185307179586;

/// The factor per sample that takes a sound down by 60 dB in so many seconds.
double dyingAwayIn(double seconds) { return std::pow(0.001, 1 / (seconds * Wave::rate)); }

/// Replaces each sample with `next(sample, how far through the wave it is)`.
template <class Next>
Wave& rewrite(Wave& wave, Next&& next) {
    // The fraction runs from 0 to just under 1. An empty wave never enters the loop, so the zero
    // count is not divided by.
    const double count = double(wave.samples.size());
    for (std::size_t i = 0; i < wave.samples.size(); ++i)
        wave.samples[i] = float(next(wave.samples[i], double(i) / count));
    return wave;
}

}  // namespace

// Interpolates linearly. With three points, 0.75 gives place 1.5, halfway between the second and
// the third; a constant has one point and takes the early return.
double Curve::at(double fraction) const {
    const double place = fraction * double(points_.size() - 1);
    const auto index = std::size_t(place);
    if (index + 1 >= points_.size()) return points_.back();
    return points_[index] + (points_[index + 1] - points_[index]) * (place - double(index));
}

float Wave::peak() const {
    // The tiny floor keeps callers that divide by the peak from dividing by zero when the wave is
    // silent or empty.
    float loudest = 1e-9f;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

Wave& Wave::add(const Wave& layer, double level, double start) {
    const auto first = std::size_t(start * rate);
    // Only the layer is scaled; what the wave already holds keeps its level, so the sum may rise
    // above `level`.
    const float gain = float(level) / layer.peak();
    samples.resize(std::max(samples.size(), first + layer.samples.size()));
    for (std::size_t i = 0; i < layer.samples.size(); ++i) samples[first + i] += layer.samples[i] * gain;
    return *this;
}

Wave& Wave::lowPass(const Curve& hertz, double sharpness) { return filter(Band::low, hertz, sharpness); }
Wave& Wave::bandPass(const Curve& hertz, double sharpness) { return filter(Band::middle, hertz, sharpness); }
Wave& Wave::highPass(const Curve& hertz) { return filter(Band::high, hertz, 0.7); }

// A state-variable filter, which stays stable while its frequency moves.
Wave& Wave::filter(Band band, const Curve& hertz, double sharpness) {
    // The filter's memory, carried from one sample to the next.
    double first = 0, second = 0;
    return rewrite(*this, [&](double in, double fraction) {
        // The frequency is read afresh for each sample, so it can glide. The limit of 0.47 of the
        // rate, about 10360 Hz, stays clear of one half, where the tangent runs off to infinity.
        const double g = std::tan(fullTurn / 2 * std::min(hertz.at(fraction) / rate, 0.47)), damping = 1 / sharpness;
        const double middle = (first + g * (in - second)) / (1 + g * (g + damping)), low = second + g * middle;
        first = 2 * middle - first;
        second = 2 * low - second;
        // What is left of the input after the other two bands is the high band. The middle band
        // peaks at a gain of `sharpness`, so a sharper one is also louder.
        return band == Band::low ? low : band == Band::middle ? middle : in - damping * middle - low;
    });
}

Wave& Wave::resonate(const std::vector<Mode>& modes) {
    double longest = 0;
    for (const Mode& mode : modes) longest = std::max(longest, mode.seconds);
    Wave rung(seconds() + longest);
    // Silence is appended to the input so that the modes can ring on after it ends.
    samples.resize(rung.samples.size());
    for (const Mode& mode : modes) {
        // Modes above about 9920 Hz are left out, being too near half the sample rate.
        if (mode.hertz > rate * 0.45) continue;
        const double angle = fullTurn * mode.hertz / rate, keep = dyingAwayIn(mode.seconds);
        // Scaling by the sine makes a single click ring at about `gain` whatever the pitch.
        const double drive = std::sin(angle) * mode.gain, feedback = 2 * keep * std::cos(angle);
        double last = 0, beforeLast = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The new value is worked out from both old ones before `exchange` stores it and hands
            // the previous one down.
            beforeLast = std::exchange(last, samples[i] * drive + feedback * last - keep * keep * beforeLast);
            rung.samples[i] += float(last);
        }
    }
    // Adding to an empty wave brings the peak to 1. The assignment replaces the whole wave, so
    // `loops` becomes false again.
    return *this = Wave().add(rung);
}

Wave& Wave::shape(const Curve& loudness) {
    return rewrite(*this, [&](double in, double fraction) { return in * loudness.at(fraction); });
}

Wave& Wave::decay(double attack) {
    return rewrite(*this, [&](double in, double fraction) {
        // `attack` is in seconds, but the fall follows the fraction, so it stretches with the
        // wave: halfway through, e^-2 times 0.5 leaves about 0.07.
        return in * std::min(fraction * seconds() / attack, 1.0) * std::exp(-4 * fraction) * (1 - fraction);
    });
}

Wave& Wave::tremolo(double hertz, double depth) {
    return rewrite(*this, [&](double in, double fraction) {
        // The factor swings between 1 - `depth` and 1, starting at the low end.
        return in * (1 - depth * (0.5 + 0.5 * std::cos(fullTurn * hertz * fraction * seconds())));
    });
}

Wave& Wave::overdrive(double amount) {
    // Dividing by the peak makes the distortion depend on `amount` alone, not on how loud the wave
    // came in.
    const double gain = amount / peak();
    return rewrite(*this, [&](double in, double) { return std::tanh(in * gain); });
}

// Four delay lines that feed each other, each dulling what passes through it.
Wave& Wave::room(double length, double wet) {
    std::vector<float> lines[] = {std::vector<float>(601), std::vector<float>(883), std::vector<float>(1153),
                                  std::vector<float>(1511)};
    double keep[4], dulled[4] = {};
    // A longer line loses more per pass, so that all four die away at the same rate per second.
    for (int n = 0; n < 4; ++n) keep[n] = std::pow(dyingAwayIn(length), double(lines[n].size()));
    samples.resize(samples.size() + std::size_t(length * 0.7 * rate));
    std::size_t i = 0;
    return rewrite(*this, [&](double in, double) {
        double echo = 0;
        // Every line is read before any is written below, so all four see the same moment. Each
        // slot is then overwritten, to be read again one line length later.
        for (int n = 0; n < 4; ++n) echo += dulled[n] += 0.55 * (lines[n][i % lines[n].size()] * keep[n] - dulled[n]);
        // Taking half the sum from each keeps the total energy unchanged by the mixing, so only
        // `keep` and the dulling drain the echo.
        for (int n = 0; n < 4; ++n) lines[n][i % lines[n].size()] = float(in + dulled[(n + 1) % 4] - echo / 2);
        ++i;
        return in + (dulled[0] - dulled[1] + dulled[2] - dulled[3]) * wet;
    });
}

Wave& Wave::wrap(double length) {
    // Rounds down to an even count: half a second is 11025 samples and becomes 11024.
    const std::size_t count = std::size_t(length * rate) & ~std::size_t(1);
    // The remainder folds a tail longer than the loop round as often as needed. A wave shorter
    // than the loop is padded with silence by the resize.
    for (std::size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
    samples.resize(count);
    loops = true;
    return *this;
}

Wave& Wave::splice(double length) {
    // Must match the count in `wrap`. The subtraction is unsigned, so the wave must hold at least
    // `count` samples.
    const std::size_t count = std::size_t(length * rate) & ~std::size_t(1), overlap = samples.size() - count;
    for (std::size_t i = 0; i < overlap; ++i) {
        // Sine and cosine squared add up to 1, which holds the loudness of unrelated sounds
        // steady. At the first sample the head is silent and the tail full, so the loop's start
        // carries straight on from its last sample.
        const double angle = fullTurn / 4 * double(i) / double(overlap);
        samples[i] *= float(std::sin(angle));
        samples[count + i] *= float(std::cos(angle));
    }
    return wrap(length);
}

Wave noise(double seconds, int seed) {
    Random random{std::uint64_t(seed)};
    Wave wave(seconds);
    return rewrite(wave, [&](double, double) { return random.real(-1, 1); });
}

Wave tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics) {
    Wave wave(seconds);
    double phase = 0;
    return rewrite(wave, [&](double, double fraction) {
        // Adding up the phase, rather than multiplying frequency by time, lets the pitch glide
        // without jumps.
        phase += fullTurn * hertz.at(fraction) / Wave::rate;
        double sum = 0;
        for (std::size_t n = 0; n < harmonics.size(); ++n) sum += harmonics[n] * std::sin(phase * double(n + 1));
        return sum;
    });
}

Wave pulses(double seconds, const Curve& hertz, double unevenness, int seed) {
    Random random{std::uint64_t(seed)};
    const auto wobble = [&] { return 1 + unevenness * random.real(-0.5f, 0.5f); };
    Wave wave(seconds);
    // `toGo` counts periods until the next click. At a step of 0.4 the first sample clicks at once
    // and leaves 0.6; two samples later it is at -0.2, so half that click sounds now and half is
    // carried to the next sample.
    double toGo = 0, carried = 0;
    return rewrite(wave, [&](double, double fraction) {
        const double step = hertz.at(fraction) / Wave::rate;
        toGo -= step;
        if (toGo > 0) return std::exchange(carried, 0);
        // A click that falls between two samples is shared between them, or high notes would rasp.
        const double strength = wobble(), early = std::min(-toGo / step, 1.0);
        // A second draw, so a click's spacing varies apart from its strength.
        toGo += wobble();
        return std::exchange(carried, strength * (1 - early)) + strength * early;
    });
}

Wave crackle(double seconds, const Curve& perSecond, int seed) {
    Random random{std::uint64_t(seed)};
    Wave wave(seconds);
    return rewrite(wave, [&](double, double fraction) {
        // At 220.5 clicks per second each sample has a chance of 1 in 100. Cubing keeps the sign
        // and makes most clicks faint: 0.5 becomes 0.125.
        return random.real() < perSecond.at(fraction) / Wave::rate ? std::pow(random.real(-1, 1), 3) : 0.0;
    });
}

Wave strike(const std::vector<Mode>& modes) {
    Wave wave(0.001);
    // A lone full sample excites all the modes alike, and `resonate` adds the time they need to
    // ring out.
    wave.samples[0] = 1;
    return wave.resonate(modes);
}

}  // namespace art::sounds
