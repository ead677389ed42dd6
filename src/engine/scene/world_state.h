#pragma once

#include <deque>
#include <optional>

#include "engine/core/random.h"
#include "engine/scene/object_store.h"
#include "engine/scene/sequencer.h"
#include "engine/scene/stepper.h"
#include "engine/scene/world.h"

namespace engine {

struct Clock {
    double game = 0, real = 0;
    double owedToPhysics = 0;
    float frameTime = 0, unscaledFrameTime = 0, scale = 1;
    std::uint64_t frames = 0;
};

/// Allows for the rounding in a sum of frame times, which would otherwise make a wait a frame too long.
inline bool hasCome(double time, double now) { return now >= time - 1e-5; }

/// The insides of the World. Private to this folder.
struct WorldState {
    struct SceneEntry {
        std::string name;
        std::function<void()> build;
    };
    struct TemplateEntry {
        std::string name, copyName;
        Template::Build build;
    };

    World* world = nullptr;
    ObjectStore objects;
    Stepper stepper;
    Sequencer sequencer;
    Clock clock;
    Random random;

    std::vector<std::unique_ptr<System>> systems;  ///< Oldest first.
    std::vector<System*> systemSlots;

    std::vector<SceneEntry> scenes;
    std::string sceneName, requestedScene;
    std::deque<TemplateEntry> templates;
    std::uint32_t firstTemplateId = 1;
    std::optional<std::vector<std::string>> loadFaults;  ///< There while a scene is loading.
    std::vector<std::type_index> missingComponents;
    bool quitRequested = false;
};

inline WorldState* currentWorldState = nullptr;
inline WorldState& worldState() { return *currentWorldState; }

/// Builds each of the scene's templates once, appends what is unwired in it, and throws it away.
void tryTemplates(std::vector<std::string>& faults);

}  // namespace engine
