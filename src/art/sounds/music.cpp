/*
 * Plays the music from small tables of notes and chords, and makes the stings and the menu's
 * click. A tune is laid out by melody and brokenChords, which turn semitones into hertz and call
 * an instrument for each note; heldChord puts strings underneath. The themes that loop close with
 * wrap, after the room, at the exact length of the music, so that the next round comes in on the
 * beat. Stings skip the tables and give the instruments hertz directly.
 */
#include <array>
#include <cmath>

#include "art/sounds/materials.h"
#include "art/sounds/sounds.h"

namespace art::sounds {

namespace {

/// Pitches are semitones from the A below middle C.
double hertzOf(int pitch) { return 220 * std::pow(2.0, pitch / 12.0); }

// houseTheme borrows this type for a list of its own, where beats holds the second at which the
// note starts.
struct Note {
    int pitch;
    double beats;
};
using Instrument = Wave (*)(double hertz);
using Chord = std::array<int, 3>;

/// The house's lullaby: eight bars in three-time, with a chord to each.
constexpr Note lullaby[] = {{0, 1}, {3, 1}, {2, 1}, {0, 2}, {7, 1}, {8, 1}, {7, 1}, {5, 1},  {7, 3},
                            {7, 1}, {5, 1}, {3, 1}, {2, 2}, {5, 1}, {3, 1}, {2, 1}, {-1, 1}, {0, 3}};
// Three notes to a chord, one on each beat, so eight chords fill the same 24 beats as the lullaby.
constexpr Chord harmony[] = {{-12, -5, 3}, {-12, -5, 0},   {-19, -7, -4}, {-17, -5, -1},
                             {-12, -5, 3}, {-19, -10, -4}, {-17, -5, -1}, {-12, -5, 0}};
// Must stay the sum of the lullaby's beats, 12 in each row, and the number of notes in harmony.
// Otherwise the loop closes too early or leaves a gap.
constexpr int beatsInAll = 24;

Wave tine(double hertz) {
    return strike({{hertz, 2.2}, {hertz * 1.003, 1.8, 0.3}, {hertz * 3.9, 0.25, 0.2}, {hertz * 6.3, 0.08, 0.15}});
}

/// An old upright, its strings not quite in tune with each other.
Wave piano(double hertz) {
    std::vector<Mode> modes;
    // Two strings for each of six partials. At 440 Hz they lie about 1.5 Hz apart, a slow beating.
    // The squared term stretches the upper partials, by 1.4 percent at the sixth, as stiff strings
    // do.
    for (int n = 1; n <= 6; ++n)
        for (double string : {0.9985, 1.002})
            modes.push_back({hertz * n * string * (1 + 0.0004 * n * n), 4.5 / std::sqrt(n), 1 / std::pow(n, 1.5)});
    return strike(modes).lowPass(2200);
}

// Two players: one holds steady a little flat, the other drifts by up to half a percent, so the
// beating between them keeps changing.
Wave bowed(double seconds, double hertz) {
    const std::vector<double> harmonics = {1, 0.55, 0.4, 0.25, 0.16, 0.1};
    return tone(seconds, hertz * 0.997, harmonics)
        .add(tone(seconds, {hertz, hertz * 1.005, hertz * 1.002}, harmonics), 1.4);
}

Wave melody(Instrument instrument, double beat, int transpose) {
    Wave wave;
    double time = 0;
    for (const Note& note : lullaby) {
        // Notes longer than a beat are played louder, which brings out the tune's resting points.
        wave.add(instrument(hertzOf(note.pitch + transpose)), note.beats > 1 ? 1 : 0.8, time);
        time += note.beats * beat;
    }
    return wave;
}

Wave brokenChords(Instrument instrument, double beat, int transpose) {
    Wave wave;
    int count = 0;
    for (const Chord& chord : harmony)
        for (int pitch : chord) {
            // One note to a beat, with the first of each three stressed: the waltz's low note.
            wave.add(instrument(hertzOf(pitch + transpose)), count % 3 == 0 ? 1 : 0.55, count * beat);
            ++count;
        }
    return wave;
}

Wave heldChord(const Chord& chord, double seconds) {
    Wave wave;
    for (int pitch : chord) wave.add(bowed(seconds, hertzOf(pitch)));
    return wave.lowPass(900).shape({0, 0.8, 1, 0.7, 0});
}

/// Strings a semitone apart, sliding by `slide`: the sound of a fright.
Wave cluster(double seconds, double hertz, double slide) {
    Wave wave;
    // 1 and 1.06 rub against each other, as do 1.41 and 1.5; 2.12 is the second an octave up. The
    // tremolo grows with the ratio, so the strings do not tremble together.
    for (double ratio : {1.0, 1.06, 1.41, 1.5, 2.12})
        wave.add(tone(seconds, {hertz * ratio, hertz * ratio * slide}, {1, 0.6, 0.5, 0.3}).tremolo(11 * ratio, 0.4));
    return wave.add(noise(seconds).bandPass(2400), 1.2).decay(0.02);
}

}  // namespace

Sound menuTheme() {
    return makeSound("menu theme", 0.55, [] {
        constexpr double beat = 0.95;
        Wave wave = Wave().add(melody(piano, beat, 12)).add(brokenChords(piano, beat, 0), 0.6);
        // Each chord lasts four beats in a bar of three, so it fades out under the next.
        for (int bar = 0; bar < 8; ++bar) wave.add(heldChord(harmony[bar], beat * 4), 0.16, bar * 3 * beat);
        return wave.room(3, 0.4).wrap(beatsInAll * beat);
    });
}

// Hardly a tune: it must leave room for her steps.
Sound houseTheme() {
    return makeSound("house theme", 0.5, [] {
        Wave wave;
        double time = 0;
        for (const Chord& chord :
             {Chord{-24, -12, -5}, Chord{-24, -11, -4}, Chord{-24, -12, -6}, Chord{-25, -13, -5}}) {
            // Chords of 11 s start 8 s apart and overlap by 3. After four of them time is 32,
            // which is the length of the loop.
            wave.add(heldChord(chord, 11).lowPass(520), 0.7, time);
            time += 8;
        }
        for (const Note& note : {Note{12, 2}, Note{15, 3.4}, Note{14, 4.8}, Note{20, 13}, Note{19, 14.6}, Note{11, 25}})
            wave.add(piano(hertzOf(note.pitch)), 0.4, note.beats);
        return wave.room(4, 0.5).wrap(time);
    });
}

Sound musicBox() {
    return makeSound("music box", 0.55, [] {
        constexpr double beat = 0.52;
        return Wave()
            .add(melody(tine, beat, 24))
            .add(brokenChords(tine, beat, 24), 0.5)
            .lowPass(3500)
            .room(1.5, 0.25)
            .wrap(beatsInAll * beat);
    });
}

Sound endingTheme() {
    return makeSound("ending theme", 0.6, [] {
        constexpr double beat = 0.62;
        // The lullaby once more, and at last a chord in the major.
        Wave wave = Wave().add(melody(piano, beat, 12)).add(brokenChords(piano, beat, 0), 0.65);
        // Pitch 4 in place of the 3 that harmony uses turns the minor chord major. It enters on
        // the last beat of the tune, at 14.26 s.
        wave.add(heldChord({-12, -5, 4}, 6), 0.5, (beatsInAll - 1) * beat);
        return wave.add(piano(hertzOf(16)), 0.6, beatsInAll * beat).room(3, 0.4);
    });
}

Sound caughtSting() {
    return makeSound("caught sting", 0.95, [] {
        // Driven once alone and again in the mix, so that the shriek is rougher than the strings.
        const Wave shriek = voice(1.1, {480, 820, 860, 790, 560}, vowelAh, 0.7).overdrive(3);
        return Wave()
            .add(cluster(2.2, 620, 1.12))
            .add(shriek, 0.6)
            .add(thump(48, 1), 0.9)
            .overdrive(1.6)
            .room(1.5, 0.3);
    });
}

Sound scareSting() {
    return makeSound("scare sting", 0.8, [] {
        // 55 and 58.3 Hz are a semitone apart, a growl at the bottom of the piano.
        return Wave().add(cluster(1.8, 830, 0.94), 0.8).add(piano(55)).add(piano(58.3)).room(1.8, 0.35);
    });
}

Sound dayBell() {
    return makeSound("day bell", 0.7, [] { return Wave().add(bell(147, 5)).add(thump(50, 0.8), 0.4).room(2.5, 0.4); });
}

Sound gameOverSting() {
    return makeSound("game over sting", 0.85, [] {
        return Wave().add(bell(98, 6)).add(piano(41.2), 0.8).add(cluster(5, 220, 0.75).lowPass(1500), 0.6).room(3, 0.4);
    });
}

Sound buttonClick() {
    return makeSound("button click", 0.45, [] { return knock(620).add(clink(2100, 0.05), 0.25); });
}

}  // namespace art::sounds
