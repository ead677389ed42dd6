/*
 * Builds a bed, a sleeper's legs and blood for the bedclothes. The bed lies along x with its head
 * at -x, and its ends, rails, slats and cloth take their places from the constants below. Blanket
 * and sheet are rows of points swept along x, one cloth lifted over the other. The blood is a mesh
 * of its own that relies on the same heights, so moving the cloth means moving the blots too.
 */
#include "art/player/beds.h"

#include "art/kit/canvas.h"
#include "art/paints.h"

namespace art {
namespace {

constexpr float endX = 2.38f, sideZ = 1.36f, railY = 0.9f;
// The blanket's upper face, from which the drapes and the blots are measured.
constexpr float blanketTop = mattressTop + 0.05f;

/// A head or foot of rods, with a bowed top rail and knobs.
void metalEnd(MeshBuilder& m, float x, float height, const Paint& metal) {
    // The rail is highest in the middle: with a height of 2.6 it is at 2.5 there and at about 2.2
    // by the posts.
    const auto railHeight = [&](float z) { return height - 0.1f - 0.16f * z * z; };
    MeshBuilder::Points3 rail;
    m.paint(metal);
    for (int i = -4; i <= 4; ++i) {
        const float z = sideZ * float(i) / 4;
        rail.push_back({x, railHeight(z), z});
        // The outermost points lie on the posts, so they get no rod.
        if (std::abs(i) < 4) m.cylinder({x, railY + 0.1f, z}, rail.back(), 0.022f, 5);
    }
    m.tube(rail, 0.04f).cylinder({x, railY + 0.1f, -sideZ}, {x, railY + 0.1f, sideZ}, 0.04f, 6);
    for (float z : {-sideZ, sideZ}) {
        // The paint is set again for each post, because the knob leaves brass in force.
        m.paint(metal).cylinder({x, 0, z}, {x, height - 0.2f, z}, 0.06f, 8);
        m.paint(paints::brass()).sphere({x, height - 0.12f, z}, 0.11f, 8);
    }
}

/// A head or foot of one shaped board between turned posts.
void woodenEnd(MeshBuilder& m, float x, float height) {
    m.paint(paints::walnut());
    const MeshBuilder::Points2 post{{0.06f, 0},
                                    {0.11f, 0.5f},
                                    {0.07f, 0.62f},
                                    {0.11f, 0.75f},
                                    {0.11f, height - 0.45f},
                                    {0.05f, height - 0.36f},
                                    {0.12f, height - 0.22f},
                                    {0, height - 0.08f}};
    for (float z : {-sideZ, sideZ}) m.lathe({x, 0, z}, post, 8);
    // The shoulders at height - 0.6 must stay above the lower edge at 0.82, so height has to
    // exceed 1.42.
    const MeshBuilder::Points2 board{{-sideZ, 0.82f},         {sideZ, 0.82f},          {sideZ, height - 0.6f},
                                     {0.8f, height - 0.45f},  {0.4f, height - 0.15f},  {0, height - 0.05f},
                                     {-0.4f, height - 0.15f}, {-0.8f, height - 0.45f}, {-sideZ, height - 0.6f}};
    // The outline is drawn across x and turned to run across the bed. It is symmetrical, so the
    // direction of the turn doesn't matter.
    m.group(at({x, 0, 0}, 90), [&] { m.extrude({0, 0, 0}, board, 0.09f); });
}

/// Cloth laid across the bed from one x to another, hanging down both sides in folds.
void drape(MeshBuilder& m, float fromX, float toX, int folds, float lift) {
    std::vector<MeshBuilder::Points3> rows;
    for (int i = 0; i <= folds; ++i) {
        const float x = blend(fromX, toX, float(i) / float(folds));
        const float wave = 0.04f * std::sin(x * 5), top = blanketTop + lift, side = sideZ + lift;
        // A lift of 0.025 raises the hem by 0.075, so the upper cloth ends above the lower one's
        // edge.
        const float hem = 0.78f + 0.05f * std::sin(x * 3) + lift * 3;
        rows.push_back({{x, hem, -side - 0.08f - wave},
                        {x, top - 0.12f, -side - 0.03f},
                        {x, top, -side + 0.14f},
                        {x, top, side - 0.14f},
                        {x, top - 0.12f, side + 0.03f},
                        {x, hem, side + 0.08f + wave}});
    }
    m.sheet(rows);
}

void bedding(MeshBuilder& m, Color blanket) {
    m.paint(paints::pine());
    for (int slat = -3; slat <= 3; ++slat)
        m.box({float(slat) * 0.66f, railY - 0.02f, 0}, {0.24f, 0.06f, 2 * sideZ - 0.1f});
    // The mattress begins 0.01 above the slats.
    m.paint(paints::ticking()).boxBetween({-2.3f, railY + 0.02f, -1.31f}, {2.3f, mattressTop, 1.31f}, 0.1f);
    m.paint(paints::linen()).ellipsoid({-1.78f, mattressTop + 0.12f, 0}, {0.48f, 0.19f, 0.9f});
    // The turned-down sheet overlaps the blanket from x = -0.9 to -0.6, and its lift keeps it on
    // top there.
    drape(m, -1.15f, -0.6f, 2, 0.025f);
    drape(m.paint(paints::cloth(blanket)), -0.9f, 2.28f, 10, 0);
}

/// A flat, ragged blot.
void blot(MeshBuilder& m, Vec3 center, float radius, int seed) {
    MeshBuilder::Points2 outline;
    constexpr int corners = 28;
    for (int i = 0; i < corners; ++i) {
        const float round = float(i) / corners, angle = 2 * pi * round;
        // A noise of 0 gives 0.45 of the radius and 1 gives 1.05. The seed picks the outline, so a
        // blot keeps its shape.
        const float reach = radius * (0.45f + 0.6f * smoothNoise({round, 0}, {9, 1}, seed));
        outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * reach);
    }
    m.group(at(center, Vec3(90, 0, 0)), [&] { m.extrude({0, 0, 0}, outline, 0.012f); });
}

}  // namespace

