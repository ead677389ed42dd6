/*
 * Builds meshes for workshop and kitchen gear, and the spoked wheel that several machines share.
 * Each Mesh function fills a MeshBuilder in a lambda passed to makeMesh, whereas addWheel adds to
 * a builder that is already being filled. Paint carries over from one shape to the next, and
 * addWheel sets none, so its caller chooses the paint beforehand. Small differences between
 * repeated parts come from vary, fed with the loop index.
 */
#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

// The wheel lies in the hub's x-y plane with its axle along z; a pose turned by 90 sets the axle
// along x. Thicknesses grow with the radius, but the axle always reaches 0.08 to either side.
void addWheel(MeshBuilder& m, const Pose& hub, float radius, int spokes) {
    m.group(hub, [&] {
        m.ring(Vec3(0), axis::forward, radius, radius * 0.08f, 12)
            .cylinder({0, 0, -0.08f}, {0, 0, 0.08f}, radius * 0.16f, 6);
        // The oval's points lie in x and z, so z is moved into y to stand the spokes up in the
        // ring's plane.
        for (Vec3 tip : oval(Vec3(0), radius, radius, spokes)) m.beam(Vec3(0), {tip.x, tip.z, 0}, Vec2(radius * 0.07f));
    });
}

// The origin is at the top, where the rack hangs, so its parts reach down from y = 0.
Mesh panRack() {
    return makeMesh("pan rack", [](MeshBuilder& m) {
        m.paint(iron()).box({0, -1.1f, 0}, {3, 0.08f, 0.08f});
        for (float side : bothSides) m.beam({side * 1.3f, 0, 0}, {side * 1.3f, -1.1f, 0}, Vec2(0.04f));
        for (int i = 0; i < 6; ++i) {
            // Six places centred on zero, from -1.35 to 1.35, within the bar's half length of 1.5.
            // The hanger below ends at y + radius, the upper edge of a round pan.
            const float x = 0.54f * (float(i) - 2.5f), radius = vary(i, 1, 0.2f, 0.29f), y = vary(i, 2, -1.95f, -1.7f);
            m.paint(iron()).beam({x, -1.1f, 0}, {x, y + radius, 0}, {0.06f, 0.03f});
            if (i % 3 == 2) {
                m.paint(oak().tinted(rgb(0x6c7444))).cone({x, y - 0.3f, 0}, {x, y + 0.4f, 0}, 0.2f, 0.03f, 6);
            } else {
                m.paint(copper()).cone({x, y, -0.06f}, {x, y, 0.06f}, radius, radius * 0.85f, 9);
            }
        }
    });
}

Mesh sewingMachine() {
    return makeMesh("sewing machine", [](MeshBuilder& m) {
        m.paint(enamel(rgb(0x26262a))).box({0, 0.04f, 0}, {1.2f, 0.08f, 0.55f}, 0.02f);
        m.tube({{-0.35f, 0.05f, 0}, {-0.35f, 0.5f, 0}, {-0.2f, 0.62f, 0}, {0.4f, 0.62f, 0}}, 0.14f, 7, 0.09f);
        m.box({0.42f, 0.52f, 0}, {0.18f, 0.42f, 0.2f}, 0.04f);
        addWheel(m.paint(brass()), at({-0.56f, 0.52f, 0}, 90), 0.22f, 4);
        // Longer than the box around it, which spans 0.31 to 0.73, so it shows above and below and
        // touches the base at 0.08.
        m.cylinder({0.42f, 0.08f, 0}, {0.42f, 0.85f, 0}, 0.015f, 4);
        m.paint(cloth(rgb(0xa83a34))).cylinder({-0.15f, 0.72f, 0}, {-0.15f, 0.9f, 0}, 0.055f, 6);
    });
}

Mesh spinningWheel() {
    return makeMesh("spinning wheel", [](MeshBuilder& m) {
        m.paint(oak()).beam({-0.8f, 0.65f, 0}, {0.85f, 0.9f, 0}, {0.4f, 0.12f}, 0.03f);
        m.cylinder({0.95f, 0, 0}, {0.7f, 0.85f, 0}, 0.055f, 5).cylinder({0.65f, 0.85f, 0}, {0.75f, 2.3f, 0}, 0.04f, 5);
        for (float side : bothSides) {
            m.cylinder({-0.75f, 0, side * 0.4f}, {-0.55f, 0.68f, side * 0.1f}, 0.055f, 5);
            m.cylinder({-0.2f, 0.75f, side * 0.13f}, {-0.3f, 1.55f, side * 0.1f}, 0.045f, 5);
        }
        // The fit is close: the rim is 0.66 * 0.08 = 0.053 thick to either side, and the posts
        // leave 0.055 at their tops. The axle, at 0.08, reaches into them.
        addWheel(m, at({-0.3f, 1.5f, 0}), 0.66f, 10);
        m.paint(linen()).ellipsoid({0.73f, 1.95f, 0}, {0.16f, 0.33f, 0.16f}, 7);
    });
}

