#include <cmath>

#include "engine/render/camera.h"
#include "game/enemies/morvid_sounds.h"
#include "house_test.h"
#include "scenes/house/plan.h"
#include "support/listening.h"

using namespace engine;

namespace {

using Sounds = HouseTest;

/// How sharply the wave bends at a sample, taking it as a loop.
float bendAt(const std::vector<std::int16_t>& samples, std::size_t i) {
    const std::size_t n = samples.size();
    return std::abs(float(samples[(i + n - 1) % n] - 2 * samples[i] + samples[(i + 1) % n]));
}

// A sound that is not a loop starts and ends in silence, so it too must pass the test of the seam.
TEST_F(Sounds, NoneIsSilentClipsOrClicksAtItsSeam) {
    for (std::string_view scene : scenes::names) world.load(scene);
    ASSERT_GT(Sound::all().size(), 100u);
    for (Sound sound : Sound::all()) {
        const auto& samples = sound.data().samples;
        ASSERT_GT(samples.size(), 500u) << sound.name();
        double energy = 0;
        float peak = 0, sharpestNearby = 4;
        for (std::int16_t sample : samples) {
            energy += double(sample) * sample;
            peak = std::max(peak, std::abs(float(sample)));
        }
        for (std::size_t i = 2; i < 200; ++i)
            sharpestNearby = std::max({sharpestNearby, bendAt(samples, i), bendAt(samples, samples.size() - 1 - i)});

        EXPECT_GT(std::sqrt(energy / double(samples.size())), 300) << sound.name();
        EXPECT_LT(peak, 32000) << sound.name();
        EXPECT_LE(bendAt(samples, 0), sharpestNearby * 1.5f) << sound.name();
    }
}

TEST_F(Sounds, HerStepsComeFromHerSideAndAreQuieterFromAnotherStorey) {
    const auto output = SoundOutput::openLoopback();
    const Vec3 ears = scenes::plan::guestRoom.middle(2.2f);
    Object::create("Ears", {}, at(ears)).add<Camera>().priority = 100;
    const auto feet = findComponent<game::MorvidFootstep>();
    feet->footstepMorvid.resize(1);
    // Nothing else is to be heard: the clock stands still, and so the ambience stays down.
    setTimeScale(0);
    const auto stepAt = [&](Vec3 offset) {
        feet.parent().setPosition(ears + offset);  // the figure places itself within her body
        feet->step();
        return listenFor(1);
    };

    const Loudness left = stepAt({-4.5f, -2.2f, 0}), right = stepAt({4.5f, -2.2f, 3}), above = stepAt({2, 3.8f, 2});
    EXPECT_GT(left.left, 1.5f * left.right);
    EXPECT_GT(right.right, 1.5f * right.left);
    EXPECT_LT(above.both(), 0.6f * right.both());
    EXPECT_GT(above.both(), 0.1f * right.both());
}

}  // namespace
