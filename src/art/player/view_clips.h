#pragma once

#include "engine/animation/clip.h"

/// How the player's own view moves.
namespace art {

using namespace engine;

/// The event that each footfall of a head-bob fires.
inline constexpr const char* footfall = "step";

/// The three head-bobs, from a sound walk to a bad limp.
std::vector<Clip> headBobClips();
Clip flinchClip();
Clip collapseClip();
Clip recoilClip();

/// The three wake-ups. They move "WakingEye", whose rest pose is the standing player's eye with the bed at its back,
/// and hide "Sleeper" once the view has turned away.
std::vector<Clip> wakeUpClips();

/// Over the sill and down on the other side, `distance` ahead.
Clip climbClip(std::string name, float seconds, float distance);

}  // namespace art
