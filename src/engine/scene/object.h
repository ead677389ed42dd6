#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/required.h"

namespace engine {

class Component;
struct Node;

/// A handle to a scene object. It reads as empty once the object is destroyed, and every operation on an empty handle
/// does nothing and returns a neutral value. Like a pointer, a const handle can still change its object.
class Object {
public:
    Object() = default;

    /// A new object, switched on, at `pose` within `parent`.
    static Object create(std::string_view name, Object parent, const Pose& pose = {});
    static Object create(std::string_view name) { return create(name, {}); }
    Object addChild(std::string_view name, const Pose& pose = {}) const { return create(name, *this, pose); }
    /// Removes the object and its children at the end of the frame in which `delay` seconds have passed.
    void destroy(float delay = 0) const;
    /// Lets this root object survive scene loads.
    void keepAcrossScenes() const;

    explicit operator bool() const { return node() != nullptr; }
    /// All empty handles are equal.
    bool operator==(const Object& other) const { return node() == other.node(); }

    /// Names and tags are interned: these views stay valid.
    std::string_view name() const;
    std::string_view tag() const;
    bool hasTag(std::string_view wanted) const { return tag() == wanted; }
    int layer() const;
    Object setName(std::string_view name) const;
    Object setTag(std::string_view tag) const;
    Object setLayer(int layer) const;

    /// The object's own switch.
    bool isOn() const;
    /// Whether it and all its parents are on.
    bool isActive() const;
    Object setOn(bool on) const;
    Object switchOn() const { return setOn(true); }
    Object switchOff() const { return setOn(false); }

    Object parent() const;
    std::span<const Object> children() const;
    /// The first object of that name anywhere below this one, on or off.
    Object descendant(std::string_view name) const;
    /// Changes the parent and keeps the place in the world.
    void setParent(Object parent) const;
    /// Changes the parent and stands at `pose` within it.
    Object placeIn(Object parent, const Pose& pose = {}) const;

    const Pose& pose() const;
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    Vec3 angles() const { return toEuler(rotation()); }
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    void setPosition(Vec3 position) const;
    void setRotation(Quat rotation) const;
    void setAngles(Vec3 angles) const { setRotation(euler(angles)); }
    /// Takes the position and rotation of `pose`, in the world.
    void moveTo(const Pose& pose) const;
    void lookAt(Vec3 point) const;
    /// Turns about a world axis.
    void turn(Vec3 worldAxis, float degrees) const;

    const Pose& localPose() const;
    Vec3 localPosition() const { return localPose().position; }
    Quat localRotation() const { return localPose().rotation; }
    Vec3 localAngles() const { return toEuler(localRotation()); }
    void setLocalPose(const Pose& pose) const;
    void setLocalPosition(Vec3 position) const;
    void setLocalRotation(Quat rotation) const;
    void setLocalAngles(Vec3 angles) const { setLocalRotation(euler(angles)); }
    void setLocalScale(Vec3 scale) const;
    /// Moves along, and turns about, the object's own axes.
    void translate(Vec3 offset) const { setPosition(position() + rotation() * offset); }
    void rotate(Vec3 angles) const { setLocalRotation(localRotation() * euler(angles)); }

    /// Adds a component, which then lives exactly as long as the object.
    template <class T, class... Args>
    T& add(Args&&... args) const {
        std::vector<RequiredField> fields;
        auto* outer = std::exchange(detail::requiredFieldCollector, &fields);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        detail::requiredFieldCollector = outer;
        T& added = *component;
        attach(std::move(component), {reinterpret_cast<const std::byte*>(&added), sizeof(T)}, fields);
        return added;
    }
    /// The first component of that class or of one derived from it, or null. Keep a Ref, not the pointer.
    template <class T>
    T* get() const {
        for (const auto& component : components())
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    Component* get(std::string_view className) const;
    std::span<const std::unique_ptr<Component>> components() const;

    /// Visits this object and everything below it, parents first.
    template <class Visit>
    void forEachInTree(Visit&& visit) const {
        visit(*this);
        for (std::size_t i = 0; i < children().size(); ++i) Object(children()[i]).forEachInTree(visit);
    }

protected:
    std::uint32_t generation_ = 0;

private:
    friend class ObjectStore;
    friend class Component;
    friend class Sequencer;
    friend class Template;
    friend class World;

    Node* node() const;
    void attach(std::unique_ptr<Component> component, std::span<const std::byte> storage,
                const std::vector<RequiredField>& fields) const;

    std::uint32_t index_ = 0;
};

/// Switches several objects at once, in the order given.
template <class... Objects>
void switchOn(const Objects&... objects) {
    (objects.setOn(true), ...);
}
template <class... Objects>
void switchOff(const Objects&... objects) {
    (objects.setOn(false), ...);
}

}  // namespace engine
