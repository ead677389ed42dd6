#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#if __has_include(<coroutine>) && !defined(__EMSCRIPTEN__)
#include <coroutine>
namespace engine {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace engine {
namespace coro = std::experimental;
}
#endif

#include "engine/scene/component.h"

namespace engine {

/// A timed sequence: a coroutine that does nothing until a Behaviour runs it.
///
///     Sequence door::swing() {
///         open = true;
///         co_await seconds(1);       // scaled game time
///         co_await nextFrame();
///         co_await fade(0, 1);       // another sequence, on the same host
///         co_await other->run(...);  // or on another
///     }
///
/// It ends when its host's object is switched off, or when the host or the component that defines it is destroyed;
/// the step in progress always runs to its end. Take parameters by value. Never write a temporary that owns memory
/// (a lambda with a string in it, an aggregate) inside a `co_await` expression: g++ 12 frees it twice.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    /// `co_await` this to go on after so many seconds, and no sooner than the next frame.
    struct [[nodiscard]] Delay {
        float seconds;

        bool await_ready() const { return false; }
        void await_suspend(Handle waiter) const;
        void await_resume() const {}
    };

    /// A sequence that has been started. `co_await` it to go on when it has ended.
    struct Started {
        std::uint64_t id = 0;

        bool isRunning() const;
        bool await_ready() const { return !isRunning(); }
        void await_suspend(Handle waiter) const;
        void await_resume() const {}
    };

    struct promise_type {
        promise_type() = default;
        /// A member coroutine is handed its object first, which tells us who defines it.
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<First>>) {
                owner = first.object();
                hasOwner = true;
            }
        }

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Delay await_transform(Delay delay) { return delay; }
        Started await_transform(Started started) { return started; }
        Started await_transform(Sequence&& inner);

        // Frames are recycled, so that starting a sequence does not touch the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Object owner, host;
        bool hasOwner = false;
        bool stepping = false;
        std::uint32_t hostEpoch = 0;
        std::uint64_t id = 0, awaitedId = 0, sleptInFrame = 0;
        double wakeAt = 0;
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Sequencer;
    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

inline Sequence::Delay seconds(float duration) { return {duration}; }
inline Sequence::Delay nextFrame() { return {0}; }

}  // namespace engine
