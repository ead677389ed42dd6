#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/system.h"

namespace engine {

struct WorldState;

/// A scene that cannot be loaded. The text has one line for each fault.
class LoadError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Everything that is alive: objects, clocks, sequences and systems. One exists at a time.
class World {
public:
    /// A slower frame counts as this long, so that a stall does not become a jump.
    static constexpr float longestFrame = 0.1f;

    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Registers a scene. Its build index is its place in the order of registration, from 0.
    void addScene(std::string name, std::function<void()> build);
    /// Loads a scene at once. Throws LoadError, as does a frame that ends in a faulty load.
    void load(std::string_view name);
    /// Runs `build`, then the creation steps of all that it made. Its wires are not checked.
    void assemble(const std::function<void()>& build);

    void frame(float elapsedSeconds);
    bool quitRequested() const;
    /// How far the frame's time has run past the last physics step, from 0 to 1: for drawing between two steps.
    float stepFraction() const;

    template <class T>
    T& system() {
        static const std::size_t slot = nextSystemSlot();
        System* existing = systemIn(slot);
        return static_cast<T&>(existing ? *existing : install(slot, std::make_unique<T>()));
    }

    /// Every object without a parent, on or off, oldest first.
    std::vector<Object> roots() const;
    std::size_t objectCount() const;
    /// Goes up with every object, component, name and tag that is created.
    std::uint64_t thingsMade() const;
    /// A digest of every object's name, tag, switch and placement, and of the random generator.
    std::uint64_t stateHash() const;

private:
    enum class Survivors { kept, none };

    static std::size_t nextSystemSlot();
    System* systemIn(std::size_t slot) const;
    System& install(std::size_t slot, std::unique_ptr<System> system);
    void tellSystems(void (System::*call)());
    void stepPhysics();
    void unload(Survivors survivors);

    std::unique_ptr<WorldState> state_;
};

World& world();

/// Adds a fault to the load in progress, which then fails; at any other time it is logged as an error.
void reportLoadFault(std::string fault);

}  // namespace engine
