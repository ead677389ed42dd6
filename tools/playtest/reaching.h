#pragma once

#include "playtest/playtest.h"

namespace playtest {

/// Whether, as the house is now, a player at `from` can walk to a place from which the object can be used,
/// once any drawer or door in front of it is open.
bool canReach(Object target, Vec3 from);

/// The middle of an object's solid colliders.
Vec3 middleOf(Object target);

}  // namespace playtest
