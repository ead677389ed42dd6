#pragma once

#include "art/kit/mesh_builder.h"

/// The exit door and all else that is locked. Fronts face +z.
namespace art::lock {

/// The leaf in its doorway, with the battens, brackets and lamp housings that never move. Its origin is the doorway's.
Mesh exitDoor();
/// White, to be coloured by its renderer.
Mesh doorLamp();
Mesh doorBar();
/// It hangs from its origin.
Mesh padlock(unsigned color);
Mesh codePadlock();
Mesh boltPlate();
Mesh bolt();
Mesh batteryBox();
Mesh batteryBolt();
/// A handle that stands up from its pivot, at the origin.
Mesh leverArm(float length);
Mesh leverBase();
Mesh lockMotor();
/// The motor's rods and lamp.
Mesh lockMotorRods(bool shut);

/// A board on the wall with two terminals, and a conduit that rises `conduit` from its middle.
Mesh junctionBox(float conduit);
Mesh cable(bool cut);

/// The safe and the cabinet stand on their origins; their doors hang from their hinges, towards -x and +x.
Mesh safe();
Mesh safeDoor();
Mesh weaponCabinet();
Mesh weaponCabinetDoor();

Mesh loftDoor();
Mesh loftLock();

}  // namespace art::lock
