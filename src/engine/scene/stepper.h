#pragma once

#include <array>

#include "engine/scene/behaviour.h"

namespace engine {

/// Calls the behaviours' steps, in the order of their creation. Only running behaviours that have a step are listed
/// for it, so the others cost nothing.
class Stepper {
public:
    enum Step { frame, physics, gui, start };

    void enlist(Behaviour& behaviour);
    void forget(Behaviour& behaviour);
    static std::uint8_t bit(Step step) { return std::uint8_t(1 << step); }

    /// Runs the first-frame steps that are owed, and those that they give rise to.
    void runStarts();
    /// A behaviour that starts running during a pass takes part from the next one.
    void run(Step step);

private:
    struct List {
        std::vector<Behaviour*> members, joining;
    };

    void join(Behaviour& behaviour, Step step);
    std::vector<Behaviour*>& admit(Step step);

    std::array<List, 4> lists_;
};

}  // namespace engine
