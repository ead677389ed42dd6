/*
 * Mixes struck materials into the sounds of things that land, break or give way. The functions
 * hand makeSound a recipe that returns a raw Wave, and mastering then scales its peak to the given
 * level, so levels inside a recipe count only against each other. Repeated landings come from
 * bouncing, which plays one hit more than its count; where there is a room, it goes on last, over
 * the whole mix.
 */
#include "art/sounds/materials.h"
#include "art/sounds/sounds.h"

namespace art::sounds {

namespace {

/// The break, then the pieces.
Wave shatter(double hertz, double ring) {
    // Cubing widens the spread of sizes: rattling gives 0.85 to 1.15, which becomes about 0.61 to
    // 1.52, so 1700 Hz china scatters from about 1040 to 2590 Hz.
    const Wave pieces = rattling(16, 0.035, [=](double pitch) {
                            return clink(hertz * pitch * pitch * pitch, ring);
                        }).shape({1, 0.5, 0.15, 0});
    return noise(0.15).highPass(hertz).decay().add(knock(330), 0.6).add(pieces, 0.9, 0.01).room(0.5, 0.2);
}

}  // namespace

Sounds woodKnocks() {
    return makeTakes("wood knocks", 3, 0.75, [](int take) {
        // The take sets both the size, 240, 310 or 380 Hz, and the seed of the noise, so the takes
        // differ in more than pitch.
        return bouncing(3, 0.16, [take](double pitch) { return knock((240 + 70 * take) * pitch, take); })
            .room(0.5, 0.2);
    });
}

Sound furnitureFalls() {
    return makeSound("furniture falls", 0.9, [] {
        // The thump stays outside bouncing, so the weight is felt once, at the first landing.
        return bouncing(3, 0.2, [](double pitch) { return knock(130 * pitch).add(knock(310 * pitch, 1), 0.7, 0.015); })
            .add(thump(65), 0.8)
            .room(0.7, 0.25);
    });
}

Sound plankFalls() {
    return makeSound("plank falls", 0.8, [] {
        // The second knock trails by 0.03 s. The shortest gap between bounces is 0.17 * 0.66^3,
        // about 0.049 s, so each pair stays ahead of the next bounce.
        return bouncing(4, 0.17, [](double pitch) { return knock(200 * pitch).add(knock(470 * pitch), 0.6, 0.03); })
            .room(0.6, 0.25);
    });
}

Sound metalFalls() {
    return makeSound("metal falls", 0.8, [] {
        // Only the clang follows the pitch factor; the knock keeps its 210 Hz at each bounce.
        return bouncing(4, 0.18, [](double pitch) { return clang(760 * pitch, 0.6).add(knock(210), 0.5); })
            .room(0.6, 0.2);
    });
}

Sound heavyMetalFalls() {
    return makeSound("heavy metal falls", 0.9, [] {
        return bouncing(3, 0.2, [](double pitch) { return clang(170 * pitch, 1).add(thump(70), 0.9); }).room(0.9, 0.3);
    });
}

Sound tinFalls() {
    return makeSound("tin falls", 0.75, [] {
        return bouncing(6, 0.2, [](double pitch) { return clang(540 * pitch, 0.18).add(knock(880 * pitch), 0.6); });
    });
}

Sound keyFalls() {
    return makeSound("key falls", 0.55, [] {
        return bouncing(4, 0.11, [](double pitch) { return clink(3300 * pitch, 0.25).add(knock(420), 0.4); });
    });
}

Sound chinaBreaks() {
    return makeSound("china breaks", 0.85, [] { return shatter(1700, 0.1); });
}

Sound glassBreaks() {
    return makeSound("glass breaks", 0.85, [] { return shatter(3100, 0.3); });
}

Sound softThud() {
    return makeSound("soft thud", 0.55,
                     [] { return thump(100, 0.2).add(rustle(0.15), 0.3).add(thump(120, 0.12), 0.35, 0.14); });
}

Sound bodyFalls() {
    return makeSound("body falls", 0.85, [] {
        return thump(62, 0.4)
            .add(knock(115), 0.6)
            .add(rustle(0.5), 0.25)
            .add(thump(80), 0.7, 0.19)
            .add(knock(260), 0.35, 0.33)
            .room(0.6, 0.2);
    });
}

Sound woodSplinters() {
    return makeSound("wood splinters", 0.85, [] { return splinter(0.6).add(knock(140), 0.8).room(0.6, 0.2); });
}

Sound floorGivesWay() {
    return makeSound("floor gives way", 0.9, [] {
        return Wave()
            .add(creak(0.25, {60, 200}, 260), 0.6)
            .add(splinter(0.9, 1), 1, 0.15)
            .add(thump(55, 0.5), 0.8, 0.17)
            .add(rubble(1.3), 0.6, 0.5)
            .room(0.9, 0.25);
    });
}

}  // namespace art::sounds