Mesh toolBoard() {
    return makeMesh("tool board", [](MeshBuilder& m) {
        m.paint(planks(rgb(0x7a6448))).box({0, 0.9f, 0}, {3.6f, 1.8f, 0.08f}, 0.02f);
        m.paint(steel()).extrude({-1.3f, 0.15f, 0.07f}, {{-0.06f, 0}, {0.08f, 0}, {0.2f, 1.15f}, {-0.18f, 1.15f}},
                                 0.02f);
        m.extrude({0.75f, 0.5f, 0.07f}, {{0, 0}, {0.85f, 0}, {0.85f, 0.1f}, {0.1f, 0.1f}, {0.1f, 1.05f}, {0, 1.05f}},
                  0.02f);
        // The blade ends at 0.15 + 1.15 = 1.3, and the ring's centre line reaches down to 1.45 -
        // 0.15 = 1.3, so the handle joins it. The blade's upper edge is centred on x = -1.29 as
        // well.
        m.paint(mahogany()).ring({-1.29f, 1.45f, 0.08f}, axis::forward, 0.15f, 0.05f, 7);
        for (int i = 0; i < 4; ++i) {
            const float x = -0.65f + 0.3f * float(i);
            m.paint(pine()).cylinder({x, 1.15f, 0.1f}, {x, 1.5f, 0.1f}, 0.055f, 5);
            m.paint(steel()).beam({x, 1.15f, 0.1f}, {x, vary(i, 1, 0.5f, 0.8f), 0.1f}, {0.07f, 0.02f});
        }
        m.paint(rope()).ring({1.3f, 1.2f, 0.1f}, axis::forward, 0.27f, 0.06f, 9);
    });
}

Mesh grindstone() {
    return makeMesh("grindstone", [](MeshBuilder& m) {
        m.paint(stone(rgb(0xb0a080))).cylinder({0, 1.15f, -0.13f}, {0, 1.15f, 0.13f}, 0.62f, 12);
        m.paint(oldWood());
        for (float side : bothSides) m.box({0, 1, side * 0.26f}, {1.7f, 0.16f, 0.14f});
        // Multiplying by zero in y puts the foot on the ground, while 1.2 and 1.6 splay it
        // outwards from the top.
        atCorners(0.7f, 0.26f, [&](Vec3 top) { m.beam(top * Vec3(1.2f, 0, 1.6f), top + Vec3(0, 1, 0), Vec2(0.12f)); });
        m.paint(rust()).tube({{0, 1.13f, -0.35f}, {0, 1.13f, 0.4f}, {0.25f, 1.4f, 0.42f}, {0.25f, 1.4f, 0.62f}}, 0.04f,
                             4);
    });
}

Mesh choppingBlock() {
    return makeMesh("chopping block", [](MeshBuilder& m) {
        m.paint(oak().tinted(rgb(0x5a4936))).lathe(Vec3(0), {{0.66f, 0}, {0.55f, 0.25f}, {0.54f, 0.95f}}, 9);
        // Starts at the radius and height where the bark's profile stops, so the colour changes on
        // the edge without a gap.
        m.paint(pine())
            .lathe(Vec3(0), {{0.54f, 0.95f}, {0, 0.95f}}, 9)
            .cylinder({0.1f, 0.95f, 0}, {0.1f, 1.5f, 0}, 0.17f, 5);
    });
}

Mesh tyres() {
    return makeMesh("tyres", [](MeshBuilder& m) {
        m.paint(leather(rgb(0x38383a)));
        // The spacing of 0.35 is less than twice the tube's 0.21, so neighbours press into each
        // other instead of floating apart.
        for (int i = 0; i < 4; ++i)
            m.ring({vary(i, 1, -0.1f, 0.1f), 0.19f + 0.35f * float(i), vary(i, 2, -0.1f, 0.1f)}, axis::up, 0.5f, 0.21f,
                   12);
    });
}

Mesh ladder() {
    return makeMesh("fixed ladder", [](MeshBuilder& m) {
        const Vec3 foot{0, 0, 0.4f}, top{0, 4.4f, -0.4f};
        m.paint(oldWood());
        for (float side : bothSides)
            m.beam(foot + Vec3(side * 0.42f, 0, 0), top + Vec3(side * 0.42f, 0, 0), {0.09f, 0.14f});
        // Counting from 1 to 7 leaves out the rails' two ends. Rung 4 falls at the middle, (0,
        // 2.2, 0), and a length of 0.84 reaches from one rail's centre to the other's.
        for (int i = 1; i < 8; ++i) m.box(glm::mix(foot, top, float(i) / 8), {0.84f, 0.07f, 0.07f});
    });
}

}  // namespace art::fixtures
