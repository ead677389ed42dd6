/*
 * Runs coroutines on components and counts how far they get. A sequence runs up to its first wait
 * as soon as it is started, and then goes on from frame to frame, 50 of which make a second.
 */
#include "support/world_test.h"

using namespace engine;

namespace {

using Sequences = WorldTest;

struct Counter : Behaviour {
    int steps = 0;

    // The step is counted before the wait, so the last gap still has to pass before the sequence
    // ends.
    Sequence count(int times, float gap) {
        for (int i = 0; i < times; ++i) {
            ++steps;
            co_await seconds(gap);
        }
    }
    Sequence countAfter(Ref<Counter> other) {
        co_await other->run(other->count(2, 1));
        co_await count(1, 0);
        logTrace("done");
    }
    Sequence interrupted(void (*interrupt)(Object)) {
        co_await nextFrame();
        interrupt(object());
        logTrace("step finished");
        co_await nextFrame();
        logTrace("went on");
    }
};

TEST_F(Sequences, TheFirstStepRunsAtOnceAndWaitsAreInScaledTime) {
    Counter& counter = make<Counter>();
    counter.run(counter.count(9, 1));
    EXPECT_EQ(counter.steps, 1);
    frames(49);
    EXPECT_EQ(counter.steps, 1);
    frames(1);
    EXPECT_EQ(counter.steps, 2);

    setTimeScale(0);
    // No scaled time passes here. Afterwards 2 s at half speed make the one second that is
    // missing, and disabling the component does not hold the sequence up.
    play(5);
    setTimeScale(0.5f);
    counter.setEnabled(false);
    play(2);
    EXPECT_EQ(counter.steps, 3);
}

TEST_F(Sequences, AWaiterGoesOnInTheFrameInWhichTheOtherEnds) {
    Counter &waiter = make<Counter>(), &other = make<Counter>();
    waiter.run(waiter.countAfter(other));
    // Two gaps of 1 s end at frame 100, and the waiter's step falls in that same frame. Its own
    // gap of 0 still takes one more frame before "done".
    frames(99);
    EXPECT_EQ(waiter.steps, 0);
    frames(1);
    EXPECT_EQ(waiter.steps, 1);
    frames(1);
    EXPECT_EQ(timesLogged("done"), 1);
}

TEST_F(Sequences, OneThatTakesAwayItsOwnHostFinishesTheStepAndNoMore) {
    void (*const interruptions[])(Object) = {
        [](Object host) { host.switchOff(); },
        [](Object host) { host.switchOff().switchOn(); },
        [](Object host) { host.parent().switchOff().switchOn(); },
        [](Object host) { host.destroy(); },
    };
    // Even a host that is back on at once has lost its sequence, and switching its parent counts
    // the same.
    for (auto interrupt : interruptions) {
        Counter& counter = Object::create("Parent").addChild("Host").add<Counter>();
        counter.run(counter.interrupted(interrupt));
    }
    frames(5);
    EXPECT_EQ(timesLogged("step finished"), 4);
    EXPECT_EQ(timesLogged("went on"), 0);
}

TEST_F(Sequences, OneRunsOnItsHostButEndsWithTheComponentThatDefinesIt) {
    Counter &host = make<Counter>(), &owner = make<Counter>();
    const auto started = host.run(owner.count(99, 0));
    owner.object().switchOff();
    frames(3);
    // One step at the start and one in each of three frames: the owner's switch does not matter,
    // as the host runs the sequence.
    EXPECT_EQ(owner.steps, 4);
    owner.object().destroy();
    frames(2);
    EXPECT_FALSE(started.isRunning());
}

}  // namespace
