#pragma once

#include "scenes/house/mechanisms/kit.h"

namespace scenes::mechanisms {

/// The leaf that fits a doorway.
art::LeafShape leafFor(const plan::Doorway& doorway);
/// Where it hangs: just clear of the jamb, so that it can stand open.
Pose hingeOf(const plan::Doorway& doorway, float depth = 0.15f);
/// The ground that a doorway's leaf takes up when it stands open.
Object keepOutOfOpenLeaf(const plan::Doorway& doorway, NavObstacle::Kind kind = NavObstacle::dormant);

/// Hangs a leaf that stops walkers without changing their plans.
Object hangDoor(Object leaf, const plan::Doorway& doorway, Mesh mesh);

/// A door for the Open button and for Morvid. `mesh` must have the shape `leafFor(doorway)`.
Object roomDoor(Object leaf, const plan::Doorway& doorway, Mesh mesh);
/// The same, for a door that shuts and locks itself a few seconds after it opens.
Object atticDoor(Object leaf, const plan::Doorway& doorway, Mesh mesh);
Object smallDoor(const plan::Doorway& doorway, Color color);

}  // namespace scenes::mechanisms
