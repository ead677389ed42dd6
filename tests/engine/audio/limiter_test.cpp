/*
 * Checks the envelope that tells how loud a sound is near a moment, and then the limiting of a
 * whole mix. Both use the same burst, loudest at its first sample and fading in a straight line,
 * so the expected values can be worked out by hand. The mix is measured through a loopback output
 * with a camera as the listener.
 */
#include "engine/audio/envelope.h"
#include "engine/render/camera.h"
#include "support/listening.h"
#include "support/world_test.h"

using namespace engine;

namespace {

/// Full-scale sample values, as a sound is stored.
std::vector<std::int16_t> burst(int silentFirst, int loud, float level) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(silentFirst));
    // The sign flips at each sample while the size falls: with level 0.5 and 1000 samples, number
    // 0 is 0.5 of full scale and number 500 is 0.25.
    for (int i = 0; i < loud; ++i)
        samples.push_back(std::int16_t(std::lround((i % 2 == 0 ? level : -level) * 32767 * (1 - float(i) / loud))));
    return samples;
}

TEST(Envelope, KnowsHowLoudASoundIsNearAMoment) {
    // Silent for its first second, then a burst that dies away over the second after.
    const Envelope envelope(SoundData{1000, burst(1000, 1000, 0.5f)});
    EXPECT_FLOAT_EQ(envelope.seconds(), 2);
    // The loudest value is at the window's start once the burst has begun: at 1.4 s it is 0.5 * (1
    // - 0.4) = 0.3. Looping wraps at 2 s, so 2.85 to 3.05 becomes 0.85 to 1.05 and catches the
    // burst's start, while without looping it lies past the end and is silent.
    struct Case {
        double from, to;
        bool loops;
        float loudest;
    } const cases[] = {
        {0.3, 0.7, false, 0},   {0.7, 1.1, false, 0.5f},  {1.4, 1.6, false, 0.3f},  {-0.5, 0.1, false, 0},
        {2.85, 3.05, false, 0}, {2.85, 3.05, true, 0.5f}, {6.85, 7.05, true, 0.5f}, {5.5, 5.7, true, 0.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(envelope.loudestBetween(c.from, c.to, c.loops), c.loudest, 0.02f)
            << c.from << (c.loops ? " looping" : "");
}

class Limiting : public WorldTest {
protected:
    Limiting() { ears.add<Camera>(); }

    /// As loud as the loudest of the game's sounds.
    static Sound crash() {
        // 8000 samples at 22050 a second last 0.36 s, well within the 0.6 s that heard listens.
        return Sound::declare("crash", [] { return SoundData{22050, burst(0, 8000, 0.95f)}; });
    }
    static Loudness heard(int stacked, Vec3 position, float volume = 1) {
        // All copies start together, so their peaks coincide and add up.
        for (int i = 0; i < stacked; ++i) playSoundAt(crash(), position, volume);
        return listenFor(0.6f);
    }

    std::unique_ptr<SoundOutput> output = SoundOutput::openLoopback();
    Object ears = Object::create("Camera");
};

TEST_F(Limiting, AStackThatWouldClipStaysBelowFullScaleAndTheMixComesBackAfterIt) {
    const Vec3 atTheRightEar{3, 0, 0};
    const float alone = heard(1, atTheRightEar).peak;
    const float stack = heard(12, atTheRightEar).peak;
    // The largest positive 16-bit sample; a clipped mix would reach it.
    EXPECT_LT(stack, 32767.0f / 32768);
    EXPECT_GT(stack, alone);
    // A second of quiet lets the mix recover, after which a lone sound must match its first peak.
    listenFor(1);
    EXPECT_FLOAT_EQ(heard(1, atTheRightEar).peak, alone);
}

TEST_F(Limiting, ALoneSoundIsNotTurnedDownFromAnySide) {
    for (const Vec3& position : {Vec3(3, 0, 0), Vec3(-3, 0, 0), Vec3(0, 0, 3), Vec3(0, 0, -3), Vec3(0)}) {
        const float full = heard(1, position).peak, half = heard(1, position, 0.5f).peak;
        EXPECT_GT(full, 0.3f) << position.x << ", " << position.z;
        // Had the full sound been turned down, it would be less than twice the half one.
        EXPECT_NEAR(full / half, 2, 0.01f) << position.x << ", " << position.z;
    }
}

}  // namespace
