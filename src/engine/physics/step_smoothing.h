#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Movers, agents and free bodies advance only in physics steps, which do not keep time with the frames. Add this to
/// the position of an object (the camera too) when drawing it: it is the way back to where the nearest such thing on or
/// above the object was at the frame's own moment between the last two steps. Zero for everything else.
Vec3 stepSmoothing(Object object);

/// For the engine's movers: the object has come to where it is from `from` in this physics step.
void noteStepMove(Object object, Vec3 from);
/// For the physics system: the step's moves are complete.
void publishStepMoves();

}  // namespace engine
