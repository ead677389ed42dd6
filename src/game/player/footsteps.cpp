/*
 * Plays step sounds and head-bob clips: Joystick calls walk and stopwalk, and the controller sets
 * isWalking and walkGrus, which step reads.
 */
#include "game/player/footsteps.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

namespace game {

std::string_view headBobClip(bool day2, bool day3) {
    return day2 ? "HeadBobAnimation2" : day3 ? "HeadBobAnimation3" : "HeadBobAnimation";
}

void Footsteps::step() {
    if (isWalking) own<AudioSource>()->playOnce(randomOf(walkGrus ? footstepGrus : footstepConcrete));
}

void Footsteps::walk() {
    // A hurt clip has priority: the head-bob is neither started nor stopped while it plays.
    if (headBob->isPlaying("playerHurt")) return;
    if (isWalking) {
        headBob->play(headBobClip(day2, day3));
    } else {
        headBob->stop(headBobClip(day2, day3));
    }
}

void Footsteps::stopwalk() {
    own<AudioSource>()->stop();
    headBob->stop(headBobClip(day2, day3));
}

Sequence FootstepScript::step() {
    // Cleared before the wait, so onFrame cannot start a second step during these 0.45 seconds.
    readyToStep_ = false;
    own<AudioSource>()->playOnce(randomOf(footstepConcrete));
    co_await seconds(0.45f);
    readyToStep_ = true;
}

}  // namespace game
