/*
 * Builds the things that burn or are heated, and a chimney stack. The heated pieces share a barred
 * grate, and flames and pots have helpers too; a function then assembles a piece from the floor
 * up. Parts that lie on one another differ in depth by a hundredth or so to keep their faces
 * apart. Helpers work on the caller's builder: the pot takes whatever paint is set, while the
 * grate and the flames set their own and leave it behind.
 */
#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

namespace {

Paint embers() { return {iron().surface, rgb(0xff7a2a), 0.5f, 1}; }

/// A glowing opening behind bars.
void addGrate(MeshBuilder& m, Vec3 center, Vec2 size) {
    // Three layers, told apart by depth: the plate reaches 0.04 in front of `center`, the embers
    // 0.05 and the bars 0.075. Soot is still the current paint afterwards, so a caller has to
    // choose its paint again before it goes on.
    m.paint(iron()).box(center, {size + 0.16f, 0.08f}, 0.03f);
    m.paint(embers()).box(center, {size, 0.1f}).paint(soot());
    // Five bars are spread by a share of the width, so the grate can be resized: at 0.44 wide they
    // are 0.08 apart and about 0.03 thick.
    for (int i = -2; i <= 2; ++i)
        m.box(center + Vec3(float(i) * size.x / 5.5f, 0, 0.05f), {size.x / 14, size.y + 0.02f, 0.05f});
}

/// A licking tongue of fire, hotter towards its heart.
void addBlaze(MeshBuilder& m, Vec3 foot, float height, float lean) {
    // The outline is one unit high with its foot at 0, so scaling by a height gives a flame that
    // tall and still standing on its foot.
    const MeshBuilder::Points2 tongue{{-0.12f, 0}, {0.12f, 0},      {0.2f, 0.22f}, {0.15f, 0.45f}, {0.06f, 0.64f},
                                      {0.09f, 1},  {-0.07f, 0.74f}, {-0.1f, 0.5f}, {-0.19f, 0.24f}};
    for (int layer = 0; layer < 2; ++layer) {
        // The inner tongue is 0.6 of the size and 0.012 further forward. The tongues are 0.01
        // thick and z is not scaled, so 0.002 is left between them at any height.
        const float size = height * (layer ? 0.6f : 1);
        m.paint(glowing(layer ? rgb(0xffd878) : rgb(0xf07828)));
        // `lean` multiplies the width: -1 mirrors the tongue, and other values would also make it
        // wider or narrower.
        m.group({.position = foot, .scale = {size * lean, size, 1}}, [&] {
            m.extrude({0, 0, 0.012f * float(layer)}, tongue, 0.01f);
        });
    }
}

// All measures follow from the radius, and the base is at `foot`. A radius of 0.42 gives a height
// of 0.67 and a handle bar 1.09 long, which sticks out about 0.13 on either side.
void addPot(MeshBuilder& m, Vec3 foot, float radius) {
    m.lathe(foot,
            {{radius * 0.8f, 0},
             {radius, radius * 0.3f},
             {radius, radius * 1.1f},
             {radius * 0.2f, radius * 1.4f},
             {radius * 0.2f, radius * 1.6f},
             {0, radius * 1.6f}},
            9);
    m.box(foot + Vec3(0, radius * 0.9f, 0), {radius * 2.6f, 0.05f, 0.14f});
}

}  // namespace

Mesh fireplace() {
    return makeMesh("fireplace", [](MeshBuilder& m) {
        // The chimney breast starts at 2.3, where the brick back ends, and leaves the hearth open
        // below.
        m.paint(plaster(rgb(0xa9a08c))).boxBetween({-1.55f, 2.3f, -0.5f}, {1.55f, 5.5f, 0.1f});
        m.paint(brick(rgb(0x3a2a24))).boxBetween({-1.5f, 0, -0.5f}, {1.5f, 2.3f, -0.4f});
        m.paint(stone(rgb(0xb4ad9c))).box({0, 0.05f, 0.05f}, {3.4f, 0.1f, 1.1f}, 0.03f);
        m.box({0, 2, -0.1f}, {3.1f, 0.55f, 0.8f}, 0.04f).box({0, 2.34f, 0}, {3.5f, 0.16f, 1}, 0.05f);
        for (float side : bothSides) {
            m.box({side * 1.27f, 0.9f, -0.12f}, {0.52f, 1.7f, 0.74f}, 0.04f);
            turnedLeg(m, {side * 1.27f, 0.1f, 0.32f}, 2.16f, 0.13f);
        }
        m.paint(embers()).ellipsoid({0, 0.12f, -0.05f}, {0.7f, 0.12f, 0.3f}, 8);
        m.paint(oak().tinted(rgb(0x2c221c))).cylinder({-0.65f, 0.26f, 0.12f}, {0.55f, 0.3f, 0}, 0.12f, 6);
        m.cylinder({-0.4f, 0.5f, -0.2f}, {0.65f, 0.28f, 0.15f}, 0.1f, 6);
        // `i * 3 % 7` gives 0, 3, 6, 2, 5, 1, 4, so neighbouring flames stand at different depths
        // without two sharing one. Height drops by 0.14 for each step from the middle, 0.42 at the
        // ends, and every other flame is mirrored.
        for (int i = 0; i < 7; ++i)
            addBlaze(m, {0.16f * float(i - 3), 0.25f, -0.22f + 0.035f * float(i * 3 % 7)},
                     vary(i, 3, 0.75f, 1.1f) - 0.14f * float(std::abs(i - 3)), i % 2 ? 1 : -1);
        m.paint(iron()).box({0, 0.42f, 0.3f}, {1.9f, 0.05f, 0.05f});
        // The spikes run through the rail at 0.42, and together they form a guard in front of the
        // flames.
        for (int i = -4; i <= 4; ++i)
            m.cone({0.22f * float(i), 0.1f, 0.3f}, {0.22f * float(i), 0.62f, 0.3f}, 0.04f, 0.015f, 4);
    });
}

