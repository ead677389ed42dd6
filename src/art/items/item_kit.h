#pragma once

#include "art/paints.h"

/// What the items, and the locks and puzzles that take them, are made of.
namespace art::finish {

inline Paint metal(unsigned color) { return paints::steel().tinted(rgb(color)); }
inline Paint wood(unsigned color) { return paints::pine().tinted(rgb(color)); }
inline Paint cloth(unsigned color) { return paints::cloth(rgb(color)); }

// Brighter than the house's own, as things are that get handled.
inline Paint steel() { return metal(0xc8ced6); }
inline Paint iron() { return metal(0x55585e); }
inline Paint brass() { return metal(0xe0b04c); }

/// A paint that can be made out in the darkest drawer.
inline Paint vivid(Paint paint) {
    paint.glow = 0.24f;
    return paint;
}
inline Paint vivid(unsigned color) { return vivid(plain(rgb(color))); }

}  // namespace art::finish

namespace art {

/// Lays an outline of (x, z) points flat, between two heights.
void slab(MeshBuilder& mesh, const MeshBuilder::Points2& outline, float bottom, float top);
/// A regular outline of `corners` points, whose radii take turns: a polygon, a star, a toothed wheel.
MeshBuilder::Points2 rosette(Vec2 center, int corners, std::initializer_list<float> radii);
/// A spoked, toothed wheel about the z axis.
void addCogwheel(MeshBuilder& mesh, float radius, int teeth, float thickness);
/// The upright pose in which the x-y plane lies flat, its front upwards.
inline Pose lyingAt(Vec3 position) { return at(position, Vec3(90, 0, 0)); }

}  // namespace art
