/*
 * Follows the clips that others play on a door, drawer or lid and derives its state from them.
 * onFrame() spots a clip that has just started, beginMove() sets the flags and clears the tag, and
 * a timed sequence calls endMove() with the resting tag. The kind's row supplies the clips, tags,
 * waits and collision rule, so these methods hold no per-kind cases.
 */
#include "game/house/openable.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/capsule_mover.h"
#include "game/common/stored_settings.h"

namespace game {

using WhileMoving = OpenableKind::WhileMoving;

void applySwingRule(Object leaf, bool moving, const Contact& body) {
    Collider* solid = leaf.get<Collider>();
    // While the leaf moves, bodies other than the player leave here and go on colliding with it.
    if (!solid || !body.collider || (moving && !body.hasTag("Player"))) return;
    ignoreCollisions(*solid, *body.collider, moving);
}

void Openable::onStart() {
    animator_ = object();
    if (!kind_.has(OpenableKind::noObstacleInPractice) || !isPractice()) return;
    obs = object();
    if (obs) obs->setEnabled(false);
}

void Openable::onFrame() {
    if (!animator_->isPlayingAny()) return;
    // DoorOpen serves as the edge detector: beginMove() sets it, so the rest of the clip does not
    // match again.
    if (!DoorOpen && animator_->isPlaying(kind_.openClip)) {
        beginMove(Move::open);
        setCarving(true);
        run(timerDooropen());
    }
    if (DoorOpen && animator_->isPlaying(kind_.closeClip)) {
        beginMove(Move::close);
        run(timerDoorclosed());
    }
    // The empty-clip test keeps kinds without a rattle out. doorLocked holds off a repeat until
    // timerDoorlocked() clears it, 1.3 seconds later for the attic door.
    if (!DoorOpen && !doorLocked && !kind_.rattle.clip.empty() && animator_->isPlaying(kind_.rattle.clip)) {
        doorLocked = true;
        own<AudioSource>()->playOnce(soundOf(Move::rattle));
        run(timerDoorlocked());
    }
}

void Openable::onTriggerEnter(const Contact& body) {
    const bool playersCapsule = body.hasTag("Player") && dynamic_cast<CapsuleMover*>(body.collider);
    if (kind_.whileMoving == WhileMoving::playerPasses ||
        (kind_.whileMoving == WhileMoving::playerCapsulePasses && playersCapsule))
        applySwingRule(object(), DoorMoving, body);
}

void Openable::beginMove(Move move) {
    // The sound must come before the tag is cleared, since LockableDoor::soundOf() recognises an
    // unlocking by the tag "innerdoorLocked".
    own<AudioSource>()->playOnce(soundOf(move));
    DoorOpen = move == Move::open;
    DoorMoving = true;
    object().setTag("Untagged");
    if (kind_.whileMoving == WhileMoving::colliderOff) own<Collider>()->setEnabled(false);
}

void Openable::endMove(std::string_view tag) {
    object().setTag(tag);
    DoorMoving = false;
    if (kind_.whileMoving == WhileMoving::colliderOff) own<Collider>()->setEnabled(true);
}

void Openable::setCarving(bool carving) {
    if (Innerdoor) Innerdoor->setCarving(carving);
}

Sequence Openable::timerDooropen() {
    co_await seconds(kind_.wait);
    endMove(kind_.openTag);
    if (!kind_.has(OpenableKind::closesItself)) co_return;
    co_await seconds(3);
    // An attic door is tagged open at 1 second and gets this clip at 4; onFrame() then handles the
    // closing like any other.
    animator_->play(kind_.closeClip);
}

Sequence Openable::timerDoorclosed() {
    co_await seconds(kind_.wait);
    endMove(kind_.closedTag);
    // Carving starts with the opening but ends here, once the closing wait is over, so the space
    // stays blocked while the leaf swings back.
    setCarving(false);
    doorLocked = false;
}

Sequence Openable::timerDoorlocked() {
    co_await seconds(kind_.rattle.wait);
    doorLocked = false;
}

}  // namespace game
