/*
 * Builds three toys at fixed sizes, so their meshes need no parameters in their names. Parts are
 * placed by absolute coordinates that depend on one another: hooves on rockers, house on table,
 * block on blocks. Moving one part means moving those that touch it.
 */
#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

Mesh rockingHorse() {
    return makeMesh("rocking horse", [](MeshBuilder& m) {
        m.paint(paintedWood(rgb(0x9a3a32)));
        for (float z : {-0.32f, 0.32f})
            m.tube({{-1.15f, 0.36f, z}, {-0.6f, 0.12f, z}, {0, 0.05f, z}, {0.6f, 0.12f, z}, {1.15f, 0.36f, z}}, 0.06f,
                   4);
        m.ellipsoid({-0.05f, 1.2f, 0}, {0.3f, 0.17f, 0.29f}, 7);
        m.paint(paintedWood()).ellipsoid({0, 1.05f, 0}, {0.68f, 0.28f, 0.26f}, 8);
        m.cone({0.42f, 1.1f, 0}, {0.72f, 1.72f, 0}, 0.22f, 0.14f, 7)
            .cone({0.64f, 1.74f, 0}, {1.08f, 1.48f, 0}, 0.17f, 0.09f, 7);
        atCorners(0.42f, 0.14f, [&](Vec3 hip) {
            // Widens the corner under the body into a foothold: 0.42 * 1.7 = 0.71 along and 0.14 *
            // 2.3 = 0.32 across, which is right on the rocker at z 0.32.
            m.cone(hip * Vec3(1.7f, 0, 2.3f) + Vec3(0, 0.16f, 0), hip + Vec3(0, 1, 0), 0.05f, 0.11f, 5);
        });
        for (float side : bothSides) {
            m.paint(paintedWood()).cone({0.66f, 1.82f, side * 0.08f}, {0.62f, 2.04f, side * 0.1f}, 0.05f, 0, 4);
            m.paint(soot()).sphere({0.8f, 1.7f, side * 0.13f}, 0.04f, 5);
        }
        m.paint(leather(rgb(0x33261e))).tube({{0.62f, 1.86f, 0}, {0.44f, 1.6f, 0}, {0.26f, 1.3f, 0}}, 0.08f, 4);
        m.tube({{-0.62f, 1.12f, 0}, {-0.85f, 1.1f, 0}, {-0.95f, 0.6f, 0}}, 0.08f, 5, 0.03f);
    });
}

Mesh dollsHouse() {
    return makeMesh("doll's house", [](MeshBuilder& m) {
        m.paint(walnut()).box({0, 0.55f, 0}, {2, 0.1f, 1.1f}, 0.03f);
        atCorners(0.85f, 0.42f, [&](Vec3 foot) { turnedLeg(m, foot, 0.5f, 0.08f); });
        m.paint(paintedWood(rgb(0xc9a8a0)))
            .extrude({0, 0.6f, 0}, {{-0.85f, 0}, {0.85f, 0}, {0.85f, 1.2f}, {0, 1.85f}, {-0.85f, 1.2f}}, 0.85f);
        for (float side : bothSides)
            m.paint(slates()).beam({0, 2.5f, side * 0.003f}, {side, 1.72f, side * 0.003f}, {1.05f, 0.07f});
        for (int i = 0; i < 6; ++i) {
            // Three columns in two rows, the lower one first. Index 1 is the lower middle, the one
            // in mahogany, and index 5 the upper right, the one that glows.
            const Vec3 middle{0.52f * float(i % 3 - 1), i < 3 ? 0.93f : 1.48f, 0.43f};
            m.paint(paintedWood()).box(middle, {0.34f, 0.42f, 0.03f});
            // Thicker than the frame by 0.02, so the pane shows 0.01 in front of it.
            m.paint(i == 5 ? flame() : i == 1 ? mahogany() : soot()).box(middle, {0.24f, 0.32f, 0.05f});
        }
    });
}

Mesh toyBlocks() {
    return makeMesh("toy blocks", [](MeshBuilder& m) {
        constexpr Color colors[]{rgb(0xa8483c), rgb(0xc4a650), rgb(0x54789a)};
        constexpr Vec3 places[]{
            {0, 0.12f, 0}, {0.28f, 0.12f, 0.03f}, {0.13f, 0.36f, 0}, {-0.5f, 0.12f, 0.35f}, {0.6f, 0.12f, 0.55f}};
        int index = 0;
        for (Vec3 place : places) {
            ++index;
            m.paint(paintedWood(colors[index % 3])).group(at(place, vary(index, 1, -20, 20)), [&] {
                m.box(Vec3(0), Vec3(0.24f), 0.02f);
            });
        }
    });
}

}  // namespace art::fixtures
