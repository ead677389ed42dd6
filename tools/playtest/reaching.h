#pragma once

#include "playtest/playtest.h"

namespace playtest {

/// Whether, as the house is now, a player at `from` can walk to a place from which the object can be used.
bool canReach(Object target, Vec3 from);
/// Whether it lies in or right by something that opens.
bool isCovered(Object target);
/// The middle of an object's solid colliders.
Vec3 middleOf(Object target);

}  // namespace playtest
