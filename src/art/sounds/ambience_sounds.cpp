/*
 * Builds background sound from filtered noise, with small events such as drips, creaks and calls
 * laid over it. Each event is added with a volume and a start time in seconds. Most beds are made
 * to loop: the noise is rendered two seconds too long and spliced to length, and wrap closes the
 * finished mix at that same length. The forest wind is the exception, as it swells from silence
 * and sinks back into it.
 */
#include "art/sounds/materials.h"
#include "art/sounds/sounds.h"
#include "engine/core/random.h"

namespace art::sounds {

namespace {

/// Every ambience loops after this many seconds.
constexpr double loopLength = 14;

Wave wind(double hertz, double sharpness, int seed) {
    // Band and loudness both end on the value they began with, so the seam has no jump in tone or
    // volume. At 420 Hz the band wanders between 336 and 714.
    return noise(loopLength + 2, seed)
        .bandPass({hertz, hertz * 1.5, hertz * 1.1, hertz * 0.8, hertz * 1.7, hertz * 1.2, hertz}, sharpness)
        .lowPass(hertz * 4)
        .shape({0.5, 1, 0.6, 0.35, 0.9, 0.6, 0.5})
        .splice(loopLength);
}

// The seed is fixed, so house and cellar start from the same noise and differ in how low it is
// cut.
Wave hollow(double hertz) { return noise(loopLength + 2, 7).lowPass(hertz, 1.5).lowPass(hertz * 2).splice(loopLength); }

// The pitch rises as the drop falls silent: 900 Hz climbs to 1620 within 0.07 s.
Wave drip(double hertz) { return tone(0.07, {hertz, hertz * 1.8}).decay().room(1.6, 0.7); }

Wave owl() {
    const auto hoot = [](double seconds) {
        return tone(seconds, {380, 410, 395, 360}, {1, 0.1}).shape({0, 1, 0.8, 0});
    };
    // One long hoot, a short one at 0.9 s, then a long trembling one at 1.2 s.
    return Wave().add(hoot(0.4)).add(hoot(0.15), 0.6, 0.9).add(hoot(0.8).tremolo(11, 0.4), 0.9, 1.2).room(1.8, 0.5);
}

Wave cricket(double hertz, double gap) {
    // The count fills the loop: a gap of 0.5 gives 28 chirps and 0.7 gives 20. Both gaps divide 14
    // s evenly, so keep to such values if the beat is to carry over the seam.
    return rattling(int(loopLength / gap), gap, [=](double) {
        return tone(0.13, hertz).tremolo(31, 1).shape({0, 1, 1, 0});
    });
}

/// A few quick pulses, as one wing is drawn over the other.
Wave chirp(double hertz, int strokes) {
    // One turn of the tremolo lasts one stroke, about 42 a second, so the number of strokes is the
    // number of pulses heard.
    constexpr double stroke = 0.024;
    return tone(stroke * strokes, {hertz, hertz * 0.985}).tremolo(1 / stroke, 1).shape({0.6, 1, 1, 0.8});
}

/// One cricket: chirps at an even beat, now and then a rest.
Wave cricketSong(double hertz, double beat, double seconds, int seed) {
    Random random{std::uint64_t(seed)};
    Wave song;
    // About one step in eight is a rest of three beats: 1.23 s instead of 0.41.
    for (double time = 0; time < seconds; time += random.real() < 0.12f ? beat * 3 : beat)
        song.add(chirp(hertz * random.real(0.99f, 1.01f), random.integer(3, 5)), random.real(0.75f, 1), time);
    // The echo is added before the wrap, so that the tail of the last chirps is part of what gets
    // wrapped.
    return song.room(0.5, 0.25).wrap(seconds);
}

/// A dog, far off across the fields: a couple of barks, and the night swallows them.
Wave farBark(double hertz, int seed) {
    const auto woof = [&](double pitch, int take) {
        // Each bark falls in pitch, from 1.25 to 0.8 times its middle: 588 to 376 Hz for 470. The
        // take shifts the seed, so the second bark is not a copy of the first.
        return voice(0.17, {hertz * pitch * 1.25, hertz * pitch, hertz * pitch * 0.8}, vowelAh, 0.75, seed + take)
            .shape({0, 1, 0.7, 0.3, 0});
    };
    return Wave().add(woof(1, 0)).add(woof(0.93, 1), 0.8, 0.42).lowPass(1100).room(2.4, 0.9);
}

}  // namespace

Sound houseAmbience() {
    return makeSound("house ambience", 0.3, [] {
        return Wave()
            .add(hollow(110), 0.7)
            .add(wind(330, 7, 1), 0.6)
            .add(creak(1.1, {14, 40, 22}, 230).lowPass(900).room(1.2, 0.6), 0.22, 3.5)
            .add(creak(0.6, {50, 20}, 310, 1).lowPass(900).room(1.2, 0.6), 0.15, 10.2)
            .wrap(loopLength);
    });
}

Sound cellarAmbience() {
    return makeSound("cellar ambience", 0.34, [] {
        return Wave()
            .add(hollow(75))
            .add(wind(170, 12, 2), 0.5)
            .add(drip(900), 0.4, 1.3)
            .add(drip(1150), 0.25, 5.1)
            .add(drip(820), 0.35, 8.4)
            .add(drip(1020), 0.2, 12.6)
            .add(clang(140, 1).lowPass(600).room(2, 0.7), 0.15, 6.5)
            .wrap(loopLength);
    });
}

Sound yardAmbience() {
    return makeSound("yard ambience", 0.34, [] {
        return Wave()
            .add(wind(420, 1.2, 3))
            .add(cricket(3900, 0.5), 0.07)
            .add(cricket(3450, 0.7), 0.05, 0.2)
            .add(owl(), 0.25, 6)
            .wrap(loopLength);
    });
}

Sound nightSound() {
    constexpr double length = 12;  // not the yard's, so that the two drift apart
    return makeSound("night", 0.3, [] {
        // Both layers of wind follow these gusts, so the high air rises and falls with the low.
        // The curve starts and ends at 0.6 for the sake of the loop.
        const Curve gusts{0.6, 0.9, 1, 0.7, 0.45, 0.55, 0.85, 0.6};
        return Wave()
            .add(noise(length + 2, 31)
                     .bandPass({150, 190, 240, 170, 140, 200}, 1.1)
                     .lowPass(450)
                     .shape(gusts)
                     .splice(length))
            .add(noise(length + 2, 32).bandPass({700, 900, 1200, 800}, 0.7).lowPass(1800).shape(gusts).splice(length),
                 0.2)
            .add(farBark(470, 33), 0.45, 3.1)
            .add(farBark(430, 35), 0.3, 8.7)
            .wrap(length);
    });
}

Sounds crickets() {
    return makeTakes("crickets", 2, 0.13, [](int take) {
        // The songs last 5 and 6 s, so if both loop side by side the pair repeats only every 30 s.
        return take == 0 ? cricketSong(4300, 0.41, 5, 41) : cricketSong(3750, 0.53, 6, 42);
    });
}

Sound forestWind() {
    return makeSound("forest wind", 0.3, [] {
        constexpr double length = 20;
        // The leaves are shaped by this twice, which squares it: a gust of 0.4 leaves them at
        // 0.16, while the full gust stays at 1.
        const Curve swell{0, 0.4, 0.85, 1, 0.8, 0.95, 0.6, 0.3, 0.1, 0};
        return Wave()
            .add(noise(length, 51).bandPass({170, 240, 380, 330, 260, 200}, 1.1).lowPass(800).shape(swell))
            // The leaves, which answer only the stronger gusts.
            .add(noise(length, 52)
                     .bandPass({1100, 1500, 2100, 1800, 1300}, 0.6)
                     .lowPass(2600)
                     .lowPass(3000)
                     .shape(swell)
                     .shape(swell),
                 0.3)
            .add(creak(1.4, {9, 24, 12}, 170, 4).lowPass(700).room(2, 0.6), 0.18, 6.5)
            .add(creak(0.9, {16, 8}, 230, 5).lowPass(700).room(2, 0.6), 0.12, 11.5);
    });
}

}  // namespace art::sounds
