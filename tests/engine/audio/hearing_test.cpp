/*
 * Plays generated tones into a loopback output and measures what a camera at the origin would
 * hear. Each tone lasts half a second and heardFrom listens for 0.7, so one measurement is over
 * before the next begins. The tests compare loudness between situations, mostly as ratios, and so
 * do not depend on absolute levels.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/listening.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class Hearing : public WorldTest {
protected:
    Hearing() { ears.add<Camera>(); }

    static Sound hum(int hertz) {
        // The pitch is part of the name, so tones of different pitch are declared as different
        // sounds.
        return Sound::declare(fmt::format("hum {}", hertz), [hertz] {
            SoundData data;
            for (int i = 0; i < data.sampleRate / 2; ++i)
                data.samples.push_back(
                    std::int16_t(6000 * std::sin(2 * pi * float(hertz * i) / float(data.sampleRate))));
            return data;
        });
    }
    static Loudness heardFrom(Vec3 position) {
        playSoundAt(hum(440), position);
        return listenFor(0.7f);
    }

    std::unique_ptr<SoundOutput> output = SoundOutput::openLoopback();
    Object ears = Object::create("Camera");
};

TEST_F(Hearing, ASoundComesFromItsSideOfTheCamera) {
    const Loudness fromRight = heardFrom({4, 0, 0});
    EXPECT_GT(fromRight.right, 2 * fromRight.left);
    // The sound stays at x = 4 while the camera turns right round, so it must change sides.
    ears.setAngles({0, 180, 0});
    const Loudness turned = heardFrom({4, 0, 0});
    EXPECT_GT(turned.left, 2 * turned.right);
}

TEST_F(Hearing, DistanceAWallAndAboveAllAFloorMakeItQuieter) {
    const float near = heardFrom({0, 0, 4}).both(), open = heardFrom({0, 0, 10}).both();
    EXPECT_LT(open, near * 0.7f);
    // Exactly zero, not merely faint: at 60 the sound is out of range.
    EXPECT_EQ(heardFrom({0, 0, 60}).both(), 0);

    Object::create("Wall").add<BoxCollider>(Vec3(0, 0, 5), Vec3(10, 4, 0.5f));
    Object::create("Ceiling").add<BoxCollider>(Vec3(0, 3, 0), Vec3(30, 0.5f, 30));
    // Both places are 10 away, as (0, 8, 6) has length 10, so distance plays no part. The line
    // upstairs crosses the ceiling at z = 2.25 and passes above the wall; the line next door meets
    // only the wall.
    const float nextDoor = heardFrom({0, 0, 10}).both(), upstairs = heardFrom({0, 8, 6}).both();
    EXPECT_LT(nextDoor, open * 0.7f);
    EXPECT_LT(upstairs, nextDoor * 0.8f);
    EXPECT_GT(upstairs, open * 0.1f);
}

TEST_F(Hearing, OneShotsOverlapAndLeaveTheClipAlone) {
    AudioSource& source = make<AudioSource>();
    source.playOnce(hum(440));
    const float one = listenFor(0.7f).both();
    EXPECT_FALSE(source.isPlaying());
    source.playOnce(hum(440));
    source.playOnce(hum(700));
    // Tones of different pitch add in power, so two together are about 1.41 times as loud as one,
    // not twice.
    EXPECT_NEAR(listenFor(0.7f).both() / one, std::sqrt(2.0f), 0.15f);
    EXPECT_FALSE(source.clip);
}

TEST_F(Hearing, ALoopGoesOnUntilPausedTurnedDownOrSwitchedOff) {
    AudioSource& source = make<AudioSource>();
    source.loops = true;
    source.play(hum(440));
    const auto isHeard = [] {
        // Thrown away: it outlasts the half-second tone, so what is heard afterwards can only come
        // from looping.
        listenFor(0.6f);
        return listenFor(0.1f).both() > 0.01f;
    };
    // Stopping the game's clock must not stop the sound; only the audio pause does that.
    setTimeScale(0);
    EXPECT_TRUE(isHeard());
    setAudioPaused(true);
    EXPECT_FALSE(isHeard());
    setAudioPaused(false);
    setListenerVolume(0);
    EXPECT_FALSE(isHeard());
    setListenerVolume(1);
    // The loop is heard again without another play(), so zero volume had not ended it.
    EXPECT_TRUE(isHeard());
    source.object().switchOff();
    EXPECT_FALSE(isHeard());
}

}  // namespace
