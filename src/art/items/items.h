#pragma once

#include "art/kit/mesh_builder.h"

/// The things to carry, somewhat larger than life so that they read on a small screen. Each rests on y = 0, centred,
/// with its working end towards +x, or its front towards -z.
namespace art::item {

// keys.cpp
Mesh safeKey();
Mesh exitKey();
Mesh padlockKey();
Mesh weaponKey();
Mesh playhouseKey();
Mesh carKey();
Mesh specialKey();

// tools.cpp
Mesh wireCutter();
Mesh hammer();
Mesh screwdriver();
Mesh wrench();
Mesh plank();
Mesh crank();
Mesh cogwheel(int number);
inline constexpr float plankLength = 3.2f;

// spares.cpp
Mesh battery();
Mesh enginePart();
Mesh carBattery();
Mesh gasCan();
Mesh sparkPlug();

// household.cpp
Mesh vase();
Mesh secondVase();
Mesh melon();
Mesh melonHalf();
Mesh teddy();
Mesh meat();
Mesh book();

// papers.cpp
Mesh codeNote();
Mesh message();
/// From 0: upper left, upper right, lower left, lower right.
Mesh picturePiece(int quarter);
inline const Vec2 picturePieceSize{0.72f, 0.54f};

// weapons.cpp
Mesh crossbow(bool drawn);
Mesh dart();
Mesh shell();
Mesh shotgun();
/// From 0: barrels, action, stock.
Mesh shotgunPart(int part);
/// The gun as it is held: upright, in two halves that share their origin at the hinge.
Mesh heldBarrels();
Mesh heldStock();

}  // namespace art::item
