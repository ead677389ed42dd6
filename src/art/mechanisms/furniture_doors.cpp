/*
 * Draws the doors of cupboards and kitchen machines. Each function hands makeLeaf a lambda that
 * draws the door with its hinge at x = 0 and y = 0 halfway up; makeLeaf mirrors it when the hinge
 * belongs on the other side. Frames and knobs take the paint in force, so paint is set before
 * them. Panels and panes are sized from the widths of the frame's bars, so the two must change
 * together.
 */
#include "art/mechanisms/leaves.h"

namespace art {

namespace {

/// A sunk field with a raised middle, seen from both sides.
void addPanel(MeshBuilder& mesh, const Paint& wood, Vec3 center, Vec2 size) {
    mesh.paint(wood.tinted(shade(wood.tint, 0.7f))).box(center, {size, 0.025f});
    // The middle is 0.07 deep against the field's 0.025, so it stands out 0.0225 on either face.
    mesh.paint(wood.tinted(shade(wood.tint, 0.93f))).box(center, {size - 0.14f, 0.07f}, 0.025f);
}

}  // namespace

Mesh cupboardDoor(const LeafShape& shape, const Paint& wood) {
    return makeLeaf(named("cupboard door", wood), shape, [&](MeshBuilder& mesh, float width, float) {
        addFrame(mesh.paint(wood), {width / 2, 0, 0}, shape.size, 0.16f, 0.08f);
        addPanel(mesh, wood, {width / 2, 0, 0}, shape.size - 0.32f);
        addKnob(mesh.paint(paints::brass()), {width - 0.09f, 0, 0.04f}, 0.06f);
    });
}

Mesh glazedDoor(const LeafShape& shape, const Paint& wood) {
    return makeLeaf(named("glazed door", wood), shape, [&](MeshBuilder& mesh, float width, float top) {
        addFrame(mesh.paint(wood), {width / 2, 0, 0}, shape.size, 0.13f, 0.08f);
        // Leaded lights: one diamond above another.
        const float half = (top - 0.13f) / 2;
        mesh.paint(paints::brass());
        // With top = 1.13, half is 0.5: the diamonds centre on y = -0.5 and 0.5, meet at 0 and end
        // at -1 and 1, where the frame's bars begin.
        for (float y : {-half, half})
            for (float tip : {-half, half})
                for (float x : {0.12f, width - 0.12f}) mesh.cylinder({width / 2, y + tip, 0}, {x, y, 0}, 0.014f, 4);
        addKnob(mesh, {width - 0.065f, -0.2f, 0.04f}, 0.05f);
    });
}

Mesh wardrobeDoor(const LeafShape& shape, const Paint& wood) {
    return makeLeaf(named("wardrobe door", wood), shape, [&](MeshBuilder& mesh, float width, float top) {
        constexpr float stile = 0.22f, rail = -0.5f;
        addFrame(mesh.paint(wood), {width / 2, 0, 0}, shape.size, stile, 0.1f);
        mesh.box({width / 2, rail, 0}, {width - 2 * stile, 0.26f, 0.096f});
        for (float y = rail + 0.24f; y < top - stile; y += 0.175f)
            mesh.group(at({width / 2, y, 0}, Vec3(25, 0, 0)), [&] {
                mesh.box(Vec3(0), {width - 2 * stile, 0.065f, 0.025f});
            });
        // The panel fills the space from the bottom bar to the underside of the middle rail. With
        // top = 2 that is -1.78 to -0.63, so the centre is -1.205 and the height 1.15.
        addPanel(mesh, wood, {width / 2, (stile - top + rail - 0.13f) / 2, 0},
                 {width - 2 * stile, top - stile + rail - 0.13f});
        addKnob(mesh.paint(paints::brass()), {width - stile / 2, 0, 0.05f}, 0.075f);
    });
}

Mesh fridgeDoor(const LeafShape& shape) {
    return makeLeaf("fridge door", shape, [&](MeshBuilder& mesh, float width, float top) {
        mesh.paint(paints::enamel()).box({width / 2, 0, 0}, shape.box(), 0.08f);
        // These depths are fixed, while the slab follows shape.thickness.
        for (float y : {-0.6f, 0.3f}) mesh.box({width / 2, y, -0.15f}, {width - 0.5f, 0.16f, 0.12f}, 0.02f);
        mesh.paint(paints::steel());
        const float x = width - 0.2f;
        mesh.tube({{x, 0.55f, 0.08f}, {x, 0.48f, 0.24f}, {x, -0.1f, 0.22f}, {x, -0.16f, 0.08f}}, 0.04f, 6);
        mesh.extrude({width / 2, top - 0.45f, 0.105f}, {{-0.3f, 0.05f}, {0, -0.07f}, {0.3f, 0.05f}, {0, 0.02f}}, 0.02f);
        mesh.box({width / 2, 0.35f - top, 0.1f}, {width - 0.3f, 0.04f, 0.02f});
    });
}

Mesh microwaveDoor(const LeafShape& shape) {
    return makeLeaf("microwave door", shape, [&](MeshBuilder& mesh, float width, float) {
        addFrame(mesh.paint(paints::enamel()), {width / 2, 0, 0}, shape.size, 0.11f, 0.05f);
        // The pane is 0.2 smaller than the door and the bars take 0.22, so its edges hide 0.01
        // deep in the frame.
        mesh.paint(plain(rgb(0x1c2422))).box({width / 2, 0, 0}, {shape.size - 0.2f, 0.02f});
        mesh.paint(paints::steel()).box({width - 0.06f, 0, 0.05f}, {0.04f, 0.4f, 0.06f}, 0.01f);
    });
}

}  // namespace art
