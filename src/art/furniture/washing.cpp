/*
 * Builds meshes of washing things out of simple solids. Each function hands makeMesh a name and a
 * lambda, and the lambda adds shapes to the MeshBuilder it is given. A paint stays in force until
 * the next paint call, so the order of shapes and paints matters. Lathe profiles are (radius,
 * height) pairs, and boxes take a centre and a full size. Dimensions are plain numbers that depend
 * on one another, so moving one part often means moving its neighbours.
 */
#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

Mesh bathtub() {
    return makeMesh("bathtub", [](MeshBuilder& m) {
        // The scale turns the round lathe into an oval. The feet and pipes stay outside this
        // group, or they would be stretched with it.
        m.paint(enamel()).group({.scale = {2.1f, 1, 0.95f}}, [&] {
            m.lathe(Vec3(0),
                    {{0, 0.25f},
                     {0.6f, 0.25f},
                     {0.82f, 0.5f},
                     {0.92f, 1.15f},
                     {1, 1.2f},
                     {0.97f, 1.28f},
                     {0.88f, 1.24f},
                     {0.82f, 0.85f}},
                    14);
            // At height 0.9 the inner wall has a radius of about 0.83, so a disc of 0.84 ends
            // inside the wall and leaves no gap.
            m.paint(leather(rgb(0x33382a))).lathe(Vec3(0), {{0.84f, 0.9f}, {0, 0.9f}}, 14);
        });
        m.paint(brass());
        atCorners(1.1f, 0.45f, [&](Vec3 foot) {
            m.tube({foot * 1.12f, foot + Vec3(0, 0.2f, 0), foot + Vec3(0, 0.5f, 0)}, 0.08f, 5, 0.14f);
        });
        // The pipes must end over the dark disc, which reaches 0.84 * 2.1 = 1.76 along x; they
        // stop at 1.65.
        for (float z : {-0.18f, 0.18f})
            m.tube({{-2.05f, 0, z}, {-2.05f, 1.6f, z}, {-1.85f, 1.72f, z}, {-1.65f, 1.55f, z}}, 0.05f, 5);
    });
}

Mesh lavatory() {
    return makeMesh("lavatory", [](MeshBuilder& m) {
        m.paint(china()).lathe(
            {0, 0, 0.15f}, {{0.32f, 0}, {0.22f, 0.25f}, {0.42f, 0.55f}, {0.45f, 0.75f}, {0.34f, 0.75f}, {0, 0.4f}}, 10);
        m.box({0, 0.4f, -0.35f}, {0.45f, 0.8f, 0.4f}, 0.06f);
        m.paint(leather(rgb(0x33382a))).lathe({0, 0, 0.15f}, {{0.3f, 0.68f}, {0, 0.68f}}, 10);
        m.paint(walnut()).ring({0, 0.79f, 0.15f}, axis::up, 0.39f, 0.07f, 10);
        // This box spans heights 3.4 to 4.0, so the thick pipe ends at its underside. The thin
        // one, at x = 0.6, clears its side at 0.55.
        m.paint(iron()).box({0, 3.7f, -0.35f}, {1.1f, 0.6f, 0.5f}, 0.06f);
        m.paint(copper())
            .cylinder({0, 0.8f, -0.48f}, {0, 3.4f, -0.48f}, 0.06f, 6)
            .cylinder({0.6f, 2.4f, -0.3f}, {0.6f, 3.8f, -0.3f}, 0.015f, 4);
        m.paint(china()).ellipsoid({0.6f, 2.3f, -0.3f}, {0.06f, 0.14f, 0.06f}, 6);
    });
}

Mesh sink() {
    return makeMesh("sink", [](MeshBuilder& m) {
        m.paint(enamel()).box({0, 0.95f, 0}, {1.9f, 0.1f, 1});
        // The end walls are 0.49 high against 0.5 for the long ones: they overlap at the corners,
        // and top faces in one plane would flicker.
        for (float side : bothSides) {
            m.paint(enamel())
                .box({0, 1.15f, side * 0.5f}, {2.1f, 0.5f, 0.12f}, 0.04f)
                .box({side * 0.98f, 1.15f, 0}, {0.12f, 0.49f, 1}, 0.04f);
            m.paint(brick()).box({side * 0.8f, 0.45f, 0}, {0.35f, 0.9f, 0.95f});
        }
        m.paint(brass()).tube({{0, 1.3f, -0.48f}, {0, 1.85f, -0.4f}, {0, 1.95f, -0.2f}, {0, 1.75f, -0.05f}}, 0.05f, 5);
        m.paint(iron()).tube({{0, 0.9f, 0}, {0, 0.45f, 0}, {0, 0.35f, -0.5f}}, 0.07f, 5);
    });
}

