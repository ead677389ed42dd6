/*
 * Makes the basic materials by exciting something with a short noise, a crackle or a train of
 * pulses, and then letting resonances or filters colour it. The filters and shapes change a Wave
 * in place, so a source that is needed twice is copied first. Seeds are passed on to the noise, so
 * a caller varies a sound by its seed and gets it back by repeating it. The functions for repeated
 * hits know nothing of materials: they call back for each hit.
 */
#include "art/sounds/materials.h"

#include <cmath>

#include "engine/core/random.h"

namespace art::sounds {

namespace {

// The ratios are not whole numbers, which makes it wood and not a string, and higher modes die
// sooner. With 200 Hz and 0.17 s, the lowest rings at 200 Hz for 0.17 s and the highest at 1260 Hz
// for about 0.04 s.
std::vector<Mode> boardModes(double hertz, double seconds) {
    return {{hertz, seconds},
            {hertz * 1.63, seconds * 0.8, 0.8},
            {hertz * 2.71, seconds * 0.6, 0.6},
            {hertz * 4.1, seconds * 0.4, 0.45},
            {hertz * 6.3, seconds * 0.25, 0.3}};
}

// Each band filters its own copy of the source, side by side. One after another they would leave
// hardly anything, since each would cut away what the last let through. The third band is the same
// for all vowels.
Wave throughMouth(const Wave& source, Vowel vowel) {
    return Wave()
        .add(Wave(source).bandPass(vowel.low, 6))
        .add(Wave(source).bandPass(vowel.high, 8), 0.6)
        .add(Wave(source).bandPass(2650, 9), 0.25)
        .lowPass(3800);
}

}  // namespace

// The tone slides down as it dies: at 100 Hz it starts from 150 and ends at 80.
Wave thump(double hertz, double seconds) {
    // The noise carries it on a phone's speaker, which has no bass.
    return Wave()
        .add(tone(seconds, {hertz * 1.5, hertz, hertz * 0.85, hertz * 0.8}, {1, 0.4, 0.2}).decay(0.004))
        .add(noise(seconds * 0.6).lowPass(hertz * 6).lowPass(hertz * 9).decay(), 0.7);
}

// Big things ring longer: 16 / hertz adds 0.16 s at 100 Hz but only 0.016 s at 1000.
Wave knock(double hertz, int seed) {
    return Wave()
        .add(noise(0.012, seed).decay(0.0005).resonate(boardModes(hertz, 0.09 + 16 / hertz)))
        .add(noise(0.04, seed).bandPass(hertz * 5, 0.8).decay(0.0005), 0.35);
}

// The pair at 1 and 1.013 beats: at 520 Hz they are nearly 7 Hz apart, which gives the metal its
// shimmer.
Wave clang(double hertz, double seconds) {
    return Wave()
        .add(strike({{hertz, seconds},
                     {hertz * 1.013, seconds, 0.5},
                     {hertz * 1.47, seconds * 0.6, 0.5},
                     {hertz * 2.76, seconds * 0.7, 0.8},
                     {hertz * 3.93, seconds * 0.5, 0.4},
                     {hertz * 5.4, seconds * 0.4, 0.5},
                     {hertz * 8.93, seconds * 0.2, 0.3}}))
        .add(noise(0.03).highPass(hertz).decay(0.0005), 0.5);
}

Wave clink(double hertz, double seconds) {
    return strike({{hertz, seconds}, {hertz * 1.58, seconds * 0.7, 0.7}, {hertz * 2.32, seconds * 0.5, 0.5}});
}

// Two clicks, 0.045 s apart, the second lower and louder. Callers that time something to the latch
// must reckon with the later one.
Wave latch(double hertz) { return Wave().add(clang(hertz, 0.05), 0.6).add(clang(hertz * 0.72, 0.08), 1, 0.045); }

// Shaped before it resonates, so the board can ring on after the last slip.
Wave creak(double seconds, const Curve& slips, double hertz, int seed) {
    return pulses(seconds, slips, 0.22, seed).shape({0, 1, 0.7, 1, 0.8, 0.5, 0}).resonate(boardModes(hertz, 0.06));
}

// Here hertz sets only the rate of the slips; the resonances stay put, so the hinge keeps its size
// while the pitch glides.
Wave squeal(double seconds, const Curve& hertz, int seed) {
    return pulses(seconds, hertz, 0.05, seed)
        .shape({0, 1, 0.4, 1, 0.7, 0})
        .resonate({{1130, 0.03}, {1870, 0.04, 0.8}, {2950, 0.03, 0.4}});
}

Wave scrape(double seconds, double hertz, int seed) {
    Wave grain = Wave().add(noise(seconds, seed), 0.25).add(crackle(seconds, 500, seed));
    grain.shape({0, 1, 0.8, 1, 0.7, 0.9, 0});
    // The copy matters: resonating grain itself would leave the second band nothing but the
    // board's ringing to work on.
    return Wave().add(Wave(grain).resonate(boardModes(hertz, 0.04))).add(grain.bandPass(hertz * 4, 0.7), 0.4);
}

Wave rustle(double seconds, int seed) {
    return Wave()
        .add(noise(seconds, seed), 0.4)
        .add(crackle(seconds, 900, seed))
        .bandPass({900, 2000, 1300, 2200, 1000}, 0.6)
        .lowPass(4500)
        .shape({0, 1, 0.45, 0.8, 0.3, 0});
}

Wave whoosh(double seconds, const Curve& hertz) {
    return noise(seconds).bandPass(hertz, 2).shape({0, 0.15, 0.5, 1, 0});
}

Wave crunch(double seconds, double hertz, int seed) {
    return crackle(seconds, {2500, 1500, 400, 60}, seed)
        .shape({0.3, 1, 0.7, 0.4, 0.2, 0})
        .resonate({{hertz, 0.008}, {hertz * 1.9, 0.006}, {hertz * 3.1, 0.004, 0.7}});
}

Wave splinter(double seconds, int seed) {
    return Wave()
        .add(crackle(seconds, {700, 200, 90, 10}, seed).shape({1, 0.6, 0.2}).resonate(boardModes(520, 0.035)))
        .add(noise(0.08, seed).highPass(900).decay(), 0.8);
}

Wave rubble(double seconds, int seed) {
    return Wave()
        .add(crackle(seconds, {120, 70, 25, 4}, seed).resonate(boardModes(170, 0.08)))
        .add(crunch(seconds, 900, seed), 0.4)
        .add(noise(seconds, seed).lowPass(160).decay(0.02), 0.8);
}

Wave bell(double hertz, double seconds) {
    return strike({{hertz * 0.5, seconds, 0.6},
                   {hertz, seconds * 0.8},
                   {hertz * 1.004, seconds * 0.8, 0.5},
                   {hertz * 1.19, seconds * 0.6, 0.6},
                   {hertz * 1.5, seconds * 0.4, 0.3},
                   {hertz * 2, seconds * 0.5, 0.7},
                   {hertz * 2.66, seconds * 0.25, 0.3},
                   {hertz * 4.07, seconds * 0.15, 0.25}});
}

// Plays bounces + 1 hits, as the landing counts too. With a first gap of 0.2 they fall at 0, 0.2,
// 0.332 and 0.419 s, at levels 1, 0.58, 0.34 and 0.2. The sine moves the pitch by at most 7
// percent, the same way each time.
Wave bouncing(int bounces, double firstGap, const std::function<Wave(double)>& hit) {
    Wave wave;
    double time = 0;
    for (int i = 0; i <= bounces; ++i) {
        wave.add(hit(1 + 0.07 * std::sin(i * 2.4)), std::pow(0.58, i), time);
        time += firstGap * std::pow(0.66, i);
    }
    return wave;
}

Wave rattling(int count, double gap, const std::function<Wave(double)>& hit) {
    // Seeded by the count, so a recipe gives the same sound each time it is made, and equal counts
    // share their pattern.
    Random random{std::uint64_t(count)};
    Wave wave;
    for (int i = 0; i < count; ++i) {
        const double pitch = random.real(0.85f, 1.15f), level = random.real(0.5f, 1);
        // A hit comes late by at most 0.4 of a gap, so the hits never change places.
        wave.add(hit(pitch), level, gap * (i + double(random.real(0, 0.4f))));
    }
    return wave;
}

Wave breath(double seconds, Vowel vowel, int seed) {
    return throughMouth(noise(seconds, seed), vowel).shape({0, 0.8, 1, 0.6, 0.25, 0});
}

Wave voice(double seconds, const Curve& hertz, Vowel vowel, double hoarseness, int seed) {
    // At hoarseness 0 there is no breath in it and the pulses get 0.02; at 1 the noise reaches
    // 0.25 and the pulses 0.32.
    const Wave cords = Wave()
                           .add(pulses(seconds, hertz, 0.02 + hoarseness * 0.3, seed).lowPass(1800, 0.5))
                           .add(noise(seconds, seed), hoarseness * 0.25);
    return throughMouth(cords, vowel).shape({0, 0.9, 1, 0.9, 0.8, 0.5, 0});
}

}  // namespace art::sounds
