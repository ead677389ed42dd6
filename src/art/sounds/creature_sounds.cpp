/*
 * Gives each creature its voice and its movement, from breaths, sung vowels, clicks and knocks.
 * The voices are pitch curves on a vowel, often with breath beside them, and the farmhand's are
 * muffled by one shared filter. Breathing, walking and scuttling are wrapped to a fixed period so
 * that they can repeat, while bites, roars and deaths play through once. Within a sound, each part
 * has its volume and its start time in seconds.
 */
#include "art/sounds/materials.h"
#include "art/sounds/sounds.h"

namespace art::sounds {

namespace {

Wave hum(double seconds, double hertz) {
    return voice(seconds, {hertz * 0.95, hertz, hertz * 1.01, hertz * 0.99, hertz * 0.97}, vowelOo, 0.3)
        .lowPass(1100)
        .tremolo(5, 0.25);
}

Wave hiss(double seconds) {
    return Wave().add(noise(seconds).bandPass({2800, 4800, 3800}, 2).shape({0, 1, 0.7, 0.4, 0}));
}

Wave chitter(double seconds, const Curve& clicks) {
    return pulses(seconds, clicks, 0.5).resonate({{1700, 0.012}, {3100, 0.008}}).shape({1, 1, 0});
}

Wave throughSack(Wave wave) { return wave.lowPass(1500); }

/// A boot, and after `gap` the foot that he drags.
Wave limp(double gap) {
    // The gap is both the delay of the second foot and the length of its scrape, so a step lasts
    // about twice the gap: 1.2 s when walking and 0.6 when running. The wraps of 1.4 and 0.7 leave
    // room for that.
    return thump(75).add(crunch(0.18, 650), 0.6).add(thump(90, 0.15), 0.6, gap).add(scrape(gap, 330), 0.4, gap);
}

}  // namespace

Sounds morvidMutters() {
    return makeTakes("morvid mutters", 3, 0.7, [](int take) {  // Scraps of the lullaby that the music box plays.
        // One row for each take, so the number of takes and of rows must change together.
        static constexpr double tunes[][4] = {{220, 262, 247, 220}, {330, 294, 262, 247}, {262, 247, 208, 220}};
        Wave wave;
        double time = 0;
        for (double hertz : tunes[take]) {
            // Each note lasts 0.75 s but the next starts after 0.55, so they run into each other.
            // The tune is sung at 0.8 of its written pitch: 220 becomes 176 Hz.
            wave.add(hum(0.75, hertz * 0.8), 1, time);
            time += 0.55;
        }
        // Four notes bring the time to 2.2 s, so the breath comes at 2.4.
        return wave.add(breath(0.8, vowelAh, take), 0.35, time + 0.2).room(0.9, 0.25);
    });
}

Sound morvidLaughs() {
    return makeSound("morvid laughs", 0.85, [] {
        Wave wave = Wave().add(breath(0.4, vowelEh), 0.3);
        // The laugh sinks and tires: pitch drops from 300 to 181 Hz and volume from 1 to 0.44. The
        // squared term stretches the gaps from 0.174 to 0.222 s, and the vowel changes halfway.
        for (int i = 0; i < 8; ++i) {
            const double hertz = 300 - 17 * i;
            wave.add(voice(0.15, {hertz * 1.1, hertz * 0.85}, i < 4 ? vowelEh : vowelAh, 0.8, i), 1 - 0.08 * i,
                     0.35 + 0.17 * i + 0.004 * i * i);
        }
        return wave.add(breath(0.7, vowelAh), 0.4, 2).room(1, 0.3);
    });
}

Sound morvidBreathes() {
    return makeSound("morvid breathes", 0.4, [] {
        // The second breath ends at 3.3 s, which leaves 0.7 s of quiet before the loop comes
        // round. The low voice lies wholly within that breath.
        return Wave()
            .add(breath(1.3, vowelEh), 0.7)
            .add(breath(1.7, vowelAh, 1), 1, 1.6)
            .add(voice(1.2, {48, 34}, vowelOh, 1), 0.45, 1.75)
            .wrap(4);
    });
}

Sound spiderHisses() {
    return makeSound("spider hisses", 0.7, [] { return hiss(0.9).add(chitter(0.7, {45, 25}), 0.7, 0.1); });
}

Sound spiderBites() {
    return makeSound("spider bites", 0.9, [] {
        // Crunch and thump land together at 0.25 s, while hiss and squeal are still sounding.
        return hiss(0.35)
            .add(squeal(0.35, {900, 1500, 1100}), 0.6)
            .add(crunch(0.3, 900), 1.2, 0.25)
            .add(thump(100), 0.8, 0.25);
    });
}

Sound spiderDies() {
    return makeSound("spider dies", 0.8, [] {
        // The clicks slow from 50 to 5 a second as the squeal falls, and outlast it by half a
        // second.
        return Wave().add(squeal(1, {1400, 1250, 800, 380}).tremolo(23, 0.7)).add(chitter(1.3, {50, 20, 5}), 0.6, 0.2);
    });
}

Sound spiderScuttles() {
    // Twenty knocks, 0.05 s apart, fill the second exactly, so the patter has no hole at the seam.
    return makeSound("spider scuttles", 0.4,
                     [] { return rattling(20, 0.05, [](double pitch) { return knock(900 * pitch); }).wrap(1); });
}

Sound farmhandBreathes() {
    return makeSound("farmhand breathes", 0.5, [] {
        // The sack goes over the whole mix, so breath and voice are muffled alike.
        return throughSack(Wave()
                               .add(breath(1.2, vowelOo, 2), 0.7)
                               .add(breath(1.5, vowelOh, 3), 1, 1.4)
                               .add(voice(1.2, {70, 56}, vowelOh, 0.9), 0.5, 1.5))
            .wrap(3.4);
    });
}

Sound farmhandPants() {
    return makeSound("farmhand pants", 0.65, [] {
        // The voice ends at 0.8 s, just inside the loop of 0.86, so the panting hardly pauses.
        return throughSack(Wave().add(breath(0.35, vowelEh, 4), 0.7).add(voice(0.42, {105, 84}, vowelAh, 1), 1, 0.38))
            .wrap(0.86);
    });
}

Sound farmhandWalks() {
    return makeSound("farmhand walks", 0.7, [] { return limp(0.6).wrap(1.4); });
}

Sound farmhandRuns() {
    return makeSound("farmhand runs", 0.8, [] { return limp(0.3).wrap(0.7); });
}

Sound farmhandGroans() {
    return makeSound("farmhand groans", 0.75, [] {
        return throughSack(voice(1.3, {92, 112, 96, 66}, vowelOh, 0.7)).room(0.9, 0.3);
    });
}

Sound farmhandRoars() {
    return makeSound("farmhand roars", 0.9, [] {
        // The overdrive must come before the sack, whose low pass then dulls the harsh overtones
        // that it adds.
        return throughSack(voice(1.3, {100, 165, 172, 150, 92}, vowelAh, 0.9).overdrive(4)).room(1.1, 0.35);
    });
}

Sound batsScatter() {
    return makeSound("bats scatter", 0.7, [] {
        // Wingbeats come thick and low, with sparse high squeaks over them. Each beat takes its
        // noise seed from its own pitch, 99 for a pitch of 1, so beats of different pitch seldom
        // share the same noise.
        return Wave()
            .add(rattling(44, 0.04,
                          [](double pitch) { return noise(0.05, int(pitch * 99)).bandPass(600 * pitch).decay(0.01); }))
            .add(rattling(13, 0.12,
                          [](double pitch) {
                              return tone(0.05, {6400 * pitch, 4300 * pitch}).decay(0.008);
                          }),
                 0.4)
            .shape({0.6, 1, 0.6, 0.1})
            .room(0.9, 0.3);
    });
}

Sound ghostWails() {
    return makeSound("ghost wails", 0.7, [] {
        // The second voice sings nearly the same line, 0.12 s late and up to 10 Hz off, 398
        // against 392 at the start, so the two never settle into one.
        return Wave()
            .add(voice(2.6, {392, 523, 587, 554, 440, 370}, vowelOo, 0.15).tremolo(5.5, 0.3))
            .add(voice(2.6, {398, 516, 595, 548, 447, 360}, vowelOh, 0.3, 1), 0.6, 0.12)
            .add(breath(2.4, vowelEh), 0.3)
            .room(2.5, 0.6);
    });
}

}  // namespace art::sounds
