#pragma once

#include <vector>

#include "engine/core/reserved.h"
#include "engine/scene/sequence.h"

namespace engine {

/// Keeps the running sequences, oldest first, and resumes each when its wait is over.
class Sequencer {
public:
    Sequence::Started start(Sequence sequence, Object host);
    bool isRunning(std::uint64_t id) const;
    void resumeDue();
    /// Frees the sequences that have ended. None may be in mid-step.
    void sweep();

private:
    static bool isLive(Sequence::Handle handle);
    void resume(Sequence::Handle handle);

    std::vector<Sequence> sequences_ = reserved<Sequence>();
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
