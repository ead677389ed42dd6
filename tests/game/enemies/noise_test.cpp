/*
 * Drives things that make noise (falling pieces, a creaking board, a clock, a guillotine) and
 * checks what she is told about them. Each test reports a touch through enter, lets frames or
 * seconds pass, then reads her flags, the markers tagged noiseobject and the sounds played.
 * Markers outlast the touch that spawned them and change what the next noise does, so a test
 * either clears them first or builds on the order in which they were left.
 */
#include "engine/physics/rigid_body.h"
#include "game/enemies/clock.h"
#include "game/enemies/guillotine.h"
#include "game/enemies/noise_makers.h"
#include "game/enemies/senses.h"
#include "hunt_test.h"

namespace {

class Noise : public HuntTest {
protected:
    // With her component off she takes no steps between a noise and the check, so the flags read
    // back are the ones that the noise makers wrote.
    Noise() { her.setEnabled(false); }

    // Builds a weightless body and puts the maker on a trigger box. The trigger sits on a child
    // volume, except for noiceObjectFalls, where it sits on the whole itself. ParentObject is the
    // whole in both cases, so a test can watch it without knowing which layout was used.
    template <class Maker>
    NoiseMaker& piece() {
        const Object whole = Object::create("Piece");
        whole.add<RigidBody>().setUsesGravity(false);
        whole.add<SphereCollider>();
        const Object volume = std::is_same_v<Maker, noiceObjectFalls> ? whole : whole.addChild("Volume");
        volume.add<BoxCollider>().setTrigger();
        volume.add<AudioSource>();
        auto& maker = volume.add<Maker>();
        maker.ParentObject = whole;
        maker.spawnObject = noiseMarker;
        // The requires check lets the same template compile for a maker that lacks this field.
        if constexpr (requires { maker.ObjectLjud; }) maker.ObjectLjud = {sound("crash")};
        return maker;
    }

    // The frame after each destroy lets the removal take effect before the tag is searched again.
    // The loop ends when the search returns an empty Object.
    void clearMarkers() {
        while (const Object found = findTagged("noiseobject")) {
            found.destroy();
            frames(1);
        }
    }

