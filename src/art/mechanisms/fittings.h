#pragma once

#include "art/mechanisms/cabinets.h"

/// Levers, buttons, plates and the like. What hangs on a wall has its origin on the wall, and faces +z.
namespace art {

Mesh bookshelf(Vec3 size);
/// It hangs from its origin.
Mesh leverPortrait(Vec2 size);
Mesh bellPush();

Mesh saunaDial();
/// It points along +z from its pivot.
Mesh saunaHandle();
/// It stands upright on its pivot.
Mesh saunaBar(float length);
Mesh barBracket();

Mesh hatchGrate(Vec2 size);
Mesh hatchRails(Vec2 size);
Mesh hatchTarget();

Mesh hingePin();
Mesh hingeKnuckle();
Hollow wallBoxHollow(Vec3 size);
Mesh wallBox(Vec3 size);
Mesh coverPlate(Vec2 size);
Mesh slottedScrew();

// In the tunnel.
Mesh barricade(Vec2 size);
Mesh slidingSlab(Vec3 size);
Mesh pressureSlab(Vec3 size);
Mesh pressureRim(Vec3 size);
Mesh tileTable(Vec3 size, float boardWidth);
/// One of three by three, half a unit across, with that part of the picture.
Mesh pictureTile(int column, int row);

}  // namespace art
