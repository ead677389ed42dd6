/*
 * Builds the meshes of a coffin and its lid, a wardrobe with its slatted door, and a sash window
 * with its glass. Each public function gives makeMesh a name made from its arguments and a lambda
 * that adds shapes to a MeshBuilder. A paint stays in force for the shapes after it, so the order
 * of the calls decides the colours. The coffin and the lid use one outline at different scales and
 * share the header's hinge and rim, so a change to these has to be checked in both.
 */
#include "art/player/hideaways.h"

#include "art/paints.h"

namespace art {
namespace {

/// A coffin from above, as x and z.
MeshBuilder::Points2 coffinOutline(float scale) {
    MeshBuilder::Points2 outline{{-1.9f, -0.4f}, {-1, -0.66f}, {1.9f, -0.36f},
                                 {1.9f, 0.36f},  {-1, 0.66f},  {-1.9f, 0.4f}};
    // x shrinks by only 0.35 of what z does, which keeps the inset even on a shape much longer
    // than it is wide. At 0.875 the corners at x 1.9 move in by 0.083 and those at z 0.66 by
    // 0.0825.
    for (Vec2& corner : outline) corner *= Vec2(1 - (1 - scale) * 0.35f, scale);
    return outline;
}

void coffinSlab(MeshBuilder& m, float scale, float fromY, float toY) {
    m.group(at({0, (fromY + toY) / 2, 0}, Vec3(90, 0, 0)), [&] {
        m.extrude({0, 0, 0}, coffinOutline(scale), toY - fromY);
    });
}

/// Upright boards all round the outline.
void coffinSides(MeshBuilder& m, float scale, float fromY, float toY, float thickness) {
    // Thickness becomes a difference in scale, exact where the half-width is 0.6: 0.07 takes 0.117
    // off the scale, which is 0.077 at the shoulders and 0.042 at the foot.
    const auto outer = coffinOutline(scale), inner = coffinOutline(scale - thickness / 0.6f);
    m.group(at({0, (fromY + toY) / 2, 0}, Vec3(90, 0, 0)), [&] {
        for (std::size_t i = 0; i < outer.size(); ++i) {
            const std::size_t next = (i + 1) % outer.size();
            m.extrude({0, 0, 0}, {outer[i], outer[next], inner[next], inner[i]}, toY - fromY);
        }
    });
}

void trestle(MeshBuilder& m, float x) {
    // The bar's top is at 0.51, just where the coffin's lowest slab begins, so the two must move
    // together.
    m.box({x, 0.44f, 0}, {0.2f, 0.14f, 1.5f}, 0.02f);
    for (float z : {-0.58f, 0.58f})
        for (float spread : {-0.25f, 0.25f}) m.beam({x + spread, 0, z}, {x, 0.42f, z}, {0.09f, 0.09f});
}

void hangingCoat(MeshBuilder& m, Vec3 hook, float length, Color color) {
    m.paint(paints::iron()).cylinder(hook, hook - Vec3(0, 0.2f, 0), 0.012f, 4);
    const auto ring = [&](float drop, float thick, float wide) {
        return oval(hook - Vec3(0, drop, 0), thick, wide, 8);
    };
    m.paint(paints::cloth(color))
        .loft({ring(length, 0.13f, 0.5f), ring(1, 0.11f, 0.4f), ring(0.4f, 0.11f, 0.46f), ring(0.18f, 0.05f, 0.1f)});
}

}  // namespace

Mesh coffin(const Paint& wood, const Paint& lining) {
    return makeMesh(named("coffin", wood, lining), [&](MeshBuilder& m) {
        m.paint(paints::oldWood());
        for (float x : {-1.1f, 1.2f}) trestle(m, x);
        coffinSlab(m.paint(wood), 1.06f, 0.51f, coffinFloor - 0.02f);
        coffinSides(m, 1, coffinFloor - 0.02f, coffinRim, 0.07f);
        coffinSides(m.paint(lining), 0.875f, coffinFloor, coffinRim - 0.05f, 0.03f);
        coffinSlab(m, 0.87f, coffinFloor - 0.01f, coffinFloor + 0.05f);
        m.paint(paints::linen()).ellipsoid({-1.42f, coffinFloor + 0.12f, 0}, {0.28f, 0.11f, 0.34f}, 8);
        m.paint(paints::brass());
        for (float x : {-0.6f, 0.35f, 1.3f}) {
            // Follows the side from (-1, 0.66) to (1.9, 0.36), a slope of 0.3 / 2.9, so the handle
            // at x 0.35 gets z 0.52. It holds only between those corners.
            const float z = 0.66f - (x + 1) * 0.1035f;
            m.tube({{x - 0.16f, 1.06f, z},
                    {x - 0.13f, 0.93f, z + 0.08f},
                    {x + 0.13f, 0.93f, z + 0.05f},
                    {x + 0.16f, 1.06f, z - 0.03f}},
                   0.022f, 5);
        }
    });
}

Mesh coffinLid(const Paint& wood, const Paint& lining) {
    return makeMesh(named("coffin lid", wood, lining), [&](MeshBuilder& m) {
        // Inside the group the lid is centred like the coffin; the shift puts the hinge on the
        // mesh's origin, so that a plain rotation opens it.
        m.group(at({0, 0, -coffinHinge.z}), [&] {
            coffinSlab(m.paint(wood), 1.05f, 0.005f, 0.08f);
            coffinSlab(m, 0.8f, 0.08f, 0.16f);
            // Hangs 0.02 below the rim. It fits because the wood's inner face is at scale 0.883
            // and the side lining stops 0.05 short of the rim.
            coffinSlab(m.paint(lining), 0.86f, -0.02f, 0.01f);
            m.paint(paints::brass()).box({-0.5f, 0.17f, 0}, {1.5f, 0.02f, 0.1f});
            m.box({-0.85f, 0.172f, 0}, {0.1f, 0.03f, 0.65f});
            for (float x : {-1.3f, -0.2f, 0.9f})
                m.paint(paints::iron())
                    .boxBetween({x - 0.06f, -0.015f, coffinHinge.z - 0.04f}, {x + 0.06f, 0.02f, -0.1f});
        });
    });
}

Mesh walkInWardrobe(Vec3 size) {
    return makeMesh(named("walk-in wardrobe", size), [&](MeshBuilder& m) {
        const Vec3 half = size / 2.0f;
        const float top = size.y - 0.3f;
        m.paint(paints::planks(rgb(0x5d4631)));
        m.boxBetween({-half.x + wardrobeWall, 0, -half.z}, {half.x - wardrobeWall, top, -half.z + wardrobeWall});
        m.boxBetween({-half.x + wardrobeWall, 0, -half.z + wardrobeWall},
                     {half.x - wardrobeWall, 0.03f, half.z - 0.1f});
        for (float side : {-1.0f, 1.0f}) {
            m.paint(paints::planks(rgb(0x5d4631)));
            m.boxBetween({side * half.x, 0, -half.z}, {side * (half.x - wardrobeWall), top, half.z - 0.1f});
            m.paint(paints::walnut())
                .box({side * (half.x - 0.06f), top / 2, half.z - 0.08f}, {0.22f, top, 0.22f}, 0.03f);
        }
        // The shift in z matches the extra depth, so the cornice juts out in front while its back
        // stays at -half.z.
        m.box({0, top + 0.08f, 0.03f}, {size.x + 0.14f, 0.16f, size.z + 0.06f}, 0.02f);
        m.box({0, top + 0.23f, 0.08f}, {size.x + 0.34f, 0.14f, size.z + 0.16f}, 0.05f);

        const Vec3 rail{0, top - 0.5f, -half.z + 0.7f};
        m.paint(paints::brass())
            .cylinder(rail - Vec3(half.x - 0.1f, 0, 0), rail + Vec3(half.x - 0.1f, 0, 0), 0.035f, 6);
        // The coats' offsets and lengths don't scale with size. The longest, at 2.7, clears the
        // floor board only if size.y is above 3.53.
        hangingCoat(m, rail + Vec3(-1.42f, 0, 0), 2.6f, rgb(0x24222a));
        hangingCoat(m, rail + Vec3(-1.12f, 0, 0), 2.1f, rgb(0xb9b29c));
        hangingCoat(m, rail + Vec3(1.15f, 0, 0), 2.5f, rgb(0x4b2540));
        hangingCoat(m, rail + Vec3(1.44f, 0, 0), 2.7f, rgb(0x24222a));
    });
}

Mesh slattedDoor(float width, float height) {
    return makeMesh(named("slatted door", width, height), [&](MeshBuilder& m) {
        // The stile takes the sign of width, so the same sums serve both hands: with width -1.5
        // the stiles cover 0 to -0.18 and -1.32 to -1.5.
        const float stile = std::copysign(0.18f, width), slatsFrom = 1.5f, slatsTo = height - 0.3f;
        m.paint(paints::walnut());
        for (float x : {0.0f, width - stile}) m.boxBetween({x, 0.05f, -0.05f}, {x + stile, height, 0.05f}, 0.015f);
        for (const Vec2& rail : {Vec2(0.05f, 0.35f), Vec2(slatsFrom - 0.2f, slatsFrom), Vec2(slatsTo, height)})
            m.boxBetween({stile, rail.x, -0.04f}, {width - stile, rail.y, 0.04f});
        m.boxBetween({stile, 0.35f, -0.015f}, {width - stile, slatsFrom - 0.2f, 0.015f});
        // With height 4 the slats sit from 1.62 to 3.62, eleven in all.
        for (float y = slatsFrom + 0.12f; y < slatsTo; y += 0.2f)
            m.group(at({width / 2, y, 0}, Vec3(35, 0, 0)), [&] {
                m.box({0, 0, 0}, {std::abs(width - 2 * stile), 0.02f, 0.13f});
            });
        m.paint(paints::brass()).sphere({width - stile / 2, 1.9f, 0.1f}, 0.06f, 6);
    });
}

Mesh sashFrame(Vec2 size, bool withHandle) {
    return makeMesh(named("sash frame", size, int(withHandle)), [&](MeshBuilder& m) {
        const Vec2 half = size / 2.0f;
        m.paint(paints::paintedWood());
        for (float side : {-1.0f, 1.0f}) {
            m.box({side * (half.x - 0.07f), 0, 0}, {0.14f, size.y, 0.09f}, 0.015f);
            m.box({0, side * (half.y - 0.07f), 0}, {size.x - 0.28f, 0.14f, 0.08f}, 0.015f);
            m.box({side * half.x / 3, 0, 0}, {0.045f, size.y - 0.28f, 0.05f});
        }
        if (!withHandle) return;
        const float y = -half.y + 0.08f;
        for (float z : {-1.0f, 1.0f})
            m.paint(paints::brass())
                .tube({{-0.2f, y, z * 0.03f}, {-0.16f, y, z * 0.13f}, {0.16f, y, z * 0.13f}, {0.2f, y, z * 0.03f}},
                      0.025f);
    });
}

Mesh pane(Vec2 size) {
    return makeMesh(named("pane", size), [&](MeshBuilder& m) {
        // The frame's opening is 0.28 smaller than size, so the glass runs 0.04 into the wood on
        // each side.
        m.paint(glowing(rgb(0x8fa6c4, 0.1f), 0.4f)).box({0, 0, 0}, {size.x - 0.2f, size.y - 0.2f, 0.01f});
    });
}

}  // namespace art
