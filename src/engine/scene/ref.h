#pragma once

#include <stdexcept>
#include <type_traits>

#include "engine/scene/component.h"

namespace engine {

/// Logs, once for each class, that a component was used where there is none.
void reportMissingComponent(const std::type_info& type, Object object);

/// A handle to an object and, through `->`, to its component of class T:
///
///     morvid->seePlayer = true;  // the component
///     morvid.switchOff();        // the object
///
/// It may be given an object that gets its component later. T may be incomplete where the handle is only declared.
template <class T>
class Ref : public Object {
public:
    Ref() = default;
    Ref(Object object) : Object(object) {}
    /// Picks one particular component, for objects that carry several of a class.
    Ref(Component& component) : Object(component.object()), found_(dynamic_cast<T*>(&component)) {}

    /// The component, or null if it or its object is not there.
    T* component() const {
        if (!Object::operator bool()) return nullptr;
        if (!found_) found_ = get<T>();
        return found_;
    }
    explicit operator bool() const { return component() != nullptr; }

    /// Without a component this logs an error and hands out a spare that belongs to no object, so the step is skipped
    /// and the game goes on. Test the handle first wherever "none" is a fair answer.
    T* operator->() const {
        if (T* found = component()) return found;
        reportMissingComponent(typeid(T), *this);
        return spare();
    }
    T& operator*() const { return *operator->(); }

private:
    static T* spare() {
        if constexpr (std::is_default_constructible_v<T>) {
            static T instance;
            return &instance;
        } else {
            throw std::logic_error("missing component: " + classNameOf(typeid(T)));
        }
    }

    mutable T* found_ = nullptr;
};

/// A reference that the scene must fill in: a scene or template that leaves one empty fails to load.
/// `Wire<T>` is a required Ref<T>; `Wire<>` is a required plain Object.
template <class T = void>
class Wire : public std::conditional_t<std::is_void_v<T>, Object, Ref<T>> {
    using Base = std::conditional_t<std::is_void_v<T>, Object, Ref<T>>;

public:
    Wire() { noteRequiredField(this->generation_, typeid(Wire)); }
    Wire(Object object) : Base(object) {}
    Wire(Component& component) : Base(handleOf(component)) {}

private:
    static Base handleOf(Component& component) {
        if constexpr (std::is_void_v<T>) {
            return component.object();
        } else {
            return Base(component);
        }
    }
};

}  // namespace engine
