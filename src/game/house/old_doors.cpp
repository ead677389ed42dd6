/*
 * Watches the animator for an old door's open and close clips. When one starts, the flag, the tag,
 * the collider and the stop's carving change at once; a timed sequence then restores the collider
 * and the resting tag.
 */
#include "game/house/old_doors.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"

namespace game {

void enableDisableCarve::onFrame() { Innerdoor->setCarving(doorOpenCarve); }

void OldDoor::onFrame() {
    const auto animator = own<Animator>();
    // beginMove flips DoorOpen, so later frames of the same clip do not start the move again.
    if (!DoorOpen && animator->isPlaying(names_.openClip)) {
        beginMove(true);
        run(timerDooropen());
    }
    if (DoorOpen && animator->isPlaying(names_.closeClip)) {
        beginMove(false);
        run(timerDoorclosed());
    }
    if (DoorBlocked) object().setTag("doorLockedNoKey");
}

void OldDoor::beginMove(bool opening) {
    DoorOpen = opening;
    object().setTag("Untagged");
    doorStop->doorOpenCarve = opening;
    own<Collider>()->setEnabled(false);
}

Sequence OldDoor::timerDooropen() {
    co_await seconds(2);
    object().setTag(names_.openTag);
    own<Collider>()->setEnabled(true);
}

Sequence OldDoor::timerDoorclosed() {
    // Read before the wait, so a later change of DoorBlocked cannot split the choice. A blocked
    // door gets its collider back after 1 second and keeps the tag that onFrame gives it.
    const bool blocked = DoorBlocked;
    co_await seconds(blocked ? 1.0f : 2.0f);
    if (!blocked) object().setTag(names_.closedTag);
    own<Collider>()->setEnabled(true);
}

}  // namespace game