Mesh tiledStove() {
    return makeMesh("tiled stove", [](MeshBuilder& m) {
        // The tiled body steps in from 0.8 to 0.7 at a height of 1.7. The enamel bands overlap its
        // ends and that step, so they cover the seams.
        m.paint(wallTiles(rgb(0xd8dad2))).lathe(Vec3(0), {{0.8f, 0.3f}, {0.8f, 1.7f}, {0.7f, 1.7f}, {0.7f, 4.1f}}, 12);
        m.paint(enamel(rgb(0x5a7294))).lathe(Vec3(0), {{0.88f, 0}, {0.88f, 0.25f}, {0.8f, 0.32f}}, 12);
        m.lathe(Vec3(0), {{0.8f, 1.6f}, {0.9f, 1.72f}, {0.7f, 1.82f}}, 12);
        m.lathe(Vec3(0), {{0.7f, 4}, {0.88f, 4.25f}, {0.88f, 4.35f}, {0.6f, 4.4f}, {0.2f, 4.7f}, {0, 4.95f}}, 12);
        // The door starts inside the round body, because a flat plate on a curve would otherwise
        // gap at its sides.
        m.paint(brass()).box({0, 0.95f, 0.74f}, {0.76f, 0.76f, 0.14f}, 0.03f);
        addGrate(m, {0, 0.95f, 0.8f}, {0.44f, 0.44f});
    });
}

Mesh kitchenRange() {
    return makeMesh("kitchen range", [](MeshBuilder& m) {
        m.paint(brick()).boxBetween({-1.7f, 0, -0.8f}, {1.7f, 3.4f, -0.66f});
        for (float side : bothSides) m.box({side * 1.5f, 0.7f, 0.02f}, {0.38f, 1.4f, 1.4f});
        // The hood's foot is at 3.4, where the brick back and the flue pipe end, and the wooden
        // shelf is centred on that line to hide the join.
        m.paint(plaster()).extrude({0, 3.4f, -0.1f},
                                   {{-1.7f, 0},
                                    {1.7f, 0},
                                    {1.7f, 0.3f},
                                    {0.8f, 1.5f},
                                    {0.8f, 2.1f},
                                    {-0.8f, 2.1f},
                                    {-0.8f, 1.5f},
                                    {-1.7f, 0.3f}},
                                   1.4f);
        m.paint(walnut()).box({0, 3.4f, -0.04f}, {3.5f, 0.2f, 1.5f}, 0.04f);
        // The hotplate's upper face is at 1.5, the height at which the flue and both pots stand.
        // Move them along with it.
        m.paint(iron()).box({0, 0.7f, 0}, {2.6f, 1.4f, 1.3f}).box({0, 1.45f, 0.04f}, {3.4f, 0.1f, 1.45f}, 0.03f);
        m.box({0.5f, 0.7f, 0.66f}, {1.2f, 0.9f, 0.08f}, 0.03f)
            .cylinder({-1, 1.5f, -0.42f}, {-1, 3.4f, -0.42f}, 0.17f, 8);
        addGrate(m, {-0.72f, 0.8f, 0.66f}, {0.6f, 0.45f});
        m.paint(brass()).cylinder({-1.2f, 1.28f, 0.76f}, {1.2f, 1.28f, 0.76f}, 0.035f, 5);
        addPot(m.paint(copper()), {0.7f, 1.5f, 0.1f}, 0.42f);
        addPot(m.paint(enamel()), {-0.35f, 1.5f, 0.25f}, 0.27f);
    });
}

