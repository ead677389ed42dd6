/*
 * Runs coroutines as timed sequences. `start` takes ownership, gives an id and runs the first step
 * at once; later steps come from `resumeDue` or, when an awaited sequence ends, straight from
 * `resume`. Awaiting only notes in the promise what to wait for. Ended sequences stay in the list
 * until `sweep`, which destroys them and so returns their memory to the frame pool.
 */
#include "engine/scene/sequencer.h"

#include <algorithm>

#include "engine/scene/world_state.h"

namespace engine {

namespace {

/// Keeps freed coroutine frames for the next sequence of about that size.
class FramePool {
public:
    FramePool() {
        for (std::size_t kind = 0; kind < classes && pools(0); ++kind) {
            // Some small sequences are started anew in every frame, so many of them run at once.
            const std::size_t stock = kind < 2 ? 256 : 16;
            spare_[kind].reserve(stock * 2);
            for (std::size_t i = 0; i < stock; ++i) spare_[kind].push_back(::operator new((kind + 1) * granule));
        }
    }
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;
    ~FramePool() {
        for (const auto& frames : spare_)
            for (void* frame : frames) ::operator delete(frame);
    }

    // Frame sizes go in steps of 256 bytes: a request for 300 takes kind 1, a frame of 512.
    // `giveBack` must be told the same size to find the same list.
    void* take(std::size_t size) {
        if (!pools(size)) return ::operator new(size);
        auto& frames = spare_[size / granule];
        if (frames.empty()) return ::operator new((size / granule + 1) * granule);
        void* frame = frames.back();
        frames.pop_back();
        return frame;
    }

    void giveBack(void* frame, std::size_t size) {
        if (!pools(size)) return ::operator delete(frame);
        spare_[size / granule].push_back(frame);
    }

private:
    static constexpr std::size_t granule = 256, classes = 8;
#ifdef __SANITIZE_ADDRESS__
    static bool pools(std::size_t) { return false; }  // Recycling would hide a use after free.
#else
    static bool pools(std::size_t size) { return size < granule * classes; }
#endif

    std::array<std::vector<void*>, classes> spare_;
};

FramePool framePool;

Sequencer& sequencer() { return worldState().sequencer; }

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) { return framePool.take(size); }

void Sequence::promise_type::operator delete(void* frame, std::size_t size) { framePool.giveBack(frame, size); }

// The inner sequence runs its first step here, before the outer one suspends. If it ends in that
// step, `await_ready` is true and the outer one carries straight on.
Sequence::Started Sequence::promise_type::await_transform(Sequence&& inner) {
    return sequencer().start(std::move(inner), host);
}

void Sequence::Delay::await_suspend(Handle waiter) const {
    waiter.promise().wakeAt = gameTime() + seconds;
    waiter.promise().sleptInFrame = frameCount();
}

bool Sequence::Started::isRunning() const { return sequencer().isRunning(id); }

void Sequence::Started::await_suspend(Handle waiter) const { waiter.promise().awaitedId = id; }

Sequence::Started Behaviour::run(Sequence sequence) { return sequencer().start(std::move(sequence), object()); }

// The sequence is listed before its first step, because that step may start others with higher ids
// and `isRunning` needs the list sorted by id. A host that was switched off 3 times and is off
// gives epoch 2, which the count has already passed, so no second step follows; a count of 0 wraps
// round and differs too.
Sequence::Started Sequencer::start(Sequence sequence, Object host) {
    const Sequence::Handle handle = sequence.handle_;
    auto& promise = handle.promise();
    promise.id = nextId_++;
    promise.host = host;
    // On a host that is off it takes its first step and no more.
    if (const Node* node = host.node()) promise.hostEpoch = node->timesSwitchedOff - (node->active ? 0 : 1);
    sequences_.push_back(std::move(sequence));
    resume(handle);
    return {promise.id};
}

// `done` may only be asked of a suspended coroutine, so `stepping` is tested first. Comparing
// counts also catches a host that was switched off and on again in between.
bool Sequencer::isLive(Sequence::Handle handle) {
    const auto& promise = handle.promise();
    const Node* host = promise.host.node();
    const bool finished = !promise.stepping && handle.done();
    return !finished && host && host->timesSwitchedOff == promise.hostEpoch && (!promise.hasOwner || promise.owner);
}

bool Sequencer::isRunning(std::uint64_t id) const {
    const auto found =
        std::lower_bound(sequences_.begin(), sequences_.end(), id,
                         [](const Sequence& s, std::uint64_t key) { return s.handle_.promise().id < key; });
    return found != sequences_.end() && found->handle_.promise().id == id && isLive(found->handle_);
}

void Sequencer::resume(Sequence::Handle handle) {
    auto& promise = handle.promise();
    promise.awaitedId = 0;
    promise.stepping = true;
    handle.resume();
    promise.stepping = false;
    if (!handle.done()) return;
    for (std::size_t i = 0; i < sequences_.size(); ++i)
        if (const auto waiter = sequences_[i].handle_; waiter.promise().awaitedId == promise.id && isLive(waiter))
            resume(waiter);
}

void Sequencer::resumeDue() {
    // By index: a step may start more sequences.
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        const Sequence::Handle handle = sequences_[i].handle_;
        if (!isLive(handle)) continue;
        const auto& promise = handle.promise();
        // A sequence that finishes wakes its waiters itself, in `resume`; this test catches those
        // whose awaited sequence was cut off.
        const bool due = promise.awaitedId != 0
                             ? !isRunning(promise.awaitedId)
                             : frameCount() > promise.sleptInFrame && hasCome(promise.wakeAt, gameTime());
        if (due) resume(handle);
    }
}

// Must run between steps: a sequence whose host went during its own step no longer counts as live,
// and erasing it destroys the coroutine.
void Sequencer::sweep() {
    std::erase_if(sequences_, [](const Sequence& sequence) { return !isLive(sequence.handle_); });
}

}  // namespace engine
