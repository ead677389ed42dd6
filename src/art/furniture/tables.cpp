/*
 * Builds tables and other flat-topped pieces. In these functions size is the whole piece, with
 * size.y the height of the top surface or close to it, and parts are placed downwards from there.
 * Five of them call addTop, which draws in the paint already set, so callers pass it m.paint(...)
 * directly. Fixed allowances are subtracted from size, so very small sizes would turn some parts
 * inside out.
 */
#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

namespace {

void addTop(MeshBuilder& m, Vec3 size, float thickness) {
    // Centred half a thickness down, so that the upper face lands exactly on size.y.
    m.box({0, size.y - thickness / 2, 0}, {size.x, thickness, size.z}, 0.035f);
}

}  // namespace

Mesh table(Vec3 size, const Paint& wood) {
    return makeMesh(named("fixed table", size, wood), [&](MeshBuilder& m) {
        addTop(m.paint(wood), size, 0.1f);
        // Spans from 0.34 to 0.1 below the top, meeting the underside of the board; the legs end
        // inside it, hiding their upper ends.
        m.box({0, size.y - 0.22f, 0}, {size.x - 0.2f, 0.24f, size.z - 0.2f});
        atCorners(size.x / 2 - 0.2f, size.z / 2 - 0.2f, [&](Vec3 foot) { turnedLeg(m, foot, size.y - 0.3f, 0.1f); });
    });
}

Mesh workTable(Vec3 size, const Paint& wood) {
    return makeMesh(named("fixed work table", size, wood), [&](MeshBuilder& m) {
        addTop(m.paint(wood), size, 0.16f);
        m.paint(wood.tinted(shade(wood.tint, 0.75f))).box({0, 0.35f, 0}, {size.x - 0.4f, 0.08f, size.z - 0.3f});
        m.box({0, size.y - 0.26f, 0}, {size.x - 0.4f, 0.2f, size.z - 0.3f});
        atCorners(size.x / 2 - 0.22f, size.z / 2 - 0.18f, [&](Vec3 foot) {
            m.beam(foot, foot + Vec3(0, size.y - 0.1f, 0), {0.18f, 0.18f});
        });
    });
}

Mesh desk(Vec3 size) {
    return makeMesh(named("fixed desk", size), [&](MeshBuilder& m) {
        // The wood is lowered by 0.015 so that the leather, whose face is at size.y, lies just
        // above it.
        addTop(m.paint(mahogany()), size - Vec3(0, 0.015f, 0), 0.12f);
        m.paint(leather(rgb(0x35563f))).box({0, size.y - 0.02f, 0}, {size.x - 0.5f, 0.04f, size.z - 0.45f});
        for (float side : bothSides) {
            // Pedestals are 0.9 wide and end 0.1 inside the edge. A width of 3 puts them from 0.5
            // to 1.4 on either side, leaving a knee space of 1.
            const float x = side * (size.x / 2 - 0.55f);
            m.paint(mahogany()).box({x, size.y / 2 - 0.06f, 0}, {0.9f, size.y - 0.12f, size.z - 0.2f}, 0.03f);
            m.box({x, 0.08f, 0}, {1, 0.16f, size.z - 0.1f}, 0.03f);
            m.paint(walnut()).box({x, size.y / 2, size.z / 2 - 0.1f}, {0.62f, size.y - 0.55f, 0.06f}, 0.025f);
        }
        m.box({0, size.y * 0.6f, 0.2f - size.z / 2}, {size.x - 1, size.y * 0.6f, 0.08f});
    });
}

