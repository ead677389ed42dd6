/*
 * Makes the sounds of hands, mechanisms, traps and weapons. The recipes mostly tell a small story
 * in time: something slides or strains, and then it catches, snaps or strikes, with start times
 * set against the length of the part before. Loops end in wrap or splice with the length in
 * seconds at which they come round. Those of separate events, such as clicks or bubbles, use wrap,
 * and those of steady noise use splice on material made longer than the loop.
 */
#include "art/sounds/materials.h"
#include "art/sounds/sounds.h"

namespace art::sounds {

namespace {

/// Bubbles, each a short ring that rises in pitch.
Wave bubbles(double seconds, double perSecond, double hertz) {
    // The count is cut down to a whole number: 0.6 s at 22 a second gives 13 bubbles. Less than
    // one gives none, and so an empty Wave. The count also seeds the pattern.
    return rattling(int(seconds * perSecond), 1 / perSecond, [=](double pitch) {
        const double own = hertz * pitch * pitch * pitch;
        // Small bubbles are shorter: about 0.05 s at 1000 Hz but 0.09 at 300. The glide always
        // rises to 1.7 times the start.
        return tone(0.03 + 18 / own, {own, own * 1.7}).decay(0.004);
    });
}

// The low-pass closes from 9000 to 200 Hz, so the crack turns into a rumble. Overdrive comes after
// the mixing, so that noise and thump distort together as one blast.
Wave blast(double seconds, double hertz) {
    return Wave()
        .add(noise(seconds).lowPass({9000, 1500, 500, 200}).decay(0.0005))
        .add(thump(hertz, seconds), 0.8)
        .overdrive(4);
}

}  // namespace

Sound pickUp() {
    return makeSound("pick up", 0.35, [] { return Wave().add(rustle(0.22, 8)).add(knock(520), 0.4); });
}

Sound pickUpKey() {
    return makeSound("pick up key", 0.35,
                     [] { return rattling(4, 0.045, [](double pitch) { return clink(3900 * pitch, 0.22); }); });
}

Sound pickUpWeapon() {
    return makeSound("pick up weapon", 0.45,
                     [] { return Wave().add(rustle(0.3), 0.5).add(knock(340), 0.8).add(latch(1900), 0.7, 0.12); });
}

Sound pickUpTeddy() {
    return makeSound("pick up teddy", 0.4, [] {
        // The voice falls from 330 to 170 Hz, and its low hoarseness of 0.2 keeps it nearly sung.
        return Wave().add(rustle(0.3, 9), 0.4).add(voice(0.7, {330, 310, 230, 170}, vowelAh, 0.2), 1, 0.1);
    });
}

Sound pickUpCan() {
    return makeSound("pick up can", 0.45,
                     [] { return Wave().add(clang(260, 0.25), 0.6).add(bubbles(0.6, 22, 300), 1, 0.05); });
}

Sound putDown() {
    return makeSound("put down", 0.45, [] { return knock(270).add(scrape(0.12, 420), 0.25, 0.03); });
}

Sound fitPart() {
    return makeSound("fit part", 0.55, [] {
        // The latch starts at 0.16 s but its louder click comes at 0.205, and the knock at 0.2
        // falls in with it.
        return Wave().add(scrape(0.18, 900), 0.4).add(latch(780), 1, 0.16).add(knock(210), 0.6, 0.2);
    });
}

Sound snip() {
    return makeSound("snip", 0.6, [] {
        return Wave()
            .add(scrape(0.07, 2100), 0.4)
            .add(clang(2300, 0.09), 1, 0.06)
            .add(crackle(0.25, {900, 30}).highPass(2500), 0.5, 0.08);
    });
}

Sound metalRattles() {
    // Same count as pickUpKey, and therefore the same pattern of pitches and levels, spread over
    // longer gaps.
    return makeSound("metal rattles", 0.6,
                     [] { return rattling(4, 0.1, [](double pitch) { return clang(470 * pitch, 0.16); }); });
}

Sound pryPlank() {
    return makeSound("pry plank", 0.75, [] {
        // The nail still squeals until 0.3 s when the wood starts to split at 0.25; the overlap
        // makes it one pull.
        return Wave().add(squeal(0.3, {420, 760, 900}), 0.6).add(splinter(0.35, 2), 1, 0.25).add(knock(190), 0.7, 0.27);
    });
}

Sound turnScrew() {
    return makeSound("turn screw", 0.4, [] {
        return rattling(3, 0.24, [](double pitch) {
            // The pitch factor multiplies both ends of the slide, so each turn rises by the same
            // interval wherever it starts.
            return squeal(0.16, {850 * pitch, 1150 * pitch}).add(clink(2800, 0.04), 0.05);
        });
    });
}

Sound squelch() {
    return makeSound("squelch", 0.5, [] {
        return thump(120, 0.14).add(crunch(0.25, 700).bandPass({1800, 500}, 3), 0.8).add(bubbles(0.2, 40, 500), 0.4);
    });
}

Sound click() {
    return makeSound("click", 0.5, [] { return latch(1500).add(knock(500), 0.5, 0.04); });
}

Sound lever() {
    return makeSound("lever", 0.65, [] {
        return Wave().add(squeal(0.22, {300, 440}), 0.4).add(clang(330, 0.3), 1, 0.2).add(thump(100, 0.15), 0.6, 0.2);
    });
}

Sound ratchet() {
    return makeSound("ratchet", 0.5, [] {
        // Eight clicks in a loop of one second: a whole number, so the beat runs on over the join.
        // The creak, at 0.8 s, is shorter than the loop.
        return pulses(1, 8, 0.1)
            .resonate({{640, 0.07}, {1490, 0.05}, {2870, 0.03}})
            .add(creak(0.8, {60, 130, 70}, 350), 1)
            .wrap(1);
    });
}

Sound woodSlides() {
    return makeSound("wood slides", 0.7, [] {
        // The knock comes at 1.75 s, just before the scrape stops at 1.8, so the panel is still
        // moving when it hits the end.
        return scrape(1.8, 130).add(creak(1.5, {20, 45, 30}, 210), 0.6, 0.1).add(knock(95), 1.1, 1.75).room(0.7, 0.2);
    });
}

Sound stoneSlides() {
    return makeSound("stone slides", 0.75, [] {
        return Wave()
            .add(scrape(2, 85, 2))
            .add(crackle(2, 150).bandPass(1400).shape({0, 1, 1, 0}), 0.3)
            .add(thump(55, 0.4), 0.9, 1.9)
            .room(1, 0.3);
    });
}

Sound tileSlides() {
    return makeSound("tile slides", 0.45,
                     [] { return Wave().add(scrape(0.25, 620)).add(clink(1100, 0.06), 0.7, 0.24); });
}

Sound barDrops() {
    return makeSound("bar drops", 0.75, [] {
        // Three hits, about 0.08 and 0.05 s apart. The clang stays at 520 Hz while the wood
        // varies.
        return bouncing(2, 0.08, [](double pitch) { return knock(150 * pitch).add(clang(520, 0.15), 0.4); })
            .room(0.6, 0.25);
    });
}

Sound safeOpens() {
    return makeSound("safe opens", 0.7, [] {
        return Wave().add(latch(900), 0.6).add(clang(180, 0.5), 1, 0.22).add(squeal(0.8, {230, 330, 290}), 0.45, 0.4);
    });
}

Sound guillotineFalls() {
    return makeSound("guillotine falls", 0.85, [] {
        // The added shape makes the blade louder as it drops. Knock and clang share 0.38 s, so
        // that wood and steel are one blow; change both together.
        return Wave()
            .add(latch(700), 0.6)
            .add(scrape(0.35, 1500).shape({0.2, 1}), 0.6, 0.05)
            .add(knock(110), 1, 0.38)
            .add(clang(880, 0.7), 0.6, 0.38)
            .room(0.7, 0.25);
    });
}

Sound chop() {
    return makeSound("chop", 0.8, [] {
        return knock(160).add(crunch(0.3, 600).lowPass({4000, 700})).add(thump(85), 0.7);
    });
}

Sound fanRuns() {
    return makeSound("fan runs", 0.4, [] {
        // Made 2.5 s long for a loop of 2, which leaves half a second over for the splice. In 2 s
        // the hum makes 200 full waves and the tremolo 28, so both come round in step.
        return Wave()
            .add(noise(2.5).bandPass(520, 0.9).lowPass(1800).tremolo(14, 0.7))
            .add(tone(2.5, 100, {1, 0.5, 0.3}), 0.25)
            .splice(2);
    });
}

Sound fanStrikes() {
    return makeSound("fan strikes", 0.7, [] {
        return rattling(5, 0.055, [](double pitch) { return clang(620 * pitch, 0.12); }).add(thump(130, 0.1), 0.7);
    });
}

Sound steam() {
    return makeSound("steam", 0.35, [] {
        // Pitch and loudness end where they began, so that the hiss does not jump from one round
        // to the next.
        return noise(2.5).bandPass({3600, 4300, 3600}, 0.9).shape({0.8, 1, 0.7, 1, 0.8}).splice(2);
    });
}

Sound waterTrickles() {
    // 78 bubbles. The last can start as late as 2.98 s and ring past the 3 s mark, which is why
    // the loop is closed by wrap.
    return makeSound("water trickles", 0.3, [] { return bubbles(3, 26, 1000).wrap(3); });
}

Sound fuelPours() {
    // Two layers: 18 big glugs and, more softly, 140 small drops. Both are made for the 2 s at
    // which the loop closes.
    return makeSound("fuel pours", 0.5, [] { return bubbles(2, 9, 210).add(bubbles(2, 70, 800), 0.35).wrap(2); });
}

Sound alarmBeep() {
    return makeSound("alarm beep", 0.45, [] {
        // The row of ones holds the beep level, with only a short rise and fall at its ends. The
        // second harmonic is left out.
        return tone(0.22, 1480, {1, 0, 0.25}).shape({0, 1, 1, 1, 1, 1, 1, 0}).room(0.4, 0.2);
    });
}

Sound trapSnaps() {
    return makeSound("trap snaps", 0.9, [] {
        // A light clink of the trigger goes first; jaws and thump follow together 0.04 s later.
        // Overdrive comes last and roughens the whole.
        return Wave()
            .add(clink(2400, 0.05), 0.4)
            .add(clang(560, 0.5), 1, 0.04)
            .add(thump(110, 0.15), 0.7, 0.04)
            .add(rattling(4, 0.05, [](double pitch) { return clink(1800 * pitch, 0.1); }), 0.3, 0.12)
            .overdrive(1.8);
    });
}

Sound trapPried() {
    return makeSound("trap pried", 0.55, [] {
        return Wave().add(squeal(0.6, {240, 330, 520}), 0.8).add(latch(820), 1, 0.58);
    });
}

Sound crossbowShot() {
    return makeSound("crossbow shot", 0.75, [] {
        // The latch lets go 0.03 s before the string. The string's tone sags from 190 to 140 Hz as
        // it goes slack.
        return Wave()
            .add(latch(1600), 0.5)
            .add(tone(0.35, {190, 150, 140}, {1, 0.7, 0.5, 0.4, 0.2}).decay(), 1, 0.03)
            .add(knock(260), 0.8, 0.03)
            .add(whoosh(0.25, {3200, 1200}), 0.3, 0.04);
    });
}

Sound crossbowLoads() {
    return makeSound("crossbow loads", 0.5, [] {
        // The latch catches at 0.45 s, exactly where the creak of the bending bow ends.
        return Wave().add(creak(0.45, {40, 110, 190}, 640), 0.7).add(latch(1300), 1, 0.45);
    });
}

Sound gunShot() {
    return makeSound("gun shot", 0.95, [] { return blast(0.5, 75).room(1.3, 0.35); });
}

Sound gunLoads() {
    return makeSound("gun loads", 0.55, [] {
        // The scrape runs from 0.2 to 0.34 s and the knock at 0.33 stops it; after a pause the
        // lower latch closes the gun.
        return Wave()
            .add(latch(1000), 0.7)
            .add(scrape(0.14, 1000), 0.35, 0.2)
            .add(knock(600), 0.4, 0.33)
            .add(latch(760), 1, 0.55);
    });
}

Sound gunEmpty() {
    return makeSound("gun empty", 0.4, [] { return Wave().add(rustle(0.25), 0.4).add(clang(1250, 0.1), 1, 0.1); });
}

Sound explosion() {
    // Lower and three times as long as gunShot. The rubble starts at 0.25 s, under the blast, and
    // is still falling when the blast has ended at 1.5.
    return makeSound("explosion", 0.95, [] { return blast(1.5, 42).add(rubble(2, 3), 0.4, 0.25).room(1.6, 0.35); });
}

}  // namespace art::sounds
