/*
 * Keeps one list of behaviours for the start step and one for each repeating step, and calls them
 * in order. A behaviour enters through the start list, and runStarts then enlists it for frame,
 * physics and GUI. The base versions of those calls set a bit in unusedSteps_, by which run drops
 * the behaviour after one wasted call. Newcomers wait in `joining` until admit merges them, so a
 * list does not grow while it is walked.
 */
#include "engine/scene/stepper.h"

#include <algorithm>

namespace engine {

// Reaching one of these means that the class has no such step of its own.
void Behaviour::onFrame() { unusedSteps_ |= Stepper::bit(Stepper::frame); }
void Behaviour::onPhysicsStep() { unusedSteps_ |= Stepper::bit(Stepper::physics); }
void Behaviour::onGui() { unusedSteps_ |= Stepper::bit(Stepper::gui); }

void Stepper::enlist(Behaviour& behaviour) {
    if (!behaviour.started_) return join(behaviour, start);
    for (Step step : {frame, physics, gui}) join(behaviour, step);
}

void Stepper::join(Behaviour& behaviour, Step step) {
    // The bit in listedSteps_ stands for a place in the list, so enlisting twice adds no second
    // entry.
    if ((behaviour.listedSteps_ | behaviour.unusedSteps_) & bit(step)) return;
    behaviour.listedSteps_ |= bit(step);
    lists_[step].joining.push_back(&behaviour);
}

void Stepper::forget(Behaviour& behaviour) {
    for (Step step : {frame, physics, gui, start}) {
        if (!(behaviour.listedSteps_ & bit(step))) continue;
        std::erase(lists_[step].members, &behaviour);
        std::erase(lists_[step].joining, &behaviour);
    }
}

std::vector<Behaviour*>& Stepper::admit(Step step) {
    auto& members = lists_[step].members;
    auto& joining = lists_[step].joining;
    if (!joining.empty()) {
        members.insert(members.end(), joining.begin(), joining.end());
        joining.clear();
        std::sort(members.begin(), members.end(), [](Behaviour* a, Behaviour* b) { return a->serial() < b->serial(); });
    }
    return members;
}

void Stepper::runStarts() {
    while (!lists_[start].joining.empty()) {
        auto& owed = admit(start);
        for (Behaviour* behaviour : owed) {
            // Cleared before the test below, so that a behaviour which is not running now can be
            // listed for its start again later.
            behaviour->listedSteps_ &= std::uint8_t(~bit(start));
            if (!behaviour->isRunning() || std::exchange(behaviour->started_, true)) continue;
            enlist(*behaviour);
            behaviour->onStart();
        }
        owed.clear();
    }
}

void Stepper::run(Step step) {
    static constexpr void (Behaviour::*calls[])() = {&Behaviour::onFrame, &Behaviour::onPhysicsStep, &Behaviour::onGui};
    auto& members = admit(step);
    for (Behaviour* behaviour : members)
        if (behaviour->isRunning()) (behaviour->*calls[step])();

    // Leaving waits for the end of the pass, since erasing would shift the entries being walked.
    std::erase_if(members, [step](Behaviour* behaviour) {
        const bool leaves = !behaviour->isRunning() || (behaviour->unusedSteps_ & bit(step));
        if (leaves) behaviour->listedSteps_ &= std::uint8_t(~bit(step));
        return leaves;
    });
}

}  // namespace engine