    // Needs no collider while touches are reported by enter; the test with a real fall adds one.
    Object floor = tagged("golv");
};

TEST_F(Noise, EachMakerKeepsItsOwnRules) {
    // Beyond the 14 seconds that the loop below covers, so a kind with this value must not settle
    // or vanish while it is watched.
    constexpr float never = 99;
    const struct {
        const char* kind;
        NoiseMaker& maker;
        // With 1 the second landing is silent, with 2 both are heard.
        long soundsOfTwoLandings;
        // The first tells whether a landing lowers resetSafeTimer, the second whether a new marker
        // appears although an older one is still there.
        bool restartsSafeTimer, marksDespiteOldMarker;
        // Seconds from the landing until the whole is renamed and loses its collider, and until it
        // is destroyed. The breakable does both, at 3 and at 13.
        float settles, vanishes;
    } kinds[] = {{"furniture", piece<objectFallFloor>(), 1, true, true, 5, never},
                 {"candlestick", piece<ljusstakeFallFloar>(), 2, true, true, 3, never},
                 {"multiple", piece<ObjectFallFloorMultiple>(), 2, false, true, 5, never},
                 {"breakable", piece<ObjectFallFloorDestroys>(), 1, false, true, 3, 13},
                 {"picture", piece<objectsFallFloorTavla>(), 2, true, false, 6, never},
                 {"unseen", piece<noiceObjectFalls>(), 0, false, false, never, 5},
                 {"debris", piece<objectSoundAndDestroys>(), 1, true, false, never, 10},
                 {"box", piece<KartongMakeSound>(), 1, true, false, never, never},
                 {"plank", piece<PlanksMakesSound>(), 1, true, false, never, never},
                 {"item", piece<HandObjectFalls>(), 1, true, false, never, never},
                 {"dart", piece<arrowFalls>(), 1, false, false, never, never}};
    for (const auto& each : kinds) {
        SCOPED_TRACE(each.kind);
        clearMarkers();
        soundsPlayed.clear();
        // A marker left by an earlier noise. It must be gone a frame after the landing for all
        // kinds, including those that put no new one in its place.
        noiseMarker.spawn().setName(marker::replaced);
        her.resetSafeTimer = her.MorvidSearching = true;
        const Object whole = each.maker.ParentObject;

        enter(each.maker, floor);
        frames(1);
        EXPECT_TRUE(her.morvidHearObject && !her.MorvidSearching && !findNamed(marker::replaced));
        EXPECT_EQ(her.resetSafeTimer, !each.restartsSafeTimer);
        EXPECT_EQ(bool(findNamed(marker::newest)), each.marksDespiteOldMarker);
        enter(each.maker, floor);
        EXPECT_EQ(timesPlayed("crash"), each.soundsOfTwoLandings);

        // Samples fall at 0.25, 1.25, 2.25 and so on, so a change due on a whole second is not
        // checked at the moment it happens. With settles at 5 the piece keeps its name at 4.25 and
        // has the new one at 5.25.
        for (float time = 0.25f; time < 14; time += 1) {
            play(time < 1 ? time : 1);
            ASSERT_EQ(bool(whole), time < each.vanishes) << time;
            if (!whole) break;
            EXPECT_EQ(whole.name(), time > each.settles ? "Piece(Clone)" : "Piece") << time;
            EXPECT_EQ(whole.get<Collider>()->isEnabled(), time < each.settles) << time;
        }
    }
}

TEST_F(Noise, ADroppedItemReallyLandsAndComesBackFromBelowTheHouse) {
    floor.add<BoxCollider>(Vec3(0, -3, 0), Vec3(4, 1, 4));
    tagged("resetfloor").add<BoxCollider>(Vec3(0, -9, 0), Vec3(99, 2, 99)).setTrigger();
    Object::create("ObjectResetPoint");
    const Object item = piece<HandObjectFalls>().ParentObject;
    // Far to the side of the floor, so the item drops past it into the resetfloor trigger. A
    // marker close to the floor is then possible only if the item was brought back and fell again.
    item.setPosition({20, 0, 0});
    item.get<RigidBody>()->setUsesGravity(true);
    play(4);
    EXPECT_LT(glm::distance(findNamed(marker::newest).position(), Vec3(0, -2, 0)), 1);
    EXPECT_TRUE(her.morvidHearObject);
}

TEST_F(Noise, BoardsAndClockLeaveTheirOldMarkersForTheNextNoise) {
    auto& board = make<MorvidHear>();
    board.object().add<AudioSource>();
    board.Morvid = her;
    board.spawnObject = noiseMarker;
    board.PlayerLjud = sound("creak");
    auto& clock = make<klockaTrigger>();
    clock.Morvid = her;
    clock.spawnObject = noiseMarker;
    clock.ljudHolder = idle<klockaRinger>(Object::create("Clock"));

    enter(board, body);
    EXPECT_FALSE(her.morvidHearObject);
    enter(board, player);
    enter(clock, player);
    play(1);
    EXPECT_TRUE(findNamed(marker::newest) && findNamed(marker::replaced) && clock.ljudHolder->startKlock);

    // With only the replaced marker left, the next step on the board removes it and makes neither
    // a new marker nor a second creak.
    findNamed(marker::newest).destroy();
    frames(1);
    enter(board, player);
    frames(1);
    EXPECT_FALSE(findTagged("noiseobject"));
    EXPECT_EQ(timesPlayed("creak"), 1);
}

TEST_F(Noise, TheGuillotineSplitsAMelonOnceAndHoldsItsLeverMeanwhile) {
    auto& block = make<giljotinTrigger>();
    block.object().add<AudioSource>();
    block.melon = Object::create("Melon");
    block.keyShow = Object::create("Key").switchOff();
    block.spak = tagged("giljotinspak");
    block.Morvid = her;
    block.spawnObject = noiseMarker;
    block.meloninPlace = true;

    // The second drop finds no melon in place and holds the lever longer. The tag is read 0.1
    // seconds before and after the expected release, so for 1.6 at 1.5 and at 1.7.
    for (const float held : {1.6f, 2.1f}) {
        enter(block, tagged("giljotinklinga"));
        EXPECT_TRUE(block.keyShow.isOn() && !block.melon.isOn() && !block.meloninPlace && her.morvidHearObject);
        play(held - 0.1f);
        EXPECT_TRUE(block.spak.hasTag("Untagged"));
        play(0.2f);
        EXPECT_TRUE(block.spak.hasTag("giljotinspak"));
    }
}

}  // namespace
