/*
 * Puts together the sounds of doors, cupboards, drawers, cages and a clock from short parts laid
 * on a common timeline. The last argument of add is the start of a part in seconds, so a part's
 * length and the next part's start have to be changed together. Many recipes begin with an empty
 * Wave so that the first part too can be given a level; the others start from a part at full
 * strength.
 */
#include "art/sounds/materials.h"
#include "art/sounds/sounds.h"

namespace art::sounds {

namespace {

// One blow in three sizes: slam(105) knocks at 105 Hz, thumps at 63 and knocks again at 273. The
// upper knock takes another seed, so that it is not the same burst of noise over again.
Wave slam(double hertz) { return knock(hertz).add(thump(hertz * 0.6, 0.3), 0.8).add(knock(hertz * 2.6, 1), 0.5); }

}  // namespace

Sound doorOpens() {
    return makeSound("door opens", 0.6, [] {
        return Wave().add(latch(), 0.7).add(creak(0.8, {45, 190, 280, 230, 110}, 480), 0.8, 0.1).room(0.6, 0.2);
    });
}

Sound doorCloses() {
    // The creak is over at 0.6 s, and a short silence comes before the slam at 0.75. The latch
    // starts 0.01 s after the slam, and its second, louder click falls at 0.805.
    return makeSound("door closes", 0.7, [] {
        return Wave()
            .add(creak(0.6, {220, 170, 60}, 450, 1), 0.4)
            .add(slam(105), 1, 0.75)
            .add(latch(1500), 0.5, 0.76)
            .room(0.6, 0.25);
    });
}

Sound doorRattles() {
    return makeSound("door rattles", 0.65, [] {
        // The rhythm hangs on the count, which seeds rattling: glassDoor also asks for 5 and so
        // gets the same pitches and levels, only closer together.
        return rattling(5, 0.11, [](double pitch) { return knock(140 * pitch).add(latch(1250 * pitch), 0.6); });
    });
}

Sound doorUnlocks() {
    return makeSound("door unlocks", 0.65, [] {
        return Wave()
            .add(scrape(0.15, 1300), 0.3)
            .add(latch(1000), 1, 0.14)
            .add(creak(0.8, {40, 150, 240, 90}, 420, 2), 0.7, 0.3)
            .room(0.6, 0.2);
    });
}

Sound heavyDoorOpens() {
    // The squeal runs from 0.8 to 1.9 s, inside the creak, which goes from 0.3 to about 2.2, so
    // the hinge is heard only while the door is moving.
    return makeSound("heavy door opens", 0.8, [] {
        return Wave()
            .add(latch(620))
            .add(knock(95), 0.8, 0.05)
            .add(creak(1.9, {18, 55, 120, 160, 95, 30}, 240, 3), 0.9, 0.3)
            .add(squeal(1.1, {310, 380, 350}), 0.2, 0.8)
            .room(1.2, 0.3);
    });
}

Sound cupboardOpens() {
    return makeSound("cupboard opens", 0.45, [] {
        return Wave().add(knock(420), 0.7).add(creak(0.35, {160, 380, 300}, 760), 0.6, 0.05);
    });
}

Sound cupboardCloses() {
    return makeSound("cupboard closes", 0.5, [] {
        // One bounce means two hits: the door strikes at 0.36 s and again at 0.42, at 0.58 of the
        // strength.
        return Wave()
            .add(creak(0.28, {330, 180}, 720, 1), 0.4)
            .add(bouncing(1, 0.06, [](double pitch) { return knock(230 * pitch); }), 1, 0.36);
    });
}

Sound glassDoor() {
    return makeSound("glass door", 0.4, [] {
        return Wave()
            .add(latch(2300), 0.7)
            .add(squeal(0.5, {700, 860, 790}), 0.4, 0.08)
            .add(rattling(5, 0.05, [](double pitch) { return clink(2900 * pitch, 0.12); }), 0.6, 0.03);
    });
}

Sound fridgeDoor() {
    return makeSound("fridge door", 0.5, [] {
        return thump(110, 0.18)
            .add(latch(900), 0.6)
            .add(rattling(3, 0.07, [](double pitch) { return clink(1900 * pitch); }), 0.3, 0.12);
    });
}

Sound microwaveDoor() {
    return makeSound("microwave door", 0.45,
                     [] { return latch(1100).add(knock(380), 0.7, 0.04).add(clang(520, 0.25), 0.3, 0.05); });
}

Sound drawerOut() {
    return makeSound("drawer out", 0.45, [] { return Wave().add(scrape(0.38, 310), 0.7).add(knock(280), 0.7, 0.36); });
}

Sound drawerIn() {
    return makeSound("drawer in", 0.5, [] { return Wave().add(scrape(0.34, 270, 1), 0.55).add(knock(190), 1, 0.33); });
}

Sound coffinCloses() {
    return makeSound("coffin closes", 0.6, [] {
        // The slam comes just as the creak ends. The low-pass stands before the room, so it dulls
        // the lid itself, and the room then works on the dulled sound.
        return Wave().add(creak(0.3, {130, 50}, 300), 0.5).add(slam(85), 1, 0.3).lowPass(1800).room(0.3, 0.4);
    });
}

Sound coffinOpens() {
    return makeSound("coffin opens", 0.55, [] {
        return Wave().add(knock(120), 0.7).add(creak(0.9, {25, 90, 140, 60}, 290, 4), 1, 0.05);
    });
}

Sound cageOpens() {
    return makeSound("cage opens", 0.65, [] {
        return Wave().add(clang(410, 0.4), 0.7).add(squeal(0.9, {380, 560, 610, 470}), 0.8, 0.08).room(0.8, 0.25);
    });
}

Sound cageCloses() {
    return makeSound("cage closes", 0.85, [] {
        // Four clangs, at about 0.28, 0.37, 0.43 and 0.47 s. Each rings for a second, far longer
        // than the gaps, so they pile up into one crash.
        return Wave()
            .add(squeal(0.3, {600, 420}, 1), 0.4)
            .add(bouncing(3, 0.09, [](double pitch) { return clang(190 * pitch, 1); }), 1, 0.28)
            .room(1, 0.3);
    });
}

Sound clockChime() {
    return makeSound("clock chime", 0.8, [] {
        // The strokes are 1.1 s apart but ring for 3 s, so each sounds on under the next. The
        // quiet latch is the movement letting go before the first.
        return Wave()
            .add(latch(1400), 0.2)
            .add(bell(294, 3), 1, 0.15)
            .add(bell(294, 3), 0.9, 1.25)
            .add(bell(294, 3), 0.9, 2.35)
            .room(1.2, 0.2);
    });
}

}  // namespace art::sounds