Mesh bed(Bedstead bedstead, Color blanket) {
    return makeMesh(named("bed", int(bedstead), blanket), [&](MeshBuilder& m) {
        // Each pair is an end's x and its height: the head is 2.6 high, the foot 2.0.
        for (const Vec2& end : {Vec2(-endX, 2.6f), Vec2(endX, 2.0f)}) {
            if (bedstead == Bedstead::wood) {
                woodenEnd(m, end.x, end.y);
            } else {
                metalEnd(m, end.x, end.y, bedstead == Bedstead::iron ? paints::iron() : paints::brass());
            }
        }
        m.paint(bedstead == Bedstead::wood ? paints::walnut() : paints::iron());
        // The factor of 0.975 brings the rails slightly inside the line of the posts.
        for (float z : {-sideZ, sideZ}) m.box({0, railY, z * 0.975f}, {2 * endX, 0.16f, 0.07f});
        bedding(m, blanket);
    });
}

Mesh sleeper() {
    return makeMesh("sleeper", [](MeshBuilder& m) {
        // Only the legs and feet are drawn, lying along +x with one knee raised. The hips are 0.17
        // up, the same as the tube's radius, so the legs rest on y = 0.
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 hip{0, 0.17f, side * 0.15f}, knee{0.85f, side > 0 ? 0.3f : 0.16f, side * 0.19f};
            const Vec3 ankle{1.6f, 0.11f, side * 0.16f};
            m.paint(paints::cloth(rgb(0x8a8470))).tube({hip - Vec3(0.3f, 0, 0), hip, knee, ankle}, 0.17f, 8, 0.095f);
            m.paint(paints::cloth(rgb(0xd8d0bc))).group(at(ankle + Vec3(0.08f, 0, 0), Vec3(side * 14, 0, -18)), [&] {
                m.ellipsoid({0, 0.1f, 0}, {0.075f, 0.21f, 0.085f}, 8);
            });
        }
    });
}

Mesh bloodOnBed() {
    return makeMesh("blood on the bed", [](MeshBuilder& m) {
        m.paint(plain(rgb(0x7a1212)));
        // This blot lies on the turned-down sheet, 0.025 above the blanket, so it needs 0.035 to
        // be 0.01 clear like the others. Blots are flat and must stay within 1.22 of the middle in
        // z, where the cloth begins to fall.
        blot(m, {-0.88f, blanketTop + 0.035f, 0.55f}, 0.27f, 1);
        blot(m, {0.1f, blanketTop + 0.01f, 0.85f}, 0.36f, 2);
        blot(m, {0.75f, blanketTop + 0.01f, 0.95f}, 0.17f, 3);
        blot(m, {0.5f, blanketTop + 0.01f, -0.9f}, 0.24f, 4);
        blot(m, {1.15f, blanketTop + 0.01f, 0.8f}, 0.08f, 5);
    });
}

}  // namespace art
