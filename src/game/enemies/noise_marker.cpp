/*
 * Passes the newest name from one noise marker to the next, renaming before spawning so that a
 * lookup cannot return the old one; after `replacedOne` the caller runs `removeReplaced`.
 */
#include "game/enemies/noise_marker.h"

namespace game::marker {

HandOver handOver(const Template& markerTemplate, const Pose& where) {
    const Object previous = findNamed(newest);
    if (const Object old = findNamed(replaced); old && !previous) {
        old.destroy();
        return HandOver::clearedOldOne;
    }
    previous.setName(replaced);
    markerTemplate.spawn(where);
    return previous ? HandOver::replacedOne : HandOver::first;
}

Sequence removeReplaced() {
    co_await seconds(0.5f);
    findNamed(replaced).destroy();
}

}  // namespace game::marker
