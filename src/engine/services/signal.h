#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// An event of a service. A handler is called for as long as the component that subscribed it lives.
template <class... Args>
class Signal {
public:
    template <class Listener>
    void subscribe(Listener& listener, void (Listener::*handler)(Args...)) {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.owner; });
        slots_.push_back({listener.object(), [&listener, handler](Args... args) { (listener.*handler)(args...); }});
    }

    void send(Args... args) const {
        // A copy: a handler may subscribe.
        for (const Slot& slot : std::vector<Slot>(slots_))
            if (slot.owner) slot.call(args...);
    }

private:
    struct Slot {
        Object owner;
        std::function<void(Args...)> call;
    };

    std::vector<Slot> slots_;
};

}  // namespace engine
