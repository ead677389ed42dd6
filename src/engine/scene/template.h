#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace engine {

/// A recipe for objects that are made during play. It belongs to the scene that declares it, which tries it out once
/// while loading, so that a fault in it shows at once. As a field of a Behaviour it is required, like a Wire.
class Template {
public:
    using Build = std::function<void(Object root)>;

    Template() { noteRequiredField(id_, typeid(Template)); }
    /// `build` fills in a root that already has its name and place. It runs later: capture by value.
    Template(std::string_view name, Build build) : Template(name) { define(std::move(build)); }
    /// A template that can be wired at once, and is given its recipe later in the same load.
    explicit Template(std::string_view name);
    void define(Build build) const;

    explicit operator bool() const;
    std::string_view name() const;

    /// A new object named "<name>(Clone)", with the position and rotation of `pose`.
    Object spawn(const Pose& pose = {}) const;
    /// A new object under the template's plain name, for scenes that start with one in place.
    Object place(Object parent, const Pose& pose) const;

private:
    std::uint32_t id_ = 0;
};

}  // namespace engine
