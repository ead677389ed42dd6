#include "art/sounds/materials.h"
#include "art/sounds/sounds.h"

namespace art::sounds {

namespace {

/// Every ambience loops after this many seconds.
constexpr double loopLength = 14;

Wave wind(double hertz, double sharpness, int seed) {
    return noise(loopLength + 2, seed)
        .bandPass({hertz, hertz * 1.5, hertz * 1.1, hertz * 0.8, hertz * 1.7, hertz * 1.2, hertz}, sharpness)
        .lowPass(hertz * 4)
        .shape({0.5, 1, 0.6, 0.35, 0.9, 0.6, 0.5})
        .splice(loopLength);
}

Wave hollow(double hertz) { return noise(loopLength + 2, 7).lowPass(hertz, 1.5).lowPass(hertz * 2).splice(loopLength); }

Wave drip(double hertz) { return tone(0.07, {hertz, hertz * 1.8}).decay().room(1.6, 0.7); }

Wave owl() {
    const auto hoot = [](double seconds) {
        return tone(seconds, {380, 410, 395, 360}, {1, 0.1}).shape({0, 1, 0.8, 0});
    };
    return Wave().add(hoot(0.4)).add(hoot(0.15), 0.6, 0.9).add(hoot(0.8).tremolo(11, 0.4), 0.9, 1.2).room(1.8, 0.5);
}

Wave cricket(double hertz, double gap) {
    return rattling(int(loopLength / gap), gap, [=](double) {
        return tone(0.13, hertz).tremolo(31, 1).shape({0, 1, 1, 0});
    });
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

}  // namespace art::sounds
