#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {

/// Something that an object carries. The engine's own parts derive from this, the game's from Behaviour.
///
/// While a scene or template is being assembled no call below is made, so fields can be filled in after `add`.
/// A component added at any other time gets them inside `add`.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object object() const { return object_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object.
    bool isRunning() const { return running_; }
    /// Counts up in order of creation, which is the fixed order in which components take their steps.
    std::uint64_t serial() const { return serial_; }
    /// Without its namespace.
    const std::string& className() const;

protected:
    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void onCreate() {}
    /// Each time the component starts or stops running. It stops before it is destroyed.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, if `onCreate` has run, while the object can still be read.
    virtual void onDestroy() {}
    /// The running component's object has moved in the world, by itself or with a parent. Further moves are not
    /// reported until the object's pose has been read again. Only take note here: do not read or move objects.
    virtual void onMoved() {}

private:
    friend class Object;
    friend class ObjectStore;
    friend class Stepper;

    void refreshRunning();

    Object object_;
    std::uint64_t serial_ = 0;
    int classSlot_ = -1;  ///< Place in the store's list of active components of this class.
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
};

/// A readable name for a class, without its namespace.
std::string classNameOf(const std::type_info& type);

}  // namespace engine
