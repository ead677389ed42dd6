/*
 * Makes objects from recipes that are kept in the world's state. A Template holds just an id,
 * which entryOf turns into its entry, or into null when the id lies outside the present range.
 * Both spawn and place go through build, where the recipe runs inside assemble, so the creation
 * steps come after the root is filled in.
 */
#include "engine/scene/template.h"

#include "engine/scene/world_state.h"

namespace engine {

namespace {

WorldState::TemplateEntry* entryOf(std::uint32_t id) {
    WorldState& state = worldState();
    // An id below firstTemplateId wraps round to a huge index, so one comparison refuses both
    // ends: with 5 as the first id, id 0 gives 4294967291.
    const std::uint32_t index = id - state.firstTemplateId;
    return index < state.templates.size() ? &state.templates[index] : nullptr;
}

Object build(const WorldState::TemplateEntry& entry, std::string_view name, Object parent, const Pose& pose) {
    Object root;
    world().assemble([&] {
        root = Object::create(name, parent, {pose.position, pose.rotation});
        if (entry.build) entry.build(root);
    });
    return root;
}

}  // namespace

Template::Template(std::string_view name) {
    WorldState& state = worldState();
    id_ = state.firstTemplateId + std::uint32_t(state.templates.size());
    state.templates.push_back({std::string(name), std::string(name) + "(Clone)", {}});
}

void Template::define(Build recipe) const {
    if (auto* entry = entryOf(id_)) entry->build = std::move(recipe);
}

Template::operator bool() const { return entryOf(id_) != nullptr; }

std::string_view Template::name() const { return *this ? entryOf(id_)->name : std::string_view(); }

Object Template::spawn(const Pose& pose) const {
    const auto* entry = entryOf(id_);
    return entry ? build(*entry, entry->copyName, {}, pose) : Object();
}

Object Template::place(Object parent, const Pose& pose) const {
    const auto* entry = entryOf(id_);
    // The fault is reported, but a bare root is still made and returned.
    if (entry && !entry->build) reportLoadFault(fmt::format("template \"{}\" is placed before it is defined", name()));
    return entry ? build(*entry, entry->name, parent, pose) : Object();
}

void tryTemplates(std::vector<std::string>& faults) {
    WorldState& state = worldState();
    // By index: a recipe may declare more templates.
    for (std::size_t i = 0; i < state.templates.size(); ++i) {
        // Adding to the end of a deque leaves references to its elements valid, so `entry`
        // survives a recipe that declares more templates.
        const auto& entry = state.templates[i];
        if (!entry.build) faults.push_back(fmt::format("template \"{}\" is never defined", entry.name));
        const Object trial = build(entry, entry.copyName, {}, {});
        state.objects.findUnwired(trial, faults);
        state.objects.removeNow(trial);
    }
}

}  // namespace engine