Mesh squarePiano(Vec3 size) {
    return makeMesh(named("square piano", size), [&](MeshBuilder& m) {
        // x and z are half sizes, and keys is the level of the keyboard, from which the case,
        // cheeks and legs are measured.
        const float x = size.x / 2, z = size.z / 2, keys = size.y - 0.27f;
        m.paint(mahogany()).boxBetween({-x, keys - 0.2f, -z}, {x, size.y, z - 0.4f}, 0.04f);
        m.boxBetween({-x + 0.02f, keys - 0.22f, 0}, {x - 0.02f, keys - 0.04f, z}, 0.03f);
        for (float side : bothSides) m.box({side * (x - 0.2f), keys + 0.04f, z - 0.22f}, {0.32f, 0.2f, 0.4f}, 0.04f);
        atCorners(x - 0.25f, z - 0.22f, [&](Vec3 foot) { turnedLeg(m, foot, keys - 0.2f, 0.13f); });
        m.beam({-0.6f, size.y, -0.3f}, {-0.6f, size.y + 0.65f, -0.5f}, {1.2f, 0.05f});
        m.paint(paper()).beam({-0.6f, size.y + 0.05f, -0.27f}, {-0.6f, size.y + 0.72f, -0.48f}, {0.95f, 0.02f});
        // The pale keys are a single strip, ending where the cheek blocks begin, 0.36 in from each
        // side.
        m.paint(bone()).boxBetween({0.36f - x, keys - 0.05f, z - 0.42f}, {x - 0.36f, keys + 0.02f, z - 0.03f});
        m.paint(rubber());
        for (int key = 0; key < 20; ++key)
            if (key % 7 != 2 && key % 7 != 6)
                m.box({blend(x - 0.5f, 0.5f - x, float(key) / 19), keys + 0.04f, z - 0.3f}, {0.06f, 0.05f, 0.22f});
    });
}

Mesh altar(Vec3 size) {
    return makeMesh(named("altar", size), [&](MeshBuilder& m) {
        m.paint(ashlar()).box({0, size.y / 2 - 0.05f, 0}, {size.x - 0.3f, size.y - 0.1f, size.z - 0.2f});
        addTop(m.paint(linen()), size, 0.22f);
        // Rises 0.01 above the linen and hangs 0.02 in front of it. It is 1 high whatever the
        // size, so the altar has to be at least 0.99 tall for it to clear the floor.
        m.paint(velvet(rgb(0x54305e))).box({0, size.y - 0.49f, 0}, {size.x * 0.4f, 1, size.z + 0.04f});
        m.paint(brass()).box({0, size.y - 0.55f, size.z / 2 + 0.02f}, {0.08f, 0.6f, 0.03f});
        m.box({0, size.y - 0.45f, size.z / 2 + 0.02f}, {0.36f, 0.08f, 0.04f});
    });
}

Mesh tomb(Vec3 size) {
    return makeMesh(named("tomb", size), [&](MeshBuilder& m) {
        addTop(m.paint(stone(rgb(0xa5a398))), size, 0.24f);
        m.box({0, 0.12f, 0}, {size.x, 0.24f, size.z}, 0.05f);
        m.box({0, size.y / 2, 0}, {size.x - 0.3f, size.y - 0.3f, size.z - 0.3f});
        m.paint(stone(rgb(0x5c5b56)));
        // Five arches, a sixth of the length apart and centred on the middle one. Their height is
        // size.y - 0.65, so the tomb has to be taller than that.
        for (int i = -2; i <= 2; ++i)
            m.extrude({float(i) * size.x / 6, 0.32f, size.z / 2 - 0.15f}, arch(0.44f, size.y - 0.65f), 0.04f);
    });
}

Mesh cot(Vec3 size) {
    return makeMesh(named("cot", size), [&](MeshBuilder& m) {
        m.paint(ticking()).box({0, size.y - 0.13f, 0}, {size.x - 0.2f, 0.26f, size.z - 0.1f}, 0.1f);
        // Starts 1.2 from the pillow end and is 0.02 thicker than the mattress, so it shows above
        // the ticking by 0.01.
        m.paint(cloth(rgb(0x6a302c))).box({0.45f, size.y - 0.13f, 0}, {size.x - 1.5f, 0.28f, size.z - 0.07f}, 0.09f);
        m.paint(sacking()).ellipsoid({0.55f - size.x / 2, size.y + 0.05f, 0}, {0.36f, 0.16f, 0.6f}, 8);
        m.paint(rust()).box({0, size.y - 0.3f, 0}, {size.x - 0.1f, 0.08f, size.z - 0.06f});
        for (float end : bothSides) {
            // The end at -x, by the pillow, is the taller one: 0.65 above the mattress against
            // 0.25 at the foot.
            const float x = end * (size.x / 2 - 0.05f), z = size.z / 2 - 0.05f, top = size.y + 0.45f - end * 0.2f;
            m.tube({{x, 0, -z},
                    {x, top - 0.15f, -z},
                    {x, top, 0.15f - z},
                    {x, top, z - 0.15f},
                    {x, top - 0.15f, z},
                    {x, 0, z}},
                   0.05f, 5);
            for (float bar : {-0.4f, 0.0f, 0.4f}) m.beam({x, size.y - 0.3f, bar}, {x, top, bar}, {0.04f, 0.04f});
        }
    });
}

}  // namespace art::fixtures
