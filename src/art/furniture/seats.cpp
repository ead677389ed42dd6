/*
 * Builds seating from boxes, beams and tubes, with the front towards +z and the floor at y 0.
 * Chair and rocking chair share addChair, which draws into whatever frame the caller has set up.
 * Sofa and bench work out how many cushions, slats and legs fit the requested size and then spread
 * them evenly, while the stool is fixed.
 */
#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

namespace {

// The middle of a chair's cushion but the top of a settle's plank.
constexpr float seatHeight = 0.8f;

void addChair(MeshBuilder& m, const Paint& wood, const Paint& seat) {
    m.paint(seat).box({0, seatHeight, 0.02f}, {0.78f, 0.14f, 0.74f}, 0.06f);
    m.paint(wood).box({0, seatHeight - 0.1f, 0}, {0.84f, 0.12f, 0.82f});
    for (float side : bothSides) {
        turnedLeg(m, {side * 0.35f, 0, 0.33f}, seatHeight - 0.15f, 0.06f);
        // Back leg and back post are one tube that bends at the seat and then leans backwards; the
        // slats below follow the same slope.
        m.tube({{side * 0.37f, 0, -0.44f}, {side * 0.37f, seatHeight, -0.37f}, {side * 0.37f, 1.95f, -0.5f}}, 0.055f,
               5);
    }
    m.extrude({0, 1.72f, -0.48f}, {{-0.37f, 0}, {0.37f, 0}, {0.37f, 0.16f}, {0, 0.3f}, {-0.37f, 0.16f}}, 0.06f);
    for (float x : {-0.18f, 0.0f, 0.18f}) m.beam({x, seatHeight - 0.05f, -0.37f}, {x, 1.75f, -0.48f}, {0.08f, 0.03f});
}

}  // namespace

Mesh chair(const Paint& wood, const Paint& seat) {
    return makeMesh(named("fixed chair", wood, seat), [&](MeshBuilder& m) { addChair(m, wood, seat); });
}

Mesh rockingChair() {
    return makeMesh("rocking chair", [](MeshBuilder& m) {
        // Rockers and arms are built inside the tilted group, so they lean with the chair. The
        // lift of 0.1 makes up for rockers that dip below the chair's own floor.
        m.group(at({0, 0.1f, 0}, {-7, 0, 0}), [&] {
            addChair(m, walnut(), cloth(rgb(0x8c7a5c)));
            for (float side : bothSides) {
                const float x = side * 0.38f;
                // Passes through y 0 at z -0.44 and 0.35, which is where the back and front feet
                // end.
                m.tube({{x, 0.2f, -0.95f}, {x, 0, -0.44f}, {x, -0.06f, 0}, {x, 0, 0.35f}, {x, 0.14f, 0.7f}}, 0.05f, 4);
                m.tube({{x, 1.25f, -0.42f}, {x * 1.15f, 1.22f, 0.3f}, {x, 0.72f, 0.33f}}, 0.05f, 4);
            }
        });
    });
}

Mesh sofa(float width, const Paint& cover) {
    return makeMesh(named("sofa", width, cover), [&](MeshBuilder& m) {
        const float x = width / 2 - 0.17f;
        // One place per 1.05 of width, rounded down; a narrower sofa gets no cushions, and the
        // division by places inside the loop is then not reached.
        const int places = int(width / 1.05f);
        m.paint(walnut()).box({0, 0.36f, 0}, {width - 0.1f, 0.16f, 1.25f}, 0.03f);
        atCorners(x, 0.5f, [&](Vec3 foot) { turnedLeg(m, foot, 0.3f, 0.09f); });
        m.extrude({0, 0.4f, -0.62f},
                  {{-x, 0}, {x, 0}, {x, 1.3f}, {x * 0.6f, 1.52f}, {0, 1.66f}, {-x * 0.6f, 1.52f}, {-x, 1.3f}}, 0.1f);
        m.paint(cover);
        for (int i = 0; i < places; ++i) {
            // The 0.55 taken off is the room for the two arms. A width of 2.4 gives two places of
            // 0.925, centred at -0.4625 and 0.4625.
            const float each = (width - 0.55f) / float(places), middle = (float(i) - float(places - 1) / 2) * each;
            m.box({middle, 0.62f, 0.06f}, {each, 0.38f, 1.15f}, 0.12f);
            m.beam({middle, 0.72f, -0.36f}, {middle, 1.8f, -0.48f}, {each, 0.3f}, 0.12f);
        }
        for (float side : bothSides) {
            m.box({side * x, 0.72f, 0}, {0.22f, 0.6f, 1.16f});
            m.cylinder({side * x, 1.06f, -0.56f}, {side * x, 1.06f, 0.62f}, 0.19f, 8);
        }
    });
}

Mesh settle(float width, const Paint& wood) {
    return makeMesh(named("settle", width, wood), [&](MeshBuilder& m) {
        m.paint(wood).box({0, seatHeight - 0.05f, 0.03f}, {width - 0.1f, 0.1f, 0.85f}, 0.03f);
        m.box({0, 1.72f, -0.38f}, {width - 0.1f, 0.16f, 0.14f}, 0.03f);
        for (float side : bothSides)
            m.group(at({side * width / 2, 0, 0}, -90), [&] {
                m.extrude(Vec3(0),
                          {{-0.45f, 0},
                           {0.45f, 0},
                           {0.42f, 0.7f},
                           {0.5f, 1.1f},
                           {0.3f, 1.25f},
                           {-0.1f, 1.25f},
                           {-0.25f, 1.85f},
                           {-0.45f, 1.9f}},
                          0.12f);
            });
        m.paint(panelling(wood.tint)).box({0, 0.85f, -0.38f}, {width - 0.1f, 1.6f, 0.06f});
    });
}

Mesh bench(Vec3 size, const Paint& wood) {
    return makeMesh(named("fixed bench", size, wood), [&](MeshBuilder& m) {
        // The added 1 keeps legs from being zero, since it divides below, and the loop runs to
        // legs inclusive, so there are at least two trestles. A length of 6 gives three bays and
        // four trestles, at -2.7, -0.9, 0.9 and 2.7.
        const int slats = int(size.z / 0.3f), legs = int(size.x / 2.5f) + 1;
        const float each = size.z / float(slats);
        m.paint(wood);
        for (int i = 0; i < slats; ++i)
            m.box({0, size.y - 0.05f, (float(i) + 0.5f) * each - size.z / 2}, {size.x, 0.1f, each - 0.04f}, 0.02f);
        for (int i = 0; i <= legs; ++i) {
            const float x = (float(i) / float(legs) - 0.5f) * (size.x - 0.6f);
            m.box({x, size.y - 0.17f, 0}, {0.18f, 0.14f, size.z - 0.1f});
            for (float side : bothSides)
                m.box({x, size.y / 2 - 0.1f, side * (size.z / 2 - 0.16f)}, {0.15f, size.y - 0.2f, 0.15f});
        }
    });
}

Mesh stool() {
    return makeMesh("fixed stool", [](MeshBuilder& m) {
        m.paint(pine()).cylinder({0, 0.7f, 0}, {0, 0.8f, 0}, 0.38f);
        for (Vec3 foot : oval(Vec3(0), 0.38f, 0.38f, 3)) m.cylinder(foot, foot * 0.55f + Vec3(0, 0.72f, 0), 0.05f, 5);
    });
}

}  // namespace art::fixtures
