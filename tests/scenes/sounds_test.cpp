/*
 * Checks the house's sounds both as data and as heard. One test reads the samples themselves,
 * others open a loopback device and measure loudness at a camera put where the ears should be, and
 * the rest look at volumes and at what is playing. The outdoor tests begin after twenty seconds of
 * play and carry the player along in small steps, so that the game sees the whole passage through
 * a door or window. A loopback device must be open before anything is listened to.
 */
#include <cmath>

#include "engine/audio/limiter.h"
#include "engine/render/camera.h"
#include "game/enemies/morvid.h"
#include "game/enemies/morvid_sounds.h"
#include "game/flow/capture.h"
#include "game/frontend/ambience.h"
#include "game/house/car_sensors.h"
#include "house_test.h"
#include "scenes/house/plan.h"
#include "support/listening.h"

using namespace engine;

namespace {

using Sounds = HouseTest;
namespace plan = scenes::plan;

/// How sharply the wave bends at a sample, taking it as a loop.
float bendAt(const std::vector<std::int16_t>& samples, std::size_t i) {
    const std::size_t n = samples.size();
    // The second difference: a straight ramp gives 0, while 0, 100, 0 gives 200 at the middle.
    // Adding n before taking 1 lets index 0 reach back to the last sample without the unsigned
    // index running below zero. The list must not be empty.
    return std::abs(float(samples[(i + n - 1) % n] - 2 * samples[i] + samples[(i + 1) % n]));
}

// A sound that is not a loop starts and ends in silence, so it too must pass the test of the seam.
TEST_F(Sounds, NoneIsSilentClipsOrClicksAtItsSeam) {
    for (std::string_view scene : scenes::names) world.load(scene);
    // Keeps the loop below from passing over a list that is nearly empty.
    ASSERT_GT(Sound::all().size(), 100u);
    for (Sound sound : Sound::all()) {
        const auto& samples = sound.data().samples;
        ASSERT_GT(samples.size(), 500u) << sound.name();
        double energy = 0;
        // Starting at 4 lets a bend of up to 6 pass at the seam of a sound whose ends are quite
        // still.
        float peak = 0, sharpestNearby = 4;
        for (std::int16_t sample : samples) {
            energy += double(sample) * sample;
            peak = std::max(peak, std::abs(float(sample)));
        }
        // The yardstick is the bends near both ends, without those that reach across the seam.
        // With 501 samples it takes 2 to 199 and 301 to 498, so the length asked for above keeps
        // both stretches within the sound and apart.
        for (std::size_t i = 2; i < 200; ++i)
            sharpestNearby = std::max({sharpestNearby, bendAt(samples, i), bendAt(samples, samples.size() - 1 - i)});

        EXPECT_GT(std::sqrt(energy / double(samples.size())), 300) << sound.name();
        // Below the mixer's ceiling, which a lone sound then never reaches.
        EXPECT_LT(peak / 32768, Limiter::ceiling) << sound.name();
        EXPECT_LE(bendAt(samples, 0), sharpestNearby * 1.5f) << sound.name();
    }
}

TEST_F(Sounds, HerStepsComeFromHerSideAndAreQuieterFromAnotherStorey) {
    const auto output = SoundOutput::openLoopback();
    const Vec3 ears = plan::guestRoom.middle(2.2f);
    Object::create("Ears", {}, at(ears)).add<Camera>().priority = 100;
    const auto feet = findComponent<game::MorvidFootstep>();
    // With a single clip left, the three steps differ by place and not by which clip was chosen.
    feet->footstepMorvid.resize(1);
    // Nothing else is to be heard: the clock stands still, and so the ambience stays down.
    setTimeScale(0);
    const auto stepAt = [&](Vec3 offset) {
        feet.parent().setPosition(ears + offset);  // the figure places itself within her body
        feet->step();
        return listenFor(1);
    };

    // The step above is about 4.7 from the ears and the right one about 5.8, so by distance alone
    // the upper one would be louder. It must come out quieter, yet still be heard.
    const Loudness left = stepAt({-4.5f, -2.2f, 0}), right = stepAt({4.5f, -2.2f, 3}), above = stepAt({2, 3.8f, 2});
    EXPECT_GT(left.left, 1.5f * left.right);
    EXPECT_GT(right.right, 1.5f * right.left);
    EXPECT_LT(above.both(), 0.6f * right.both());
    EXPECT_GT(above.both(), 0.1f * right.both());
}

/// Day 1 has begun, and she is out of the way.
class OutdoorSounds : public Sounds {
protected:
    OutdoorSounds() {
        play(20);
        player = Ref<game::EnemyAIMorvid>(findNamed("MorvidParent"))->Player;
        // Switched off, she does not disturb the walks. The reference to the player has to be read
        // from her component first.
        findNamed("MorvidParent").switchOff();
    }

    /// Carries the player along a line, a step a frame.
    void walk(Vec3 from, Vec3 to) {
        const int steps = int(glm::distance(from, to) / 0.2f) + 1;
        for (int step = 0; step <= steps; ++step) {
            player.setPosition(glm::mix(from, to, float(step) / float(steps)) + axis::up * 1.42f);
            frames(1);
        }
    }
    float night() const { return findNamed("NightSound").get<AudioSource>()->volume(); }

