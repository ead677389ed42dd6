#pragma once

#include <deque>
#include <functional>

#include "engine/scene/component.h"

namespace engine {

/// An event of a service. A handler is called for as long as the component that subscribed it lives.
template <class... Args>
class Signal {
public:
    template <class Listener>
    void subscribe(Listener& listener, void (Listener::*handler)(Args...)) {
        if (sending_ == 0) std::erase_if(slots_, [](const Slot& slot) { return !slot.owner; });
        slots_.push_back({listener.object(), [&listener, handler](Args... args) { (listener.*handler)(args...); }});
    }

    void send(Args... args) const {
        // A handler may subscribe. Its slot waits for the next time, and moves none of the others.
        ++sending_;
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i)
            if (slots_[i].owner) slots_[i].call(args...);
        --sending_;
    }

private:
    struct Slot {
        Object owner;
        std::function<void(Args...)> call;
    };

    std::deque<Slot> slots_;
    mutable int sending_ = 0;
};

}  // namespace engine
