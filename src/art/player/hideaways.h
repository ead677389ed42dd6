#pragma once

#include "art/kit/mesh_builder.h"

/// Coffins, the walk-in wardrobe and the climbing window. Each stands on its origin and faces +z.
namespace art {

inline constexpr float coffinRim = 1.35f, coffinFloor = 0.62f;
/// The lid turns about the x axis through this point.
inline const Vec3 coffinHinge{0, coffinRim, -0.62f};

/// An open coffin on two trestles, with the head at -x.
Mesh coffin(const Paint& wood, const Paint& lining);
/// Lying flat, with its origin at the hinge.
Mesh coffinLid(const Paint& wood, const Paint& lining);

inline constexpr float wardrobeWall = 0.14f;

Mesh walkInWardrobe(Vec3 size);
/// A slatted door that reaches from its hinge, at the origin, along x; `width` is negative for the other hand.
Mesh slattedDoor(float width, float height);

/// One half of a sash window, centred on its origin.
Mesh sashFrame(Vec2 size, bool withHandle);
Mesh pane(Vec2 size);

}  // namespace art
