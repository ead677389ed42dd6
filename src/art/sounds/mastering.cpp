#include <fmt/format.h>

#include "art/sounds/wave.h"

namespace art::sounds {

namespace {

double energyOf(const Wave& wave) {
    double sum = 0;
    for (float sample : wave.samples) sum += sample * sample;
    return sum;
}

/// A sound with no treble loses nothing at half the rate, and is half the download.
bool isDull(const Wave& wave) { return energyOf(Wave(wave).highPass(4500).highPass(4500)) < energyOf(wave) * 2e-4; }

/// Takes out what is too low to hear. A loop is filtered twice round, so that the filter too has no seam.
void removeRumble(Wave& wave) {
    const auto count = std::ptrdiff_t(wave.samples.size());
    if (wave.loops) {
        const std::vector<float> once = wave.samples;
        wave.samples.insert(wave.samples.end(), once.begin(), once.end());
    }
    wave.highPass(28);
    wave.samples.erase(wave.samples.begin(), wave.samples.end() - count);
}

void tidyEnds(Wave& wave) {
    auto& samples = wave.samples;
    const float inaudible = wave.peak() * 0.002f;
    while (samples.size() > 1 && std::abs(samples.back()) < inaudible) samples.pop_back();
    constexpr std::size_t fadeIn = 16, fadeOut = 300;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= clamp01(float(i) / fadeIn) * clamp01(float(samples.size() - 1 - i) / fadeOut);
}

SoundData master(Wave wave, double level) {
    removeRumble(wave);
    if (!wave.loops) tidyEnds(wave);
    const std::size_t stride = isDull(wave) ? 2 : 1;
    const double gain = level * 32767 / wave.peak();
    SoundData data{Wave::rate / int(stride), {}};
    for (std::size_t i = 0; i < wave.samples.size(); i += stride)
        data.samples.push_back(std::int16_t(std::lround(wave.samples[i] * gain)));
    return data;
}

}  // namespace

Sound makeSound(std::string_view name, double level, std::function<Wave()> recipe) {
    return Sound::declare(name, [level, recipe = std::move(recipe)] { return master(recipe(), level); });
}

std::vector<Sound> makeTakes(std::string_view name, int count, double level, const std::function<Wave(int)>& recipe) {
    std::vector<Sound> takes;
    takes.reserve(std::size_t(count));
    for (int take = 0; take < count; ++take)
        takes.push_back(makeSound(fmt::format("{} {}", name, take), level, [=] { return recipe(take); }));
    return takes;
}

}  // namespace art::sounds
