#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"

namespace engine {

class Collider;

/// The other side of a trigger event: its object, and which of its colliders it was.
struct Contact : Object {
    Collider* collider = nullptr;
};

/// What a capsule mover ran into.
struct MoverHit : Contact {
    Vec3 point, normal;
    Vec3 moveDirection;  ///< Unit length.
};

/// The base of the game's components. Override the steps you need; the rest cost nothing.
/// Never call this class's `onFrame`, `onPhysicsStep` or `onGui` from an override: they mean "I have no such step".
class Behaviour : public Component {
public:
    /// Starts a sequence with this component as its host. Its first step runs inside this call.
    Sequence::Started run(Sequence sequence);

    /// The component of class T on this one's own object.
    template <class T>
    Ref<T> own() const {
        return object();
    }

    /// Once, before the component's first step of any other kind.
    virtual void onStart() {}
    virtual void onFrame();
    virtual void onPhysicsStep();
    virtual void onGui();

    // The calls below reach every behaviour of an active object, enabled or not.
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerStay(const Contact&) { heedsTriggerStay_ = false; }
    virtual void onTriggerLeave(const Contact&) {}
    virtual void onMoverHit(const MoverHit&) {}
    virtual void onSceneLoaded(int /*buildIndex*/) {}

    /// False once it has turned out not to override `onTriggerStay`.
    bool heedsTriggerStay() const { return heedsTriggerStay_; }

private:
    friend class Stepper;
    friend class ObjectStore;

    std::vector<RequiredField> requiredFields_;
    bool started_ = false;
    bool heedsTriggerStay_ = true;
    std::uint8_t unusedSteps_ = 0, listedSteps_ = 0;
};

/// Calls `tell(behaviour)` for each behaviour of `object`, for as long as the object stays active.
template <class Tell>
void tellBehaviours(Object object, Tell&& tell) {
    for (std::size_t i = 0; i < object.components().size() && object.isActive(); ++i)
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get())) tell(*behaviour);
}

}  // namespace engine
