/*
 * Owns the world's state and drives it one frame at a time. A frame sets the clock, runs the
 * steps, sequences and systems in a fixed order, and leaves removals and a requested scene load
 * until those are done. Physics runs in steps of fixed length, paid for from the time that frames
 * have saved up. Systems are found by a slot number for their type and are told of each stage in
 * the order they were made.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/world_state.h"

namespace engine {

namespace {

/// FNV-1a.
struct Digest {
    std::uint64_t value = 0xcbf29ce484222325;

    void add(const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            value = (value ^ static_cast<const unsigned char*>(data)[i]) * 0x100000001b3;
    }
};

}  // namespace

World& world() { return *worldState().world; }

World::World(std::uint64_t seed) : state_(std::make_unique<WorldState>()) {
    // Thrown before currentWorldState is touched, so the world that exists already stays in place.
    if (currentWorldState) throw std::logic_error("there is a world already");
    currentWorldState = state_.get();
    state_->world = this;
    state_->random = Random(seed);
}

World::~World() {
    while (objectCount() > 0) unload(Survivors::none);
    // Systems go after the objects, youngest first, so one may still use an older one as it ends.
    // Each is taken off the list before it is destroyed, and currentWorldState is cleared last
    // because destructors may still ask for the world.
    while (!state_->systems.empty()) {
        const auto youngest = std::move(state_->systems.back());
        state_->systems.pop_back();
    }
    currentWorldState = nullptr;
}

void World::frame(float elapsedSeconds) {
    Clock& clock = state_->clock;
    // A frame of 0.25 s at scale 0.5 counts as 0.1 s of real time and 0.05 s of game time.
    clock.unscaledFrameTime = std::clamp(elapsedSeconds, 0.0f, longestFrame);
    clock.frameTime = clock.unscaledFrameTime * clock.scale;
    clock.real += clock.unscaledFrameTime;
    clock.game += clock.frameTime;
    ++clock.frames;
    // Read before the steps run, so a step that changes the scale does not alter which parts of
    // this frame take place.
    const bool timeRuns = clock.scale > 0;

    tellSystems(&System::beginFrame);
    state_->stepper.runStarts();
    stepPhysics();
    state_->stepper.run(Stepper::frame);
    if (timeRuns) {
        state_->sequencer.resumeDue();
        tellSystems(&System::animate);
    }
    state_->objects.removeDue(clock.game);
    state_->sequencer.sweep();
    // The request is emptied before the load, so a load that throws is not tried again in the next
    // frame.
    if (!state_->requestedScene.empty()) load(std::exchange(state_->requestedScene, {}));
    tellSystems(&System::endFrame);
    state_->stepper.run(Stepper::gui);
}

void World::stepPhysics() {
    Clock& clock = state_->clock;
    // During the physics steps frameTime holds the length of a physics step; the frame's own value
    // is put back afterwards.
    const float wholeFrame = std::exchange(clock.frameTime, physicsStep);
    // What is left over carries into the next frame. If a step were 0.02 s and 0.05 s were owed,
    // two steps would run and 0.01 s would remain, a stepFraction of 0.5.
    for (clock.owedToPhysics += wholeFrame; hasCome(physicsStep, clock.owedToPhysics);
         clock.owedToPhysics -= physicsStep) {
        state_->stepper.run(Stepper::physics);
        tellSystems(&System::stepBodies);
        tellSystems(&System::stepAgents);
        // What a step has just made must have had its first-frame step before it hears of a contact.
        state_->stepper.runStarts();
        tellSystems(&System::sendTriggerEvents);
        state_->stepper.runStarts();
    }
    clock.frameTime = wholeFrame;
}

// hasCome lets a step run slightly early, which can leave the debt just below zero; hence the
// clamp.
float World::stepFraction() const { return clamp01(float(state_->clock.owedToPhysics / physicsStep)); }

bool World::quitRequested() const { return state_->quitRequested; }

void World::tellSystems(void (System::*call)()) {
    // By index: one system may bring another into being.
    for (std::size_t i = 0; i < state_->systems.size(); ++i) (*state_->systems[i].*call)();
}

// The count is shared by the whole process, so a type keeps its slot from one world to the next. A
// new world's systemSlots may be shorter than that, which systemIn answers with null.
std::size_t World::nextSystemSlot() {
    static std::size_t count = 0;
    return count++;
}

System* World::systemIn(std::size_t slot) const {
    return slot < state_->systemSlots.size() ? state_->systemSlots[slot] : nullptr;
}

System& World::install(std::size_t slot, std::unique_ptr<System> system) {
    state_->systemSlots.resize(std::max(state_->systemSlots.size(), slot + 1));
    state_->systemSlots[slot] = system.get();
    return *state_->systems.emplace_back(std::move(system));
}

std::vector<Object> World::roots() const {
    std::vector<Object> found;
    state_->objects.forEach([&](const Node& node) {
        if (!node.parent) found.push_back(node.self);
    });
    std::sort(found.begin(), found.end(), [](Object a, Object b) { return a.node()->serial < b.node()->serial; });
    return found;
}

std::uint64_t World::thingsMade() const { return state_->objects.thingsMade() + Word::count(); }

std::size_t World::objectCount() const { return state_->objects.size(); }

// The digest depends on the order in which the store visits its objects, as well as on their
// contents.
std::uint64_t World::stateHash() const {
    Digest digest;
    state_->objects.forEach([&](const Node& node) {
        for (std::string_view text : {node.self.name(), node.self.tag()}) digest.add(text.data(), text.size());
        digest.add(&node.on, sizeof node.on);
        digest.add(&node.local, sizeof node.local);
    });
    const std::uint64_t random = state_->random.state();
    digest.add(&random, sizeof random);
    return digest.value;
}

}  // namespace engine
