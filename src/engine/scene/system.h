#pragma once

namespace engine {

/// One of the engine's services (physics, sound, ...), as the frame loop sees it. Get it with `world().system<T>()`:
/// it is made on first use and outlives every object. The calls are listed in the order in which a frame makes them.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Before any component's step, also at time scale 0: touches, service events.
    virtual void beginFrame() {}

    // In each physics step, after the components' steps.
    virtual void stepBodies() {}
    virtual void stepAgents() {}
    virtual void sendTriggerEvents() {}

    /// After the per-frame steps and the sequences. Not at time scale 0.
    virtual void animate() {}
    /// After removals and a scene load, before the GUI pass; also at time scale 0.
    virtual void endFrame() {}

    /// The old scene's objects are gone and the next is about to be assembled.
    virtual void sceneUnloaded() {}
    /// The new scene's creation steps have run; its first-frame steps have not.
    virtual void sceneLoaded() {}
};

}  // namespace engine
