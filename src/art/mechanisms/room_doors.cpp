/*
 * Draws the doors between rooms, and holds the frame and knob that other fittings share. Each door
 * is built inside makeLeaf, with x from the hinge to the width and y from -top to top. Parts are
 * laid through or over one another rather than cut out, so what shows is decided by depth: the
 * deeper part stands out on both faces. Handles that both sides need are drawn once and mirrored
 * in z.
 */
#include "art/mechanisms/leaves.h"

namespace art {

namespace {

/// Runs `build` for the front face, and again for the back.
template <class Build>
void onBothFaces(MeshBuilder& mesh, Build&& build) {
    // The second pass flips z, so `build` draws only the +z side. It runs twice and must set any
    // paint it needs itself, since the first pass may leave another in force.
    for (float face : {1.0f, -1.0f}) mesh.group({.scale = {1, 1, face}}, build);
}

void addBoards(MeshBuilder& mesh, const Paint& wood, float width, float top, int count) {
    const float pitch = width / float(count);
    // The factor i * 2 % 3 runs 0, 2, 1, 0 and so on, giving shades of 0.8, 1.0 and 0.9, so
    // neighbours always differ. A width of 2 with 5 boards puts their centres at 0.2, 0.6, 1.0,
    // 1.4 and 1.8. The last board's tint stays in force.
    for (int i = 0; i < count; ++i)
        mesh.paint(wood.tinted(shade(wood.tint, 0.8f + 0.1f * float(i * 2 % 3))))
            .box({pitch * (float(i) + 0.5f), 0, 0}, {pitch, 2 * top, 0.1f}, 0.015f);
}

void addStrapHinge(MeshBuilder& mesh, float y, float z, float length) {
    // The strap narrows towards a spearhead that takes up the last 0.3, so length must be well
    // above that.
    mesh.extrude({0, y, z},
                 {{0, -0.08f},
                  {length - 0.3f, -0.045f},
                  {length - 0.2f, -0.11f},
                  {length, 0},
                  {length - 0.2f, 0.11f},
                  {length - 0.3f, 0.045f},
                  {0, 0.08f}},
                 0.03f);
}

}  // namespace

void addFrame(MeshBuilder& mesh, Vec3 center, Vec2 size, float width, float depth) {
    for (float side : {-1.0f, 1.0f}) {
        mesh.box(center + Vec3(side * (size.x - width) / 2, 0, 0), {width, size.y, depth});
        mesh.box(center + Vec3(0, side * (size.y - width) / 2, 0), {size.x - 2 * width, width, depth});
    }
}

void addKnob(MeshBuilder& mesh, Vec3 base, float radius) {
    // The outline is in units of the radius and turned from +y to +z: a radius of 0.1 makes a knob
    // that ends 0.195 from its base.
    mesh.group({base, euler(90, 0, 0), Vec3(radius)}, [&] {
        mesh.lathe(Vec3(0), {{0.45f, 0}, {0.4f, 0.7f}, {1, 1.1f}, {0.85f, 1.7f}, {0, 1.95f}}, 8);
    });
}

Mesh panelledDoor(const LeafShape& shape, const Paint& wood) {
    return makeLeaf(named("panelled door", wood), shape, [&](MeshBuilder& mesh, float width, float top) {
        constexpr float stile = 0.28f, lockRail = -0.3f;
        mesh.paint(wood.tinted(shade(wood.tint, 0.68f))).box({width / 2, 0, 0}, {width - 0.1f, 2 * top - 0.1f, 0.04f});
        addFrame(mesh.paint(wood), {width / 2, 0, 0}, shape.size, stile, 0.14f);
        // This rail and the upright below it cross, so their depths differ a little to keep their
        // faces out of one plane.
        mesh.box({width / 2, lockRail, 0}, {width - 2 * stile, 0.36f, 0.136f});
        mesh.box({width / 2, 0, 0}, {0.22f, 2 * (top - stile), 0.13f});
        mesh.paint(wood.tinted(shade(wood.tint, 0.92f)));
        // Four raised panels, each 0.08 clear of the bars round it. With width = 2 they span x
        // from 0.36 to 0.81 and from 1.19 to 1.64, beside a middle upright from 0.89 to 1.11. The
        // width must exceed 1.1, or they turn inside out.
        for (float x : {stile + 0.08f, width / 2 + 0.19f})
            for (Vec2 span : {Vec2(stile - top, lockRail - 0.18f), Vec2(lockRail + 0.18f, top - stile)})
                mesh.boxBetween({x, span.x + 0.08f, -0.055f}, {x + width / 2 - stile - 0.27f, span.y - 0.08f, 0.055f},
                                0.035f);
        onBothFaces(mesh, [&] {
            // Plate, knob and keyhole start at growing depths, so each shows in front of the one
            // before.
            mesh.paint(paints::brass()).box({width - 0.15f, lockRail - 0.05f, 0.075f}, {0.17f, 0.5f, 0.02f});
            addKnob(mesh, {width - 0.15f, lockRail + 0.05f, 0.08f}, 0.1f);
            mesh.paint(paints::soot()).box({width - 0.15f, lockRail - 0.17f, 0.086f}, {0.035f, 0.1f, 0.01f});
        });
    });
}

Mesh boardedDoor(const LeafShape& shape, const Paint& wood) {
    return makeLeaf(named("boarded door", wood), shape, [&](MeshBuilder& mesh, float width, float top) {
        const float ledge = top * 0.68f;
        addBoards(mesh, wood, width, top, 6);
        mesh.paint(wood.tinted(shade(wood.tint, 0.7f)));
        for (float y : {-ledge, ledge}) mesh.box({width / 2, y, 0.08f}, {width - 0.16f, 0.3f, 0.07f}, 0.015f);
        // The brace rises from the hinge side to the handle side, as a real one does to carry the
        // weight down to the hinge.
        mesh.beam({0.25f, 0.1f - ledge, 0.07f}, {width - 0.25f, ledge - 0.1f, 0.07f}, {0.05f, 0.26f});
        mesh.paint(paints::iron());
        for (float y : {-ledge, ledge}) addStrapHinge(mesh, y, -0.06f, width * 0.6f);
        onBothFaces(mesh, [&] {
            const float x = width - 0.25f;
            mesh.box({x, -0.2f, 0.055f}, {0.14f, 0.62f, 0.02f});
            mesh.tube({{x, 0, 0.05f}, {x, -0.06f, 0.19f}, {x, -0.34f, 0.19f}, {x, -0.4f, 0.05f}}, 0.03f, 5);
        });
    });
}

Mesh saunaDoor(const LeafShape& shape) {
    return makeLeaf("sauna door", shape, [&](MeshBuilder& mesh, float width, float top) {
        addBoards(mesh, paints::pine(), width, top, 7);
        addFrame(mesh.paint(paints::walnut()), {width / 2, 0.75f, 0}, {0.95f, 0.95f}, 0.12f, 0.17f);
        // The boards have no hole. The pane is 0.11 deep against their 0.1, so it shows on both
        // faces; the glazing bars and the frame are deeper still. It is also 0.04 wider than the
        // frame's opening, which hides its edges.
        mesh.paint(glowing(rgb(0xb3672f), 0.5f)).box({width / 2, 0.75f, 0}, {0.75f, 0.75f, 0.11f});
        mesh.paint(paints::walnut()).box({width / 2, 0.75f, 0}, {0.05f, 0.75f, 0.14f});
        mesh.box({width / 2, 0.75f, 0}, {0.75f, 0.05f, 0.135f});
        onBothFaces(mesh, [&] {
            const float x = width - 0.3f;
            mesh.tube({{x, -0.3f, 0}, {x, -0.36f, 0.16f}, {x, -0.8f, 0.16f}, {x, -0.86f, 0}}, 0.045f, 6);
        });
    });
}

Mesh studdedDoor(const LeafShape& shape) {
    return makeLeaf("studded door", shape, [&](MeshBuilder& mesh, float width, float top) {
        addBoards(mesh, paints::oldWood(), width, top, 5);
        for (float y : {-top * 0.72f, 0.0f, top * 0.72f}) {
            mesh.paint(paints::rust()).box({width / 2, y, 0}, {width - 0.04f, 0.22f, 0.14f});
            mesh.paint(paints::iron());
            // Each stud goes right through and stands 0.03 out of the band on either face. A width
            // of 2 gets four, at 0.25, 0.7, 1.15 and 1.6.
            for (float x = 0.25f; x < width; x += 0.45f) mesh.cylinder({x, y, -0.1f}, {x, y, 0.1f}, 0.045f, 5);
        }
        mesh.paint(paints::soot()).box({width / 2, 0.72f, 0}, {0.7f, 0.5f, 0.11f});
        addFrame(mesh.paint(paints::iron()), {width / 2, 0.72f, 0}, {0.84f, 0.64f}, 0.08f, 0.16f);
        for (float x : {-0.17f, 0.0f, 0.17f}) mesh.box({width / 2 + x, 0.72f, 0}, {0.04f, 0.5f, 0.14f});
    });
}

Mesh hiddenDoor(const LeafShape& shape, const Paint& wall, const Paint& wainscot, float wainscotHeight) {
    return makeLeaf(named("hidden door", wall, wainscot), shape, [&](MeshBuilder& mesh, float width, float top) {
        addBoards(mesh, paints::pine(), width, top, 6);
        mesh.paint(paints::oak());
        for (const float y : {0.6f - top, top - 0.6f})
            mesh.box({width / 2, y, 0.08f}, {width - 0.2f, 0.3f, 0.08f}, 0.02f);
        mesh.beam({0.3f, 0.75f - top, 0.07f}, {width - 0.3f, top - 0.75f, 0.07f}, {0.07f, 0.07f});
        mesh.paint(paints::iron()).ring({width - 0.35f, -0.2f, 0.08f}, axis::forward, 0.13f, 0.025f, 8);
        // The wall's skin begins just behind the boards, whose back is at -0.05, and the wainscot
        // just behind the skin, so no two faces share a plane.
        mesh.paint(wall).boxBetween({0, -top, -0.07f}, {width, top, -0.052f});
        // wainscotHeight counts from the door's foot, while y = 0 is halfway up: with top = 2, a
        // height of 1.6 ends at y = -0.4.
        mesh.paint(wainscot).boxBetween({0, -top, -0.11f}, {width, wainscotHeight - top, -0.071f});
    });
}

Mesh barredDoor(const LeafShape& shape) {
    return makeLeaf("barred door", shape, [&](MeshBuilder& mesh, float width, float top) {
        addFrame(mesh.paint(paints::iron()), {width / 2, 0, 0}, shape.size, 0.12f, 0.1f);
        // Counting from 1 to 6 leaves out the two places at the edges, which the frame fills. The
        // bars' ends sink 0.02 into it.
        for (int i = 1; i < 7; ++i) {
            const float x = width * float(i) / 7;
            mesh.cylinder({x, 0.1f - top, 0}, {x, top - 0.1f, 0}, 0.04f, 5);
        }
        mesh.box({width / 2, -0.2f, 0}, {width - 0.24f, 0.14f, 0.095f});
        mesh.paint(paints::rust()).box({width - 0.27f, -0.2f, 0}, {0.5f, 0.6f, 0.16f}, 0.03f);
        // Deeper than the lock's box, so the one keyhole shows on both faces.
        mesh.paint(paints::soot()).box({width - 0.27f, -0.22f, 0}, {0.05f, 0.16f, 0.17f});
    });
}

}  // namespace art
