#pragma once

#include "art/paints.h"

/// Doors of all sizes. A leaf's origin is on its hinge, halfway up, and its front faces +z.
namespace art {

struct LeafShape {
    Vec2 size;
    float side = -1;  ///< The hinge is on the leaf's -x side, or with 1 on its +x side.
    float thickness = 0.14f;

    Vec3 center() const { return {-side * size.x / 2, 0, 0}; }
    Vec3 box() const { return {size, thickness}; }
};

/// Declares a leaf. `build` draws it as if hinged on its -x side, from x = 0 to its width.
template <class Build>
Mesh makeLeaf(std::string_view stem, const LeafShape& shape, Build&& build) {
    return makeMesh(named(stem, shape.size, shape.side), [&](MeshBuilder& mesh) {
        mesh.group({.scale = {-shape.side, 1, 1}}, [&] { build(mesh, shape.size.x, shape.size.y / 2); });
    });
}

/// Four bars round a rectangle in the x-y plane.
void addFrame(MeshBuilder& mesh, Vec3 center, Vec2 size, float width, float depth);
/// A turned knob that stands out along +z.
void addKnob(MeshBuilder& mesh, Vec3 base, float radius);

Mesh panelledDoor(const LeafShape& shape, const Paint& wood);
Mesh boardedDoor(const LeafShape& shape, const Paint& wood);
Mesh saunaDoor(const LeafShape& shape);
Mesh studdedDoor(const LeafShape& shape);
/// Its back looks like the wall round it.
Mesh hiddenDoor(const LeafShape& shape, const Paint& wall, const Paint& wainscot, float wainscotHeight);
Mesh barredDoor(const LeafShape& shape);

Mesh cupboardDoor(const LeafShape& shape, const Paint& wood);
Mesh glazedDoor(const LeafShape& shape, const Paint& wood);
/// With slats at the height of the eyes, to peep through.
Mesh wardrobeDoor(const LeafShape& shape, const Paint& wood);
Mesh fridgeDoor(const LeafShape& shape);
Mesh microwaveDoor(const LeafShape& shape);

}  // namespace art
