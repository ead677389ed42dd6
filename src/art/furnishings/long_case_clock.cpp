/*
 * Models a tall clock in two meshes, the case and its pendulum, so that the pendulum can be turned
 * about its own origin. The case is stacked upwards from the plinth through an open trunk to the
 * hood, and the dial is built around its own centre and then placed on the hood's front.
 */
#include "art/furnishings/furnishings.h"
#include "art/paints.h"

namespace art::furnishings {

namespace {

void addDial(MeshBuilder& m) {
    m.paint(paints::china().tinted(rgb(0xe6dcbc))).cylinder({0, 0, 0}, {0, 0, 0.02f}, 0.4f, 16);
    m.paint(paints::brass()).ring({0, 0, 0.02f}, axis::forward, 0.41f, 0.03f, 16);
    m.paint(paints::soot());
    // Draws an upright bar from the centre outwards and turns it. A negative `from` carries it
    // past the centre, as the two hands need to cross there.
    const auto mark = [&](float degrees, float from, float to, float width) {
        m.group(at({0, 0, 0.03f}, {0, 0, degrees}), [&] {
            m.boxBetween({-width / 2, from, 0}, {width / 2, to, 0.01f});
        });
    };
    // Quarter hours fall where the hour divides by 3, and get the wider mark.
    for (int hour = 0; hour < 12; ++hour) mark(30.0f * float(hour), 0.28f, 0.36f, hour % 3 == 0 ? 0.04f : 0.018f);
    mark(88, -0.04f, 0.19f, 0.035f);
    mark(-25, -0.05f, 0.27f, 0.022f);
}

}  // namespace

Mesh longCaseClock() {
    return makeMesh("long-case clock", [](MeshBuilder& m) {
        m.paint(paints::mahogany());
        m.box({0, 0.1f, 0}, {1.3f, 0.2f, 0.9f}, 0.04f)
            .box({0, 0.6f, 0}, {1.16f, 0.8f, 0.78f}, 0.03f)
            .box({0, 0.6f, 0.39f}, {0.8f, 0.5f, 0.06f}, 0.025f);
        m.box({0, 1.05f, 0}, {1.24f, 0.1f, 0.84f}, 0.04f).box({0, 3, 0}, {1.24f, 0.12f, 0.84f}, 0.04f);
        // The trunk is open in front, to show the pendulum.
        for (float x : {-0.4f, 0.4f}) m.box({x, 2.02f, -0.03f}, {0.16f, 1.85f, 0.66f}, 0.02f);
        m.box({0, 3.55f, -0.02f}, {1.1f, 1, 0.74f}, 0.02f).box({0, 4.08f, 0}, {1.28f, 0.1f, 0.88f}, 0.04f);
        m.extrude({0, 4.13f, 0.3f},
                  {{-0.62f, 0}, {-0.2f, 0.3f}, {-0.12f, 0.12f}, {0.12f, 0.12f}, {0.2f, 0.3f}, {0.62f, 0}}, 0.12f);
        m.paint(paints::soot()).box({0, 2.02f, -0.3f}, {0.66f, 1.85f, 0.06f});
        m.paint(paints::brass()).sphere({0, 4.33f, 0.3f}, 0.08f, 6);
        for (float side : {-1.0f, 1.0f}) {
            m.cylinder({side * 0.53f, 3.06f, 0.38f}, {side * 0.53f, 4.03f, 0.38f}, 0.035f, 6);
            // One weight hangs lower than the other, with tops at 2.25 and 2.65. Both cords end at
            // 2.95, inside the board above the trunk. At z = -0.1 the weights stay behind the
            // pendulum, whose pivot is at 0.12.
            const float top = 2.45f + side * 0.2f;
            m.cylinder({side * 0.17f, top - 0.4f, -0.1f}, {side * 0.17f, top, -0.1f}, 0.07f, 6);
            m.cylinder({side * 0.17f, top, -0.1f}, {side * 0.17f, 2.95f, -0.1f}, 0.01f, 3);
        }
        // 0.35 is the front face of the hood: its centre at -0.02 plus half its depth of 0.74.
        m.group(at({0, 3.55f, 0.35f}), [&] { addDial(m); });
    });
}

// Reaches 1.61 below its origin. Hung from `pendulumPivot` it ends at 1.34, above the plinth's top
// moulding at 1.1; a longer rod has to keep that gap.
Mesh pendulum() {
    return makeMesh("pendulum", [](MeshBuilder& m) {
        m.paint(paints::brass())
            .cylinder({0, 0, 0}, {0, -1.4f, 0}, 0.015f, 4)
            .ellipsoid({0, -1.45f, 0}, {0.16f, 0.16f, 0.04f});
    });
}

}  // namespace art::furnishings
