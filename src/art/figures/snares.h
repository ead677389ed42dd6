#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/object.h"

/// Morvid's devices, and the one place that she does not want found.
namespace art {

using namespace engine;

/// Adds a set trap, 1.3 across, lying on `root`, and an Animator on `root` whose clip "Beartrap" snaps it shut.
void addBearTrap(Object root);

/// A boxy camera on a bracket. The origin is on the wall, which is towards -z; it looks `yaw` degrees to the right.
Mesh watchCamera(float yaw, bool broken);

/// The alarm lamp's fitting and cage, and its bulb, which takes the colour of one of the two pictures.
/// The origin is on the wall, which is towards -z.
Mesh alarmLampFitting();
Mesh alarmLampBulb();
Texture lampLit();
Texture lampDark();

/// A gabled niche, 2.4 by 3.6 by 1.3, with an empty cradle and two candles. The origin is the middle of its floor.
Mesh cradleNiche();

}  // namespace art
