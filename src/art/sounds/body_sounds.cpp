/*
 * Layers short knocks, thumps, rustles and scrapes into the sounds of a body moving. Each part is
 * added with a volume and a start time in seconds, so the numbers in a chain read as a small
 * timeline. Sounds that repeat often come as several takes, where the take's number shifts both
 * pitch and seed so that no two are alike.
 */
#include "art/sounds/materials.h"
#include "art/sounds/sounds.h"

namespace art::sounds {

namespace {

/// The heel, then the ball of the foot.
Wave footfall(double hertz, int seed) {
    // The second knock has its seed moved by 9 to differ from the first. With takes 0 to 3 the
    // heels use seeds 0 to 3 and the balls 9 to 12, so none is shared.
    return Wave()
        .add(knock(hertz, seed))
        .add(thump(hertz * 0.6, 0.14), 0.6)
        .add(knock(hertz * 1.3, seed + 9), 0.35, 0.07);
}

Wave gravelFootfall(double hertz, int seed) {
    return Wave()
        .add(crunch(0.2, hertz, seed))
        .add(crunch(0.22, hertz * 1.2, seed + 9), 0.7, 0.08)
        .add(thump(95, 0.12), 0.4);
}

}  // namespace

Sounds stepsOnWood() {
    return makeTakes("steps on wood", 4, 0.3, [](int take) {
        // The takes climb in steps of 14 Hz, from 190 to 232. The low pass comes last and dulls
        // the whole step, the added knock included.
        return footfall(190 + 14 * take, take).add(knock(470 + 30 * take), 0.4).lowPass(2400);
    });
}

Sounds stepsOnGravel() {
    return makeTakes("steps on gravel", 4, 0.28, [](int take) { return gravelFootfall(1100 + 130 * take, take); });
}

Sounds heavyStepsOnWood() {
    return makeTakes("heavy steps on wood", 4, 0.85, [](int take) {
        // Nearly an octave below the light step, at 104 to 128 Hz, with a scrape that starts after
        // the ball of the foot is down.
        return footfall(104 + 8 * take, take)
            .add(knock(390 + 25 * take), 0.9)
            .add(scrape(0.3, 340, take), 0.3, 0.12)
            .room(0.5, 0.2);
    });
}

Sounds heavyStepsOnGravel() {
    return makeTakes("heavy steps on gravel", 4, 0.75,
                     [](int take) { return gravelFootfall(720 + 90 * take, take).add(thump(70), 0.7); });
}

Sounds boardCreaks() {
    return makeTakes("board creaks", 3, 0.7, [](int take) {
        // The takes differ in contour too: the second point is 110, 150 or 190 against a fixed
        // 150, so the peak moves forward. Writing 110.0 keeps the sum a double, as braces reject a
        // variable int there.
        return creak(0.6 + 0.12 * take, {35, 110.0 + 40 * take, 150, 45}, 330 + 60 * take, take).room(0.5, 0.2);
    });
}

Sound crouch() {
    // The filter closes as the body goes down; standing up opens it again.
    return makeSound("crouch", 0.2, [] { return rustle(0.4, 1).lowPass({3000, 900}); });
}

Sound standUp() {
    return makeSound("stand up", 0.2, [] { return rustle(0.45, 2).lowPass({1000, 3200}); });
}

Sound slideUnderBed() {
    return makeSound("slide under bed", 0.35, [] {
        return Wave().add(thump(95), 0.6).add(rustle(0.8, 3), 0.8).add(scrape(0.6, 190), 0.5, 0.2);
    });
}

Sound slideOutOfBed() {
    return makeSound("slide out of bed", 0.35, [] {
        return Wave().add(scrape(0.6, 210, 1), 0.5).add(rustle(0.8, 4), 0.8, 0.1).add(knock(150), 0.5, 0.75);
    });
}

Sound climbOutOfBed() {
    return makeSound("climb out of bed", 0.4, [] {
        // The parts follow one another for over five seconds, ending with two steps on the floor
        // at 5 and 5.5 s. Moving one means moving those after it.
        return Wave()
            .add(breath(1.1, vowelAh), 0.5, 0.2)
            .add(rustle(1.4, 5), 0.7, 1.5)
            .add(creak(0.9, {50, 130, 70}, 420), 0.6, 2.2)
            .add(rustle(1.2, 6), 0.6, 3.4)
            .add(creak(0.6, {120, 50}, 380, 1), 0.5, 4.3)
            .add(footfall(150, 0), 0.7, 5)
            .add(footfall(165, 1), 0.6, 5.5);
    });
}

Sound windowClimb() {
    return makeSound("window climb", 0.5, [] {
        // The thump at 1.4 s falls just as the rustle ends, 0.5 + 0.9.
        return Wave()
            .add(latch(1300), 0.6)
            .add(creak(0.5, {80, 240, 150}, 600), 0.6, 0.1)
            .add(rustle(0.9, 7), 0.6, 0.5)
            .add(thump(90), 0.8, 1.4);
    });
}

Sound softLanding() {
    return makeSound("soft landing", 0.6, [] { return footfall(110, 2).add(thump(70, 0.35)).add(rustle(0.4), 0.3); });
}

Sound deadlyLanding() {
    return makeSound("deadly landing", 0.9, [] {
        // The second, lighter thump is the body settling. The overdrive comes before the room, so
        // the echo itself is not distorted.
        return thump(52, 0.6).add(splinter(0.15), 0.6).add(thump(75), 0.5, 0.17).overdrive(2).room(1, 0.3);
    });
}

Sound fallingWind() {
    return makeSound("falling wind", 0.6, [] {
        // The band returns to the 420 Hz it started from, and the spare half second goes to the
        // splice, so the fall can last as long as needed.
        return noise(2.5).bandPass({420, 700, 500, 820, 420}, 1.2).lowPass(2000).splice(2);
    });
}

Sound blow() {
    return makeSound("blow", 0.9, [] {
        return thump(80, 0.4)
            .add(noise(0.14).bandPass(1500, 0.6).decay(), 1.3)
            .add(knock(240), 0.7)
            .overdrive(2.5)
            .room(0.7, 0.25);
    });
}

}  // namespace art::sounds
