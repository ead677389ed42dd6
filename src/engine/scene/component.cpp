/*
 * Decides when a component is created, started and stopped, and gives classes their readable
 * names. Changes of the enabled flag end in refreshRunning, which compares the new state with the
 * last and calls only the hooks that are due.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/world_state.h"

namespace engine {

std::string classNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search ends at the first template bracket, so "engine::Box<engine::A>" becomes
    // "Box<engine::A>" and not "A>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

const std::string& Component::className() const {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(*this)];
    if (name.empty()) name = classNameOf(typeid(*this));
    return name;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) refreshRunning();
}

void Component::refreshRunning() {
    if (worldState().objects.isHeldBack(*this)) return;
    if (object_.isActive() && !std::exchange(created_, true)) onCreate();

    // Worked out after onCreate, which may itself have switched the component or its object off.
    const bool running = enabled_ && object_.isActive();
    // The new state is stored before the hooks run, so a hook that comes back here does not set
    // off the same change twice.
    if (running == std::exchange(running_, running)) return;
    if (!running) return onDisable();
    if (auto* behaviour = dynamic_cast<Behaviour*>(this)) worldState().stepper.enlist(*behaviour);
    onEnable();
}

void reportMissingComponent(const std::type_info& type, Object object) {
    auto& reported = worldState().missingComponents;
    // One report for each class, whichever object lacked it.
    if (std::find(reported.begin(), reported.end(), std::type_index(type)) != reported.end()) return;
    reported.emplace_back(type);
    if (object) {
        logError("\"{}\" has no {}", object.name(), classNameOf(type));
    } else {
        logError("a {} was asked of an empty reference", classNameOf(type));
    }
}

}  // namespace engine
