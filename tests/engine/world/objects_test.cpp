/*
 * Checks the life of objects in a world: the order of their calls, look-ups, removal, places in
 * space, scene loads and replays. Diarist writes its calls to the log, and the tests compare those
 * lines or count them. Scenes are registered as functions that build their objects, so a load runs
 * such a function and then wakes what it made.
 */
#include "support/world_test.h"

using namespace engine;

namespace {

using Objects = WorldTest;

/// Writes down the calls that it gets.
struct Diarist : Behaviour {
    void note(std::string_view what) { logTrace("{} {}", object().name(), what); }
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override { note("frame"); }
    void onGui() override { note("gui"); }
    void onSceneLoaded(int index) override { note(fmt::format("loaded {}", index)); }
};

// The wire and the sound must be set before a load ends; the plain object and the number may stay
// empty.
struct Lamp : Behaviour {
    Wire<> socket;
    Sound hum;
    Object optional;
    int brightness = 0;
};

using Lines = std::vector<std::string>;

TEST_F(Objects, AScenesStepsComeInWavesAndInOrderOfCreation) {
    world.addScene("Other", [] {});
    world.addScene("Main", [&] {
        make<Diarist>("a");
        make<Diarist>("b");
        make<Diarist>("off").object().switchOff();
    });
    world.load("Main");
    frames(1);
    // Each kind of call reaches all objects before the next kind begins. The index is 1 because
    // "Main" was added second, and the object switched off in the builder gets no call at all.
    EXPECT_EQ(logLines, (Lines{"a create", "b create", "a loaded 1", "b loaded 1", "a start", "b start", "a physics",
                               "b physics", "a frame", "b frame", "a gui", "b gui"}));

    // Switching off and on again repeats neither create nor start, and keeps the place before "b".
    // At time scale 0 physics stops, but frames and gui go on.
    findNamed("a").switchOff().switchOn();
    setTimeScale(0);
    logLines.clear();
    frames(1);
    EXPECT_EQ(logLines, (Lines{"a frame", "b frame", "a gui", "b gui"}));
}

// Physics steps last 0.02 s. The frame of 5 s is cut to 0.1 s, hence 5 steps, and one second in
// 144 frames adds 50 more.
TEST_F(Objects, ALongFrameIsCappedAndPhysicsKeepsItsOwnPace) {
    make<Diarist>("a");
    world.frame(5);
    EXPECT_EQ(timesLogged("physics"), 5);
    for (int i = 0; i < 144; ++i) world.frame(1.0f / 144);
    EXPECT_EQ(timesLogged("physics"), 55);
}

TEST_F(Objects, LookUpsFollowSwitchesAndRenames) {
    const Object parent = Object::create("Parent"), child = parent.addChild("Child").setTag("golv");
    Lamp& lamp = child.add<Lamp>();
    EXPECT_EQ(findTagged("golv"), child);
    EXPECT_EQ(findComponent<Lamp>().component(), &lamp);
    EXPECT_EQ(child.get("Lamp"), &lamp);

    parent.switchOff();
    // The child's own switch is still on; it is the parent that hides it from the look-ups.
    EXPECT_TRUE(child.isOn());
    EXPECT_FALSE(findNamed("Child") || findTagged("golv") || findComponent<Lamp>());
    // A rename while hidden must count once the object is back, under the new name only.
    child.setName("Renamed");
    parent.switchOn();
    EXPECT_FALSE(findNamed("Child"));
    EXPECT_EQ(findNamed("Renamed"), child);
}

TEST_F(Objects, RemovalWaitsForItsFramesEndAndLeavesEveryHandleEmpty) {
    const Object parent = Object::create("Parent");
    const Ref<Lamp> lamp = parent.addChild("Lamp").add<Lamp>();
    parent.destroy(0.1f);
    // Five frames of 0.02 s make up the delay of 0.1 s, so the object outlives the fourth.
    frames(4);
    EXPECT_TRUE(lamp);
    frames(1);
    EXPECT_FALSE(lamp);

    // New objects may take the place of the removed ones, but an old handle must not come to point
    // at them.
    Object::create("Takes a freed slot").addChild("And the other").add<Lamp>();
    EXPECT_FALSE(parent || lamp);
    // Using the empty handle does no harm: the write misses the new lamp, and both uses together
    // log one line.
    lamp.setPosition({1, 2, 3});
    lamp->brightness = 1;
    EXPECT_EQ(findComponent<Lamp>()->brightness, 0);
    EXPECT_EQ(timesLogged("Lamp was asked of an empty reference"), 1);
}

TEST_F(Objects, SpaceIsLeftHandedAndReparentingKeepsThePlace) {
    const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
    EXPECT_TRUE(near(euler(0, 90, 0) * axis::forward, axis::right));
    EXPECT_TRUE(near(euler(90, 0, 0) * axis::forward, axis::down));
    // Angles come back from 0 to 360, so -20 is read as 340.
    EXPECT_TRUE(near(toEuler(euler(-20, 200, 30)), {340, 200, 30}));
    EXPECT_TRUE(near(lookRotation(axis::up) * axis::forward, axis::up));
    // The result is a vector, so this product works per component and keeps only z, which is 0
    // after a quarter turn. Between opposite directions the plane of the turn is left open.
    EXPECT_TRUE(near(rotateTowards(axis::forward, axis::back, pi / 2) * axis::forward, Vec3(0)));

    const Object parent = Object::create("Parent", {}, at({10, 0, 0}, 90)),
                 child = parent.addChild("Child", at({0, 0, 2}));
    // The parent is turned by 90 degrees, so the child's 2 forward becomes 2 to the right: 10 + 2
    // = 12.
    EXPECT_TRUE(near(child.position(), {12, 0, 0}));
    parent.setPosition({20, 0, 0});
    child.setParent({});
    EXPECT_TRUE(near(child.position(), {22, 0, 0}));
    EXPECT_TRUE(near(child.forward(), axis::right));
}

TEST_F(Objects, SeveralRequestsMakeOneLoadWhichKeptObjectsSurvive) {
    int loads = 0;
    Template marker;
    world.addScene("Main", [&] {
        ++loads;
        // Declaring a template builds a trial copy at once, which is removed again.
        marker = Template("Marker", [](Object root) { root.setTag("noiseobject"); });
    });
    world.load("Main");
    EXPECT_FALSE(findTagged("noiseobject")) << "the trial copy must not stay";
    const Object copy = marker.spawn(at({1, 2, 3})), kept = Object::create("Kept");
    EXPECT_EQ(findNamed("Marker(Clone)").position(), Vec3(1, 2, 3));
    kept.keepAcrossScenes();

    // The reload assigns a new template to marker, so a copy is needed to show that one from the
    // old scene spawns nothing.
    const Template old = marker;
    loadScene("Main");
    loadScene("Main");
    frames(2);
    // One load at the start and one for both requests.
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(copy || old.spawn());
}

TEST_F(Objects, AnUnwiredFieldStopsTheLoadAndIsNamed) {
    world.addScene("Main", [&] {
        make<Diarist>("a");
        make<Lamp>("Hall lamp").hum = sound("hum");
        // Here the wire is set but the sound is not, so the second field is missing. The error
        // names the faults of both lamps together.
        Template("Torch", [](Object root) { root.add<Lamp>().socket = root; });
    });
    try {
        world.load("Main");
        FAIL() << "the scene loaded";
    } catch (const LoadError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("Lamp on \"Hall lamp\": required field 1 of 2"), std::string::npos) << text;
        EXPECT_NE(text.find("Lamp on \"Torch(Clone)\": required field 2 of 2"), std::string::npos) << text;
    }
    // The check comes before the first onCreate, so no object of a faulty scene has begun to act.
    EXPECT_EQ(timesLogged("a create"), 0);
    EXPECT_THROW(world.load("Nowhere"), LoadError);
}

TEST(Replay, TheSameSeedGivesTheSameState) {
    struct Wanderer : Behaviour {
        void onFrame() override { object().translate({randomFloat(-1, 1), 0, float(randomInt(0, 3))}); }
    };
    // Each run has a World of its own, so the random steps depend on nothing but the seed.
    const auto hashOf = [](std::uint64_t seed) {
        World world(seed);
        for (int i = 0; i < 5; ++i) Object::create("Wanderer").add<Wanderer>();
        for (int i = 0; i < 100; ++i) world.frame(0.016f);
        return world.stateHash();
    };
    EXPECT_EQ(hashOf(7), hashOf(7));
    EXPECT_NE(hashOf(7), hashOf(8));
}

}  // namespace
