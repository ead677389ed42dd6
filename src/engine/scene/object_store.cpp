/*
 * Keeps scene objects in reusable slots and takes them from creation to removal. Creation, a new
 * parent and removal all go through `refreshActive`, which settles the flags, label links and
 * class lists of the tree before any component is told, so that callbacks see a consistent tree.
 * Callbacks may add components or ask for removals, hence the loops by index.
 */
#include "engine/scene/object_store.h"

#include "engine/scene/world_state.h"

namespace engine {

namespace {

/// Shared by all worlds, so that a handle kept from one world is empty in the next.
std::uint32_t nextGeneration = 1;

bool isBehaviour(const Component& component) { return dynamic_cast<const Behaviour*>(&component) != nullptr; }

}  // namespace

// A reused slot gets a fresh generation, which empties old handles: slot 3, generation 7 no longer
// matches once slot 3 returns with generation 12. Labels are set before `reparent`, which may
// switch the object on and link it under them.
Object ObjectStore::create(std::string_view name, Object parent, const Pose& pose) {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(std::uint32_t(nodes_.size()));
        nodes_.push_back(std::make_unique<Node>());
    }
    Node& node = *nodes_[freeSlots_.back()];
    node.self.index_ = freeSlots_.back();
    node.self.generation_ = nextGeneration++;
    freeSlots_.pop_back();

    node.serial = nextSerial_++;
    node.labels[nameLabel].word = &Word::intern(name);
    node.labels[tagLabel].word = &Word::intern("Untagged");
    node.local = pose;
    reparent(node, parent);
    return node.self;
}

void ObjectStore::attach(Node& node, std::unique_ptr<Component> owned, std::vector<RequiredField> fields) {
    Component& component = *node.components.emplace_back(std::move(owned));
    component.object_ = node.self;
    component.serial_ = nextSerial_++;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->requiredFields_ = std::move(fields);
    // Room is made now, so that switching it on, or finding it by its class's name, never allocates.
    auto& listed = byClass_[typeid(component)];
    // The count includes components that are gone. Doubling keeps reserves rare: the first
    // component asks for room for 2, the third for 6.
    if (const std::size_t made = ++madeByClass_[component.className()]; made > listed.capacity())
        listed.reserve(made * 2);
    listByClass(component, node.active);
    if (assemblies_ > 0) heldBack_.emplace_back(component);
    component.refreshRunning();
}

void ObjectStore::reparent(Node& node, Object parent) {
    if (Node* old = find(node.parent)) std::erase(old->children, node.self);
    node.parent = parent;
    if (Node* next = find(parent)) next->children.push_back(node.self);
    markMoved(node);
    refreshActive(node);
}

// Stopping at a stale node relies on everything below it being stale too, so a node may be marked
// fresh only after its parents.
void ObjectStore::markMoved(Node& node) {
    if (std::exchange(node.worldIsStale, true)) return;
    for (const auto& component : node.components)
        if (component->running_) component->onMoved();
    for (Object child : node.children) markMoved(*find(child));
}

void ObjectStore::refreshActive(Node& node) {
    const bool wasActive = node.active;
    updateFlags(node);
    if (node.active == wasActive) return;
    // The engine's parts start first and stop last, so that behaviours can rely on them.
    const bool behavioursFirst = wasActive;
    refreshComponents(node.self, behavioursFirst);
    refreshComponents(node.self, !behavioursFirst);
}

// Goes down only where a flag flips. A child whose own switch is off is inactive already, so
// switching off its parent stops there and leaves the child's `timesSwitchedOff` alone;
// `Sequencer` compares that count to end sequences.
void ObjectStore::updateFlags(Node& node) {
    const Node* parent = find(node.parent);
    const bool active = node.on && !node.dying && (!parent || parent->active);
    if (active == std::exchange(node.active, active)) return;
    if (!active) ++node.timesSwitchedOff;
    for (Label label : {nameLabel, tagLabel}) active ? node.link(label) : node.unlink(label);
    for (const auto& component : node.components) listByClass(*component, active);
    for (Object child : node.children) updateFlags(*find(child));
}

