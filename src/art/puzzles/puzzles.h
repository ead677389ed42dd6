#pragma once

#include "art/kit/mesh_builder.h"

/// The larger puzzles. Unless it says otherwise each stands on its origin, with its front towards +z.
namespace art::puzzle {

// indoors.cpp
/// Its origin is the middle of its back.
Mesh pictureFrame();
Mesh shotgunTable();
Mesh lectern();
Mesh secretWall(Vec3 size);
Mesh weakBoard(Vec3 size);
/// The fan turns about its origin, which is the middle of its housing too.
Mesh fanHousing();
Mesh fanBlades();

// well.cpp
inline constexpr float wellRadius = 1.7f, wellRim = 1.25f, windlassHeight = 2.75f, bucketHandle = 1.05f;
Mesh well();
/// The windlass and the fitted crank turn about their z axes.
Mesh windlass();
Mesh fittedCrank();
Mesh bucket();
/// It hangs 1 down from its origin.
Mesh wellRope();
Mesh waterButt();
Mesh buttWater();
Mesh runningWater();

// playhouse.cpp
inline const Vec3 playhouseSize{6, 4.4f, 5.4f};  ///< Of its walls.
Mesh playhouse();
Mesh toyMachine();
Mesh toyHatch();
Mesh bigCogwheel();

// guillotine.cpp
inline constexpr float guillotineBench = 1.1f;
Mesh guillotine();
/// Its origin is the lowest point of its edge.
Mesh guillotineBlade();

}  // namespace art::puzzle
