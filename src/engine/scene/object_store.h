#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/reserved.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"

namespace engine {

/// Owns the objects and takes them through their lives: creation, switching on and off, removal.
class ObjectStore {
public:
    Node* find(const Object& object) const {
        if (object.generation_ == 0 || object.index_ >= nodes_.size()) return nullptr;
        Node* node = nodes_[object.index_].get();
        return node->self.generation_ == object.generation_ ? node : nullptr;
    }
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i]->self.generation_ != 0) visit(*nodes_[i]);
    }
    std::uint64_t thingsMade() const { return nextSerial_ - 1; }
    std::size_t size() const { return nodes_.size() - freeSlots_.size(); }

    Object create(std::string_view name, Object parent, const Pose& pose);
    void attach(Node& node, std::unique_ptr<Component> component, std::vector<RequiredField> fields);
    void reparent(Node& node, Object parent);
    void markMoved(Node& node);
    /// Brings a tree in line with its switches and tells its components.
    void refreshActive(Node& node);
    std::span<Component* const> activeComponents(const std::type_info& type) const;

    /// Holds back the calls to components that are added from now on, until the matching `endAssembly`.
    void beginAssembly();
    void endAssembly();
    bool isHeldBack(const Component& component) const { return assemblies_ > 0 && component.serial_ >= firstHeldBack_; }
    /// Appends a line for each required field in a tree that is still empty.
    void findUnwired(Object root, std::vector<std::string>& faults) const;

    void removeAt(Object object, double time) { removals_.push_back({object, time}); }
    void removeDue(double now);
    void removeNow(Object object);

private:
    struct Removal {
        Object object;
        double time;
    };

    void updateFlags(Node& node);
    void listByClass(Component& component, bool listed);
    void refreshComponents(Object root, bool behaviours);
    void release(Node& node);

    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<std::uint32_t> freeSlots_;
    std::unordered_map<std::type_index, std::vector<Component*>> byClass_;
    std::vector<Removal> removals_ = reserved<Removal>();
    std::vector<Ref<Component>> heldBack_;
    std::unordered_map<std::string_view, std::size_t> madeByClass_;
    std::uint64_t nextSerial_ = 1, firstHeldBack_ = 0;
    int assemblies_ = 0;
};

}  // namespace engine
