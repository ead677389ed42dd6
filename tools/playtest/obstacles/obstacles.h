#pragma once

#include <initializer_list>

#include "playtest/playtest.h"
#include "scenes/house/plan.h"

/// What the solvers have in common.
namespace playtest {

namespace plan = scenes::plan;

/// A lock that has been opened loses its tag.
inline Condition gone(std::string_view tag) {
    return [tag] { return !findTagged(tag); };
}

/// Uses the item on every object with one of these tags, until none has it any more.
inline void useOnAll(Item item, std::initializer_list<std::string_view> tags) {
    constexpr int mostUses = 10;
    for (std::string_view tag : tags) {
        for (int uses = 0; findTagged(tag); ++uses) {
            expect(uses < mostUses, fmt::format("\"{}\" gives way", tag));
            useOn(item, tag);
            wait(0.3f);
        }
    }
}

/// And waits for the door to swing.
inline void unlock(Item key, std::string_view tag) {
    useOn(key, tag);
    wait(2);
}

}  // namespace playtest