Mesh boiler() {
    return makeMesh("boiler", [](MeshBuilder& m) {
        m.paint(brick()).box({0, 0.2f, 0}, {3, 0.4f, 2.8f}, 0.04f);
        m.paint(rust()).lathe(Vec3(0), {{1.25f, 0.4f}, {1.25f, 3.2f}, {1.05f, 3.65f}, {0.4f, 3.95f}, {0.4f, 5.5f}}, 12);
        m.paint(iron());
        // The hoops start and end on the shell's radius of 1.25 and bulge to 1.31, so no rim
        // stands open.
        for (float y : {0.5f, 2.0f, 3.15f})
            m.lathe({0, y, 0}, {{1.25f, -0.1f}, {1.31f, -0.06f}, {1.31f, 0.06f}, {1.25f, 0.1f}}, 12);
        m.box({0, 1.2f, 1.1f}, {1.4f, 1.15f, 0.4f}, 0.06f);
        addGrate(m, {0, 1.2f, 1.31f}, {0.95f, 0.65f});
        for (float side : bothSides) {
            m.paint(copper()).tube(
                {{side * 1.1f, 2.7f, 0}, {side * 1.4f, 2.8f, 0}, {side * 1.45f, 3.1f, 0}, {side * 1.45f, 5.5f, 0}},
                0.11f);
            // A gauge is built up towards the viewer: case to 1.32, face to 1.335, needle centred
            // at 1.34. The case starts inside the shell, which is at about 1.18 there. The sign of
            // `side` points one needle up and the other down.
            m.paint(brass()).cylinder({side * 0.4f, 2.6f, 1.1f}, {side * 0.4f, 2.6f, 1.32f}, 0.24f);
            m.paint(china()).cylinder({side * 0.4f, 2.6f, 1.2f}, {side * 0.4f, 2.6f, 1.335f}, 0.19f);
            m.paint(soot()).beam({side * 0.4f, 2.6f, 1.34f}, {side * 0.4f + 0.1f, 2.6f + side * 0.12f, 1.34f},
                                 {0.02f, 0.03f});
        }
    });
}

Mesh saunaStove() {
    return makeMesh("sauna stove", [](MeshBuilder& m) {
        m.paint(brick()).box({0, 0.1f, 0}, {1.8f, 0.2f, 1.8f});
        m.paint(iron()).box({0, 0.9f, 0}, {1.45f, 1.4f, 1.45f}, 0.06f).box({0, 1.6f, 0}, {1.6f, 0.14f, 1.6f}, 0.04f);
        m.cylinder({0, 1.6f, -0.55f}, {0, 5.5f, -0.55f}, 0.2f, 8);
        addGrate(m, {0, 0.75f, 0.73f}, {0.7f, 0.45f});
        for (int i = 0; i < 12; ++i) {
            // Places the stones on a spiral. A turn of 2.4 radians is close to the golden angle,
            // and with the square root it spreads them evenly, without rows. The height falls with
            // the distance, from 2 in the middle to about 1.73 at the last stone, which makes a
            // heap.
            const float out = 0.16f * std::sqrt(float(i)), angle = float(i) * 2.4f;
            m.paint(stone(shade(stone().tint, vary(i, 1, 0.7f, 1.2f))))
                .ellipsoid({out * std::sin(angle), 2 - out * 0.5f, out * std::cos(angle)}, {0.24f, 0.18f, 0.21f}, 6);
        }
    });
}

Mesh washCopper() {
    return makeMesh("wash copper", [](MeshBuilder& m) {
        m.paint(brick()).box({0, 0.7f, 0}, {2, 1.4f, 2}, 0.05f);
        m.paint(copper()).lathe({0, 1.4f, 0}, {{0.75f, 0}, {0.86f, 0.28f}, {0.78f, 0.28f}}, 12);
        // The lid is as wide as the inner lip, 0.78, and rises from 1.6 to 1.72, so it sits in the
        // rim, whose edge is at 1.68, and stands a little proud of it.
        m.paint(planks()).cylinder({0, 1.6f, 0}, {0, 1.72f, 0}, 0.78f, 12).box({0, 1.77f, 0}, {0.9f, 0.1f, 0.1f});
        addGrate(m, {0, 0.5f, 1}, {0.6f, 0.4f});
    });
}

// `height` is the level of the top above the origin, not the length of the shaft. The shaft starts
// on the ledge at 2.8, so `height` has to be greater than that.
Mesh chimneyStack(float height) {
    return makeMesh(named("chimney stack", height), [&](MeshBuilder& m) {
        m.paint(brick()).box({0, 1.3f, 0}, {2, 2.6f, 2}, 0.04f).box({0, 2.7f, 0}, {2.14f, 0.2f, 2.14f}, 0.04f);
        m.boxBetween({-0.8f, 2.8f, -0.8f}, {0.8f, height, 0.8f}, 0.04f);
    });
}

}  // namespace art::fixtures
