/*
 * Replaces one scene with another. `load` clears the old scene, builds the new one inside an
 * assembly and gathers its faults before any new component starts; only a scene without faults is
 * kept and announced. Faults reported outside a load go to the log instead.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/world_state.h"

namespace engine {

void reportLoadFault(std::string fault) {
    if (currentWorldState && worldState().loadFaults) return worldState().loadFaults->push_back(std::move(fault));
    logError("{}", fault);
}

void World::addScene(std::string name, std::function<void()> build) {
    state_->scenes.push_back({std::move(name), std::move(build)});
}

void World::assemble(const std::function<void()>& build) {
    state_->objects.beginAssembly();
    build();
    state_->objects.endAssembly();
}

void World::unload(Survivors survivors) {
    // Youngest first, as with any stack of things that may depend on the ones before them.
    const std::vector<Object> all = roots();
    // Removing one root may already have removed another, so each handle is tested again.
    for (auto root = all.rbegin(); root != all.rend(); ++root)
        if (*root && (survivors == Survivors::none || !root->node()->persistent)) state_->objects.removeNow(*root);
    state_->sequencer.sweep();
    state_->firstTemplateId += std::uint32_t(state_->templates.size());
    state_->templates.clear();
}

void World::load(std::string_view name) {
    const auto& scenes = state_->scenes;
    // Looked up before anything is unloaded: an unknown name leaves the current scene as it was.
    const auto scene = std::find_if(scenes.begin(), scenes.end(), [&](const auto& each) { return each.name == name; });
    if (scene == scenes.end()) throw LoadError(fmt::format("there is no scene \"{}\"", name));

    unload(Survivors::kept);
    tellSystems(&System::sceneUnloaded);
    state_->sceneName = scene->name;

    std::vector<std::string> faults;
    assemble([&] {
        state_->loadFaults.emplace();
        scene->build();
        for (Object root : roots()) state_->objects.findUnwired(root, *state_->loadFaults);
        tryTemplates(*state_->loadFaults);
        faults = *std::exchange(state_->loadFaults, {});
        // Still inside the assembly, so the components of a faulty scene are gone before their
        // held-back calls would be made.
        if (!faults.empty()) unload(Survivors::kept);
    });
    if (!faults.empty())
        throw LoadError(fmt::format("scene \"{}\" cannot be loaded:\n  {}", scene->name, fmt::join(faults, "\n  ")));

    tellSystems(&System::sceneLoaded);
    // The position in the order of `addScene`, from 0. Objects that outlived the old scene are
    // told it as well.
    const int buildIndex = int(scene - scenes.begin());
    for (Object root : roots())
        root.forEachInTree([&](Object object) {
            tellBehaviours(object, [&](Behaviour& behaviour) { behaviour.onSceneLoaded(buildIndex); });
        });
}

}  // namespace engine