    Object player;
};

TEST_F(OutdoorSounds, TheNightIsHighOutOfDoorsAndLowWithinWhicheverWayThePlayerGoes) {
    EXPECT_EQ(night(), 0.15f) << "the player has got up";
    const struct {
        std::string_view way;
        Vec3 inside, outside;
    } ways[] = {
        {"the yard door", plan::yardDoor.point(0, 0, 3), plan::yardDoor.point(0, 0, -3)},
        {"the window", plan::windowInside.position, plan::windowOutside.position},
        {"the woodshed's stairs", plan::shedStairs.point(0, 0, -4.4f), plan::shedStairs.point(0, 6, 4.4f)},
    };
    for (const auto& way : ways) {
        walk(way.inside, way.outside);
        // The volumes are compared exactly, so the change must be complete within this second, not
        // just close to its end.
        play(1);
        EXPECT_EQ(night(), 0.4f) << "out through " << way.way;
        walk(way.outside, way.inside);
        play(1);
        EXPECT_EQ(night(), 0.15f) << "in through " << way.way;
    }
    walk(plan::yardDoor.point(0, 0, 3), plan::yardDoor.point(0, 0, -3));
    // She is switched off, so the capture is set by hand, with the player left out in the yard,
    // where the night is loud.
    findComponent<game::playerCaught>()->morvidTakePlayer = true;
    play(40);
    EXPECT_EQ(night(), 0.15f) << "the next morning, after a day that ended in the yard";
}

TEST_F(OutdoorSounds, TheWoodsSoundForHalfAMinuteWhenThePlayerComesIntoTheWoodshed) {
    const Object woods = findComponent<game::triggerForestSound>()->soundHolder;
    const Vec3 inShed = plan::woodshed.middle();
    const std::pair<Vec3, Vec3> ways[] = {{plan::shedDoorway.point(0, 0, 3), plan::shedDoorway.point(0, 0, -3)},
                                          {plan::shedStairs.point(0, 0, -4.4f), plan::shedStairs.point(0, 6, 4.4f)}};
    for (const auto& [from, to] : ways) {
        // If the woods still sounded from the way before, the check after the walk would prove
        // nothing.
        ASSERT_FALSE(woods.isOn());
        walk(from, to);
        walk(to, inShed);
        EXPECT_TRUE(woods.get<AudioSource>()->isPlaying());
        // Counted from the end of the walk, the sound must last 27 seconds and be gone by 30. The
        // walk's own frames come out of that margin.
        play(27);
        EXPECT_TRUE(woods.isOn());
        play(3);
        EXPECT_FALSE(woods.isOn());
    }

    Object(findComponent<game::carFrontSensor>()->escapeCam).switchOn();
    frames(2);
    EXPECT_TRUE(findNamed("LaneForest").get<AudioSource>()->isPlaying()) << "the car has broken out into the lane";
}

TEST_F(OutdoorSounds, CricketsAndWoodsAreHeardOutOfDoorsAndFaintlyByTheWindowsButNotBelowGround) {
    const auto output = SoundOutput::openLoopback();
    const Object ears = Object::create("Ears");
    ears.add<Camera>().priority = 100;
    // What is heard alike everywhere would drown the difference.
    for (Object root : world.roots())
        if (root.get<AudioSource>() && !root.get<AudioSource>()->positional) root.switchOff();
    player.switchOff();
    std::vector<Object> crickets;
    for (Object root : world.roots())
        if (root.get<game::fadecrickers>()) crickets.push_back(root);
    ASSERT_GE(crickets.size(), 4u);
    const Object woods = findComponent<game::triggerForestSound>()->soundHolder;

    /// The loudness that some sounds add at a place, from `after` seconds on.
    const auto added = [&](const std::vector<Object>& sounds, Vec3 place, float after = 0) {
        ears.setPosition(place + axis::up * 1.7f);
        for (Object sound : sounds) sound.switchOff();
        const float without = listenFor(3).both();
        for (Object sound : sounds) sound.switchOn();
        // What is heard here is thrown away: it lets the sounds run on before they are measured.
        if (after > 0) listenFor(after);
        const float with = listenFor(3).both();
        // Unrelated sounds add by power, so 0.05 with them and 0.03 without makes 0.04 of their
        // own. Chance can make the second measurement the quieter one, and the floor of 0 then
        // keeps the root from being NaN.
        return std::sqrt(std::max(0.0f, with * with - without * without));
    };
    EXPECT_GT(added(crickets, plan::yard.point(-13, -3)), 0.006f) << "in the yard";
    EXPECT_GT(added(crickets, plan::woodshed.middle()), 0.0015f) << "in the woodshed";
    EXPECT_GT(added(crickets, plan::windowInside.position), 0.0015f) << "by the parlour's window";
    EXPECT_LT(added(crickets, plan::hall.middle()), 1e-4f) << "in the hall";
    EXPECT_LT(added(crickets, plan::boilerRoom.middle()), 1e-4f) << "in the cellar";

    // The crickets stay on after the last call, but they are there in both measurements of the
    // woods and so cancel out.
    EXPECT_GT(added({woods}, plan::woodshed.middle(), 4), 0.01f) << "in the woodshed";
    EXPECT_GT(added({woods}, plan::yard.middle(), 4), 0.003f) << "in the yard";
    EXPECT_LT(added({woods}, plan::boilerRoom.middle(), 4), 1e-4f) << "in the cellar";
}

}  // namespace
