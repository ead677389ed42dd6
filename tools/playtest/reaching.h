#pragma once

#include "playtest/playtest.h"

namespace playtest {

/// Whether, as the house is now, the player can walk to a place from which the object can be used.
bool canReach(Object target);
/// The middle of an object's solid colliders.
Vec3 middleOf(Object target);

}  // namespace playtest
