/*
 * Makes the noises of a car and of the things it breaks from a few shared parts: struck metal, a
 * firing engine, a starter and a crash. The engine is a train of pulses sent through resonances,
 * so its speed is simply the number of firings a second. The engine sounds share 26 firings as
 * their idle speed, which lets a start lead into the idle and the idle into a stop.
 */
#include "art/sounds/materials.h"
#include "art/sounds/sounds.h"

namespace art::sounds {

namespace {

/// Sheet metal, struck.
Wave panel(double hertz) { return thump(hertz * 0.6).add(clang(hertz, 0.3), 0.9).add(knock(hertz * 2.3), 0.5); }

/// An old engine that fires so many times a second.
Wave motor(double seconds, const Curve& firings) {
    // The same bangs drive both the deep body of the sound and its faint metallic edge. They are
    // filtered as separate copies, so the two layers stay in step.
    const Wave bangs = pulses(seconds, firings, 0.16);
    Wave wave = Wave()
                    .add(Wave(bangs).resonate({{72, 0.09}, {148, 0.06}, {310, 0.04, 0.8}, {590, 0.025, 0.5}}))
                    .add(Wave(bangs).resonate({{1900, 0.008}, {2700, 0.006}}), 0.1)
                    .add(noise(seconds).bandPass(420, 0.8), 0.12)
                    .overdrive(2);
    // Brings the mix back to the length of the bangs, whatever the resonances add, so that callers
    // can shape and splice by the seconds they asked for.
    wave.samples.resize(bangs.samples.size());
    return wave;
}

Wave starter(double seconds) {
    return Wave()
        .add(pulses(seconds, {130, 190, 170, 195, 175}, 0.08).bandPass(800, 1.2).tremolo(6.5, 0.75))
        .add(motor(seconds, 6.5), 0.7);
}

Wave crash() {
    return Wave()
        .add(thump(50, 0.6))
        .add(bouncing(3, 0.07, [](double pitch) { return panel(140 * pitch); }))
        .add(crunch(0.5, 800), 0.7)
        .overdrive(3)
        .add(rattling(9, 0.06, [](double pitch) { return clink(3000 * pitch, 0.2); }), 0.2, 0.15);
}

}  // namespace

Sound carDoorOpens() {
    return makeSound("car door opens", 0.55, [] {
        return latch(850).add(squeal(0.45, {260, 340, 300}), 0.4, 0.1).add(rustle(0.4), 0.3, 0.3);
    });
}

Sound carDoorShuts() {
    return makeSound("car door shuts", 0.75, [] { return panel(130).add(latch(950), 0.5).room(0.6, 0.2); });
}

Sound lidOpens() {
    return makeSound("lid opens", 0.55, [] { return latch(700).add(squeal(0.7, {330, 520, 470}, 2), 0.6, 0.12); });
}

Sound lidShuts() {
    return makeSound("lid shuts", 0.75, [] {
        return Wave().add(squeal(0.4, {480, 330}, 3), 0.3).add(panel(155), 1, 0.7).room(0.6, 0.2);
    });
}

Sound engineStarts() {
    return makeSound("engine starts", 0.8, [] {
        // The starter fades out over 1 s while the engine catches at 0.75 s, races to 62 firings
        // and settles at 26.
        return Wave()
            .add(starter(1).shape({1, 1, 1, 0}), 0.7)
            .add(motor(1.8, {14, 62, 48, 32, 26, 26}).shape({0.4, 1, 0.9, 0.7, 0.6, 0}), 1, 0.75);
    });
}

Sound engineIdles() {
    // At 26 firings a second the 2 s loop holds 52 whole ones, so the beat runs on across the
    // seam. Another speed should also give a whole number.
    return makeSound("engine idles", 0.55, [] { return motor(2.5, 26).splice(2); });
}

Sound engineRevs() {
    return makeSound("engine revs", 0.85, [] {
        return motor(3, {28, 58, 76, 88, 94}).shape({0.5, 1, 1, 1, 1, 0.9, 0});
    });
}

Sound engineStops() {
    return makeSound("engine stops", 0.55, [] { return motor(1.2, {26, 17, 8, 4}).shape({1, 0.8, 0.5, 0}); });
}

Sound carCrash() {
    return makeSound("car crash", 0.95, [] { return crash().room(1, 0.3); });
}

Sound wallCollapses() {
    return makeSound("wall collapses", 0.95,
                     [] { return Wave().add(crash()).add(rubble(2.6, 5), 0.9, 0.08).room(1.2, 0.25); });
}

Sound garageDoor() {
    return makeSound("garage door", 0.7, [] {
        // The last of the 22 rattles starts at 1.68 s and the squeal ends at 1.7, so the slam at
        // 1.85 s stands alone.
        return Wave()
            .add(rattling(22, 0.08, [](double pitch) { return clang(230 * pitch, 0.14); }), 0.7)
            .add(squeal(1.5, {270, 360, 310, 400}), 0.3, 0.2)
            .add(panel(110), 1, 1.85)
            .room(0.9, 0.3);
    });
}

}  // namespace art::sounds