void ObjectStore::refreshComponents(Object root, bool behaviours) {
    root.forEachInTree([&](Object object) {
        for (std::size_t i = 0; i < object.components().size(); ++i)
            if (Component& component = *object.components()[i]; isBehaviour(component) == behaviours)
                component.refreshRunning();
    });
}

// The last entry fills the gap, so removal takes constant time but loses the order: A, B, C
// without A becomes C, B. A component that is itself the last gets its own slot back for a moment,
// so -1 must be written at the end.
void ObjectStore::listByClass(Component& component, bool listed) {
    if (listed == (component.classSlot_ >= 0)) return;
    auto& list = byClass_[typeid(component)];
    if (listed) {
        component.classSlot_ = int(list.size());
        list.push_back(&component);
    } else {
        list[std::size_t(component.classSlot_)] = list.back();
        list.back()->classSlot_ = component.classSlot_;
        list.pop_back();
        component.classSlot_ = -1;
    }
}

std::span<Component* const> ObjectStore::activeComponents(const std::type_info& type) const {
    const auto found = byClass_.find(type);
    if (found == byClass_.end()) return {};
    return {found->second.data(), found->second.size()};
}

void ObjectStore::beginAssembly() {
    if (assemblies_++ == 0) firstHeldBack_ = nextSerial_;
}

// Only the outermost end lets the calls through. The list is taken out first, as a component that
// starts may add more. Its entries are Refs, so one whose object was removed meanwhile reads as
// empty and is skipped.
void ObjectStore::endAssembly() {
    if (--assemblies_ > 0) return;
    const auto added = std::exchange(heldBack_, {});
    for (bool behaviours : {false, true})
        for (const auto& component : added)
            if (component && isBehaviour(*component) == behaviours) component->refreshRunning();
}

void ObjectStore::findUnwired(Object root, std::vector<std::string>& faults) const {
    root.forEachInTree([&](Object object) {
        for (const auto& component : object.components()) {
            const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            if (!behaviour) continue;
            const auto& fields = behaviour->requiredFields_;
            // Generation 0 means never filled; a handle whose object has since gone still counts
            // as wired.
            for (std::size_t i = 0; i < fields.size(); ++i)
                if (*fields[i].id == 0)
                    faults.push_back(fmt::format("{} on \"{}\": required field {} of {}, a {}, is not wired",
                                                 behaviour->className(), object.name(), i + 1, fields.size(),
                                                 classNameOf(*fields[i].type)));
        }
    });
}

void ObjectStore::removeDue(double now) {
    // By index: a component may ask for more removals as it goes.
    for (std::size_t i = 0; i < removals_.size(); ++i)
        if (hasCome(removals_[i].time, now)) removeNow(removals_[i].object);
    std::erase_if(removals_, [](const Removal& removal) { return !removal.object; });
}

// The dying mark makes the tree inactive and turns a repeated call from a callback into a no-op.
// `onDestroy` comes before the release, so components can still reach each other in it.
void ObjectStore::removeNow(Object object) {
    Node* node = find(object);
    if (!node || std::exchange(node->dying, true)) return;
    refreshActive(*node);
    object.forEachInTree([](Object each) {
        for (std::size_t i = 0; i < each.components().size(); ++i)
            if (Component& component = *each.components()[i]; component.created_) component.onDestroy();
    });
    if (Node* parent = find(node->parent)) std::erase(parent->children, object);
    release(*node);
}

// The tree must be inactive by now: resetting a node wipes its label links without unlinking them,
// and a component still listed by class would leave a dangling pointer there.
void ObjectStore::release(Node& node) {
    for (Object child : std::exchange(node.children, {})) release(*find(child));
    for (const auto& component : node.components)
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) worldState().stepper.forget(*behaviour);
    // The handle goes empty first, so that no destructor can reach a component that has gone before it.
    const auto components = std::move(node.components);
    freeSlots_.push_back(node.self.index_);
    node = Node();
}

}  // namespace engine
