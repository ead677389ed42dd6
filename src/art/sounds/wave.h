#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/assets/asset.h"

/// A small synthesiser: sounds are put together from noise, tones and pulses, shaped by filters and resonators.
namespace art::sounds {

using namespace engine;

/// A value over a wave's length: constant, or through evenly spaced points.
class Curve {
public:
    Curve(double constant) : points_{constant} {}
    Curve(std::initializer_list<double> points) : points_(points) {}
    double at(double fraction) const;

private:
    std::vector<double> points_;
};

/// One way in which a body rings.
struct Mode {
    double hertz;
    double seconds;  ///< Until it has died away.
    double gain = 1;
};

class Wave {
public:
    static constexpr int rate = 22050;

    explicit Wave(double seconds = 0) : samples(std::size_t(seconds * rate)) {}
    double seconds() const { return double(samples.size()) / rate; }

    /// Mixes `layer` in from `start` on, with its peak at `level`. The wave grows to hold it.
    Wave& add(const Wave& layer, double level = 1, double start = 0);

    Wave& lowPass(const Curve& hertz, double sharpness = 0.7);
    Wave& bandPass(const Curve& hertz, double sharpness = 1.5);
    Wave& highPass(const Curve& hertz);
    /// What a body with these modes gives back when this wave shakes it, with its peak at 1.
    Wave& resonate(const std::vector<Mode>& modes);

    Wave& shape(const Curve& loudness);
    /// A quick rise, then a fall to nothing at the wave's end.
    Wave& decay(double attack = 0.002);
    Wave& tremolo(double hertz, double depth);
    Wave& overdrive(double amount);
    /// Adds a room's echo, which takes `seconds` to die away.
    Wave& room(double seconds, double wet);

    // Two ways to make a loop of a wave that is longer than `seconds`.
    /// For notes and knocks: what hangs over the end sounds on at the start.
    Wave& wrap(double seconds);
    /// For steady sounds: the overhang is cross-faded into the start.
    Wave& splice(double seconds);

    float peak() const;

    std::vector<float> samples;
    bool loops = false;

private:
    enum class Band { low, middle, high };
    Wave& filter(Band band, const Curve& hertz, double sharpness);
};

Wave noise(double seconds, int seed = 0);
/// Sine waves at `hertz` and its multiples, as loud as `harmonics` says.
Wave tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics = {1});
/// A train of clicks, `unevenness` (0 to 1) out of time: a dry hinge, vocal cords, a piston.
Wave pulses(double seconds, const Curve& hertz, double unevenness = 0, int seed = 0);
/// Clicks at random: gravel, debris, splinters.
Wave crackle(double seconds, const Curve& perSecond, int seed = 0);
/// A body struck once.
Wave strike(const std::vector<Mode>& modes);

/// Declares a sound whose loudest moment is at `level`.
Sound makeSound(std::string_view name, double level, std::function<Wave()> recipe);
/// Declares `count` takes of one sound, numbered from 0.
std::vector<Sound> makeTakes(std::string_view name, int count, double level,
                             const std::function<Wave(int take)>& recipe);

}  // namespace art::sounds
