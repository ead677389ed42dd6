/*
 * Checks sounds that fade over game time and sounds that are played on request. withSource makes a
 * component beside a looping source at a chosen volume; the tests then set its flags or call it,
 * step time and read the volume back from that source. Fades are given slightly more time than
 * they need, so the exact end level can be compared.
 */
#include "game/common/stored_settings.h"
#include "game/frontend/ambience.h"
#include "game/frontend/music.h"
#include "game/frontend/sound_banks.h"
#include "support/world_test.h"

using namespace game;

namespace {

class Faders : public WorldTest {
protected:
    template <class T>
    T& withSource(float volume) {
        T& fader = make<T>();
        AudioSource& source = fader.object().template add<AudioSource>();
        source.clip = sound("loop");
        source.loops = true;
        source.setVolume(volume);
        return fader;
    }
    static const AudioSource& sourceOf(const Behaviour& fader) { return *fader.own<AudioSource>(); }
};

TEST_F(Faders, AnAmbienceAskedBothWaysGoesUpAndStandsStillInAPause) {
    auto& ambience = withSource<backgroundSound>(0.2f);
    // With both flags set, up wins and 0.2 climbs to 0.5. The first second runs at time scale 0
    // and must change nothing.
    ambience.fadeUp = ambience.fadeDown = true;
    setTimeScale(0);
    play(1);
    EXPECT_EQ(sourceOf(ambience).volume(), 0.2f);
    setTimeScale(1);
    play(1.1f);
    EXPECT_EQ(sourceOf(ambience).volume(), 0.5f);

    auto& zone = make<fadeBGsounds>();
    zone.Sound1 = ambience;
    zone.Sound2 = withSource<backgroundSound>(0);
    // The player's entry sends Sound1 down to 0 and Sound2 up to 0.5, and clears the flags left on
    // the first.
    zone.onTriggerEnter({Object::create("Player").setTag("Player")});
    play(1.8f);
    EXPECT_EQ(sourceOf(ambience).volume(), 0);
    EXPECT_EQ(sourceOf(*zone.Sound2).volume(), 0.5f);
    EXPECT_FALSE(ambience.fadeUp || ambience.fadeDown);
}

TEST_F(Faders, TheNightRisesSlowlyThenMovesBetweenItsTwoLevels) {
    auto& night = withSource<FadeNightSound>(0);
    play(8.1f);
    EXPECT_EQ(sourceOf(night).volume(), 0.4f);
    // The later call wins, so the volume heads for 0.15 and does not stay at 0.4.
    night.fadeUp();
    night.fadeDown();
    play(1);
    EXPECT_EQ(sourceOf(night).volume(), 0.15f);
    night.fadeUp();
    play(1);
    EXPECT_EQ(sourceOf(night).volume(), 0.4f);
}

TEST_F(Faders, TheTeddysMusicDiesAfterACaptureAndComesBackAnotherDay) {
    auto& music = withSource<fadeUpDownTeddyMusic>(0);
    // Day 2 runs on the same component: a capture must leave it ready to start again, which plays
    // the clip once more.
    for (int day = 1; day <= 2; ++day) {
        music.startFade = true;
        play(4);
        EXPECT_EQ(sourceOf(music).volume(), 0.7f);
        EXPECT_EQ(timesPlayed("loop"), day);
        music.playerCaught = true;
        // The dying music still sounds 13 seconds after the capture and has stopped by 15.
        play(13);
        EXPECT_TRUE(sourceOf(music).isPlaying());
        play(2);
        EXPECT_FALSE(sourceOf(music).isPlaying());
    }
}

TEST_F(Faders, AHuntTakesOverFromTheThemeAndGivesItBack) {
    auto& theme = withSource<fadeMusic>(0.3f);
    auto& hunt = withSource<FadeHuntMusic>(0);
    theme.playMusic = true;
    // Through this wire the hunt silences the theme and later brings it back to its starting 0.3.
    hunt.musicHolder = theme;
    hunt.huntingMusic = sound("hunt");
    hunt.momHunt = true;
    play(2);
    EXPECT_EQ(sourceOf(hunt).volume(), 0.5f);
    EXPECT_FALSE(sourceOf(theme).isPlaying());
    hunt.momHunt = false;
    play(5.2f);
    EXPECT_EQ(sourceOf(theme).volume(), 0.3f);
    EXPECT_TRUE(sourceOf(theme).isPlaying());
    EXPECT_FALSE(sourceOf(hunt).isPlaying());
}

TEST_F(Faders, TheMenuMusicFollowsItsSetting) {
    // Stored before the component is made, because the first frame already has to obey it.
    settings().set(key::musicOff, 1);
    auto& music = withSource<stopMusik>(1);
    frames(1);
    EXPECT_FALSE(sourceOf(music).isPlaying());
    music.turnOn();
    EXPECT_TRUE(sourceOf(music).isPlaying());
    EXPECT_EQ(settings().get(key::musicOff), 0);
}

TEST_F(Faders, ABankSoundsEachTimeEvenWhenItsHolderIsOff) {
    auto& bank = make<soundEffects>();
    bank.gunShot = sound("shot");
    bank.object().switchOff();
    bank.GunShoot();
    bank.GunShoot();
    EXPECT_EQ(timesPlayed("shot"), 2);
}

TEST_F(Faders, GeneratorCricketsAndForestEachKeepTheirTime) {
    auto& crickets = withSource<fadecrickers>(0);
    auto& generator = withSource<generatorSound>(1);
    generator.generatorStart = sound("cough");
    generator.startGen();
    auto& forest = make<triggerForestSound>();
    forest.soundHolder = Object::create("Forest").switchOff();
    forest.onTriggerEnter({Object::create("Player").setTag("Player")});

    // These are absolute times, so each step plays only the difference. They bracket the loop's
    // start at 2 seconds, the crickets' at 7 and the forest's end at 30. At 9.5 the crickets have
    // reached (9.5 - 7) * 0.2 = 0.5.
    for (const float time : {1.9f, 2.1f, 6.9f, 9.5f, 29.9f, 30.1f}) {
        play(time - float(gameTime()));
        // The comparison yields 0 or 1, so the loop must start exactly once; the crickets' source
        // holds the same clip but adds nothing to the count.
        EXPECT_EQ(timesPlayed("loop"), time > 2) << time;
        EXPECT_NEAR(sourceOf(crickets).volume(), clamp01((time - 7) * 0.2f), 0.02f) << time;
        EXPECT_EQ(forest.soundHolder.isOn(), time < 30) << time;
    }
    EXPECT_EQ(timesPlayed("cough"), 1);
}

}  // namespace