Mesh mangle() {
    return makeMesh("mangle", [](MeshBuilder& m) {
        m.paint(pine());
        // The rollers leave a gap from 1.5 + 0.17 = 1.67 to 1.86 - 0.17 = 1.69, and the sheet
        // starts in its middle, at 1.68.
        for (float y : {1.5f, 1.86f}) m.cylinder({-0.75f, y, 0}, {0.75f, y, 0}, 0.17f, 8);
        m.paint(linen()).sheet({{{-0.5f, 1.68f, 0.1f}, {0.5f, 1.68f, 0.1f}},
                                {{-0.5f, 1.55f, 0.3f}, {0.5f, 1.55f, 0.28f}},
                                {{-0.45f, 0.6f, 0.3f}, {0.5f, 0.7f, 0.36f}}});
        m.paint(enamel(rgb(0x3d5a48)))
            .tube({{-0.8f, 2.1f, 0}, {-0.4f, 2.35f, 0}, {0.4f, 2.35f, 0}, {0.8f, 2.1f, 0}}, 0.07f, 5);
        m.box({0, 0.5f, 0}, {1.6f, 0.08f, 0.08f});
        for (float x : {-0.8f, 0.8f}) {
            m.box({x, 1.65f, 0}, {0.12f, 1, 0.4f}, 0.03f).box({x, 0.5f, 0}, {0.07f, 0.1f, 0.6f});
            for (float side : bothSides)
                m.tube({{x, 0, side * 0.5f}, {x, 0.5f, side * 0.28f}, {x, 1.2f, side * 0.14f}}, 0.06f, 5);
        }
        addWheel(m, at({0.92f, 1.5f, 0}, 90), 0.5f, 5);
    });
}

Mesh washingLine(float length) {
    return makeMesh(named("washing line", length), [&](MeshBuilder& m) {
        // A parabola that is 0 at both ends, x = ±length / 2, and sags to -0.3 in the middle. The
        // cloths use it too, so they hang from the rope's curve. The length must not be zero.
        const auto onLine = [&](float x) { return Vec3(x, -0.3f * (1 - 4 * x * x / (length * length)), 0); };
        MeshBuilder::Points3 line;
        for (int i = 0; i <= 6; ++i) line.push_back(onLine((float(i) / 6 - 0.5f) * length));
        m.paint(rope()).tube(line, 0.025f, 4);
        // One cloth per 1.7 of rope: a length of 6 gives three, starting at x = -2.5, -0.8 and
        // 0.9, and a length of 1.7 or less leaves the rope bare.
        for (int i = 0; float(i + 1) * 1.7f < length; ++i) {
            const float left = 0.5f + float(i) * 1.7f - length / 2, width = vary(i, 1, 0.7f, 1.35f),
                        drop = vary(i, 2, 0.7f, 1.15f);
            std::vector<MeshBuilder::Points3> rows(2);
            for (int fold = 0; fold <= 5; ++fold) {
                rows[0].push_back(onLine(left + width * float(fold) / 5));
                // The hem swings to either side by turns, which makes the folds, while the top row
                // stays on the rope.
                rows[1].push_back(rows[0].back() + Vec3(0, vary(fold, i, 0, 0.08f) - drop, fold % 2 ? 0.1f : -0.1f));
            }
            m.paint(i % 3 == 1 ? ticking() : linen()).sheet(rows);
        }
    });
}

Mesh bucket() {
    return makeMesh("fixed bucket", [](MeshBuilder& m) {
        m.paint(steel().tinted(rgb(0x7c8286)))
            .lathe(Vec3(0), {{0.27f, 0}, {0.36f, 0.62f}, {0.33f, 0.62f}, {0.27f, 0.2f}, {0, 0.2f}}, 9);
        m.paint(iron()).tube(
            {{-0.36f, 0.55f, 0}, {-0.28f, 0.42f, 0.28f}, {0, 0.36f, 0.38f}, {0.28f, 0.42f, 0.28f}, {0.36f, 0.55f, 0}},
            0.018f, 4);
    });
}

Mesh broom() {
    return makeMesh("broom", [](MeshBuilder& m) {
        // Stick and head lean alike, about 0.17 in z per unit of height, and the stick starts
        // inside the head, which reaches up to 0.9.
        m.paint(oldWood()).cylinder({0, 0.7f, 0.12f}, {0.1f, 2.8f, -0.25f}, 0.04f, 5);
        m.paint(oak().tinted(rgb(0xb09558))).cone({0, 0.03f, 0.24f}, {0, 0.9f, 0.09f}, 0.26f, 0.08f, 7);
    });
}

}  // namespace art::fixtures
