#pragma once

#include "art/sounds/wave.h"

/// The voices of wood, metal, china, gravel, cloth and throats, from which the sounds are made.
/// `hertz` says how big the thing is: the lower, the bigger.
namespace art::sounds {

Wave thump(double hertz, double seconds = 0.25);
Wave knock(double hertz, int seed = 0);
Wave clang(double hertz, double seconds);
Wave clink(double hertz, double seconds = 0.3);
Wave latch(double hertz = 1700);
/// Wood that sticks and slips `slips` times a second.
Wave creak(double seconds, const Curve& slips, double hertz, int seed = 0);
/// The same for a metal hinge.
Wave squeal(double seconds, const Curve& hertz, int seed = 0);
Wave scrape(double seconds, double hertz, int seed = 0);
Wave rustle(double seconds, int seed = 0);
Wave whoosh(double seconds, const Curve& hertz);
Wave crunch(double seconds, double hertz, int seed = 0);
Wave splinter(double seconds, int seed = 0);
Wave rubble(double seconds, int seed = 0);
Wave bell(double hertz, double seconds);

/// A thing that lands and bounces, ever sooner and softer. `hit` is given a pitch factor near 1.
Wave bouncing(int bounces, double firstGap, const std::function<Wave(double pitch)>& hit);
/// `count` hits, about `gap` apart.
Wave rattling(int count, double gap, const std::function<Wave(double pitch)>& hit);

/// The two resonances of the mouth that make a vowel.
struct Vowel {
    double low, high;
};
inline constexpr Vowel vowelAh{720, 1150}, vowelEh{560, 1750}, vowelOh{450, 800}, vowelOo{300, 720};

Wave breath(double seconds, Vowel vowel, int seed = 0);
/// `hoarseness` runs from 0, sung, to 1, a croak.
Wave voice(double seconds, const Curve& hertz, Vowel vowel, double hoarseness, int seed = 0);

}  // namespace art::sounds
