// Each of these should cost the same at every size.
#include <benchmark/benchmark.h>

#include "engine/physics/capsule_mover.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

void lookUpByName(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(); ++i) Object::create(fmt::format("Thing{}", i));
    for (auto _ : state) benchmark::DoNotOptimize(findNamed("Thing57"));
}
BENCHMARK(lookUpByName)->RangeMultiplier(10)->Range(100, 100'000);

struct Idler : Behaviour {};

struct Stroller : Behaviour {
    void onPhysicsStep() override {
        object().turn(axis::up, 3);
        own<CapsuleMover>()->move((object().forward() * 5.0f + gravity()) * frameTime());
    }
};

/// A capsule walks in circles beside so many sleeping bodies, each with a volume and a behaviour without steps.
void frameAmongSleepers(benchmark::State& state) {
    World world;
    Object::create("Floor").add<BoxCollider>(Vec3(0, -1, 0), Vec3(1000, 2, 1000));
    for (int i = 0; i < state.range(); ++i) {
        Object thing = Object::create("Thing", {}, {{10 + i % 300, 0.25f, i / 300}});
        thing.add<BoxCollider>(Vec3(0), Vec3(0.5f));
        thing.add<SphereCollider>(Vec3(0), 0.3f).setTrigger();
        thing.add<RigidBody>().startAsleep();
        thing.add<Idler>();
    }
    Object walker = Object::create("Walker", {}, {{0, 1, 0}});
    walker.add<CapsuleMover>();
    walker.add<Stroller>();
    for (int i = 0; i < 5; ++i) world.frame(physicsStep);
    for (auto _ : state) world.frame(physicsStep);
}
BENCHMARK(frameAmongSleepers)->RangeMultiplier(10)->Range(100, 10'000);

}  // namespace
