/*
 * Builds the household items as small painted meshes. Each public function fills a MeshBuilder
 * inside makeMesh; the two melons share addRind, which draws the shell either whole or up to the
 * waist. Most paints go through vivid, which gives them a glow. Where the colour changes along a
 * turned shape, one profile starts at the point where the last one stopped. Details laid on a
 * surface are sunk a little into it or raised a little above it, so that faces do not coincide.
 */
#include "art/items/item_kit.h"
#include "art/items/items.h"

namespace art::item {
namespace {

using namespace finish;

// Half the size along each axis. The y value is also the height of the centre, since the melon
// rests on y = 0.
const Vec3 melonRadii{0.37f, 0.28f, 0.28f};

/// A melon's striped rind, from the tip at +x to `endDegrees` along it: 90 is its waist, 180 its other tip.
void addRind(MeshBuilder& mesh, float endDegrees) {
    // The number of stripes must be even, or two of one colour would meet where the ring closes.
    constexpr int stripes = 14, steps = 6;
    for (int stripe = 0; stripe < stripes; ++stripe) {
        std::vector<MeshBuilder::Points3> rows;
        for (int step = 0; step <= steps; ++step) {
            // Starting at 4 degrees instead of 0 keeps the first row from shrinking to a point.
            // The hole that remains, about 0.02 in radius, is covered by the stem added at the
            // end.
            const float along = glm::radians(blend(4.0f, endDegrees, float(step) / steps));
            auto& row = rows.emplace_back();
            // Neighbouring stripes compute their common edge from the same number, so the sheets
            // meet without a crack.
            for (const int edge : {stripe, stripe + 1}) {
                const float around = 2 * pi * float(edge) / stripes;
                row.push_back(melonRadii * Vec3(std::cos(along), 1 + std::sin(along) * std::cos(around),
                                                std::sin(along) * std::sin(around)));
            }
        }
        mesh.paint(vivid(cloth(stripe % 2 ? 0x27702e : 0x94cc5c))).sheet(rows);
    }
    mesh.paint(vivid(0x6b5a2c)).cone({0.35f, 0.28f, 0}, {0.43f, 0.3f, 0}, 0.035f, 0.015f, 6);
}

}  // namespace

Mesh vase() {
    return makeMesh("blue vase", [](MeshBuilder& mesh) {
        mesh.paint(vivid(0xe6ecf2)).lathe(Vec3(0), {{0, 0}, {0.13f, 0}, {0.12f, 0.05f}, {0.2f, 0.2f}, {0.235f, 0.32f}});
        mesh.paint(vivid(0x2d55a8)).lathe(Vec3(0), {{0.235f, 0.32f}, {0.235f, 0.41f}, {0.2f, 0.49f}});
        // The profile climbs to the lip at 0.8 and then turns back down inside to the axis at
        // 0.62, which makes a hollow neck with a closed bottom.
        mesh.paint(vivid(0xe6ecf2))
            .lathe(Vec3(0), {{0.2f, 0.49f}, {0.09f, 0.6f}, {0.08f, 0.7f}, {0.13f, 0.8f}, {0.06f, 0.7f}, {0, 0.62f}});
        mesh.paint(vivid(0x2d55a8))
            .ring({0, 0.8f, 0}, axis::up, 0.128f, 0.014f, 12)
            .ring({0, 0.04f, 0}, axis::up, 0.125f, 0.016f, 12);
    });
}

Mesh secondVase() {
    return makeMesh("clay vase", [](MeshBuilder& mesh) {
        mesh.paint(vivid(cloth(0xd0703c)));
        mesh.lathe(Vec3(0), {{0, 0},
                             {0.14f, 0},
                             {0.25f, 0.16f},
                             {0.27f, 0.3f},
                             {0.2f, 0.44f},
                             {0.12f, 0.51f},
                             {0.16f, 0.63f},
                             {0.1f, 0.53f},
                             {0, 0.48f}});
        // Both ends of a handle start just inside the wall: at height 0.56 the neck is about 0.137
        // wide against 0.13, and at 0.35 the body is 0.245 against 0.24.
        for (const float side : {-1.0f, 1.0f})
            mesh.tube({{0.13f * side, 0.56f, 0},
                       {0.28f * side, 0.58f, 0},
                       {0.33f * side, 0.47f, 0},
                       {0.24f * side, 0.35f, 0}},
                      0.026f);
        mesh.paint(vivid(0x2b1d16))
            .ring({0, 0.3f, 0}, axis::up, 0.265f, 0.016f, 12)
            .ring({0, 0.2f, 0}, axis::up, 0.252f, 0.012f, 12);
    });
}

Mesh melon() {
    return makeMesh("melon", [](MeshBuilder& mesh) { addRind(mesh, 179); });
}

Mesh melonHalf() {
    return makeMesh("melon half", [](MeshBuilder& mesh) {
        addRind(mesh, 90);
        // The cut faces -x, so `out` points that way. The pale disc ends at x = -0.004 and the red
        // one at -0.008, which keeps the red in front.
        const Vec3 middle{0, melonRadii.y, 0}, out{-0.004f, 0, 0};
        mesh.paint(vivid(0xdfeec0)).cylinder(middle - out, middle + out, 0.275f, 14);
        mesh.paint(vivid(cloth(0xf2404a))).cylinder(middle, middle + out * 2.0f, 0.24f, 14);
        mesh.paint(plain(rgb(0x1c1210)));
        // The seeds alternate between two distances from the middle. They reach to x = -0.013, so
        // they stand 0.005 out of the red.
        for (const Vec2& seed : rosette({0, 0}, 8, {0.15f, 0.11f}))
            mesh.box(middle + Vec3(0, seed), {0.026f, 0.03f, 0.02f});
    });
}

Mesh teddy() {
    return makeMesh("teddy", [](MeshBuilder& mesh) {
        const Paint fur = vivid(cloth(0xb57a44)), pale = vivid(cloth(0xf0d2a0));
        mesh.paint(fur)
            .ellipsoid({0, 0.25f, 0}, {0.2f, 0.25f, 0.17f}, 8)
            .ellipsoid({0, 0.6f, -0.02f}, {0.19f, 0.165f, 0.165f});
        for (const float side : {-1.0f, 1.0f}) {
            // Fur has to be set again here, because the previous side ended with the red of the
            // bow.
            mesh.paint(fur).ellipsoid({0.15f * side, 0.74f, 0}, {0.07f, 0.07f, 0.035f}, 6);
            mesh.ellipsoid({0.15f * side, 0.08f, -0.17f}, {0.085f, 0.08f, 0.17f}, 6);
            // The turn about z changes sign with the side, so the arms mirror each other; the turn
            // about x is the same for both.
            mesh.group(at({0.22f * side, 0.33f, -0.06f}, Vec3(30, 0, 30 * side)), [&] {
                mesh.ellipsoid(Vec3(0), {0.065f, 0.15f, 0.065f}, 6);
            });
            mesh.paint(pale).ellipsoid({0.15f * side, 0.085f, -0.31f}, {0.055f, 0.06f, 0.035f}, 6);
            mesh.paint(vivid(0xb42330))
                .extrude({0, 0.45f, -0.15f}, {{0, 0}, {0.12f * side, 0.055f}, {0.12f * side, -0.055f}}, 0.04f);
        }
        mesh.paint(pale)
            .ellipsoid({0, 0.56f, -0.16f}, {0.08f, 0.06f, 0.065f}, 6)
            .ellipsoid({0, 0.24f, -0.08f}, {0.13f, 0.16f, 0.11f}, 8);
        // One eye is a button; the other has been stitched shut.
        mesh.paint(plain(rgb(0x150f0d)))
            .sphere({0, 0.585f, -0.22f}, 0.026f, 5)
            .sphere({-0.075f, 0.65f, -0.16f}, 0.028f, 6);
        // The two strokes lean opposite ways and cross at height 0.65, level with the button.
        for (const float lean : {-0.028f, 0.028f})
            mesh.cylinder({0.048f, 0.65f - lean, -0.174f}, {0.104f, 0.65f + lean, -0.152f}, 0.009f, 4);
    });
}

Mesh meat() {
    return makeMesh("meat", [](MeshBuilder& mesh) {
        constexpr float y = 0.16f;
        // Turned by 90 about z, the profile's height runs towards -x: its base, the cut face, lies
        // at x = 0.38 and its thin end at 0.38 - 0.52 = -0.14.
        mesh.group(at({0.38f, y, 0}, Vec3(0, 0, 90)), [&] {
            mesh.paint(vivid(cloth(0xf27078))).lathe(Vec3(0), {{0, 0}, {0.125f, 0}});
            mesh.paint(vivid(0xf6e2d0))
                .lathe(Vec3(0), {{0.125f, 0}, {0.15f, 0.01f}})
                .cylinder({0, -0.012f, 0}, {0, 0.01f, 0}, 0.035f, 6);
            mesh.paint(vivid(cloth(0xb83a34)))
                .lathe(Vec3(0), {{0.15f, 0.01f}, {0.17f, 0.14f}, {0.145f, 0.3f}, {0.07f, 0.46f}, {0.03f, 0.52f}});
        });
        // Starts at x = -0.1, where the meat is still about 0.057 in radius, so the end of the
        // bone is hidden.
        mesh.paint(vivid(0xf0e8d4)).cylinder({-0.1f, y, 0}, {-0.33f, y, 0}, 0.036f, 6);
        mesh.sphere({-0.34f, y, 0.04f}, 0.052f, 6).sphere({-0.34f, y, -0.04f}, 0.052f, 6);
    });
}

Mesh book() {
    return makeMesh("secret book", [](MeshBuilder& mesh) {
        mesh.paint(vivid(cloth(0x8e2030)))
            .box({0, 0.012f, 0}, {0.48f, 0.024f, 0.62f}, 0.006f)
            .box({0, 0.148f, 0}, {0.48f, 0.024f, 0.62f}, 0.006f);
        mesh.box({-0.235f, 0.08f, 0}, {0.06f, 0.164f, 0.624f}, 0.024f);
        // The pages reach 0.001 into either cover, leaving no slit, and are smaller than the
        // covers, which therefore overhang.
        mesh.paint(vivid(wood(0xfff0cc))).box({0, 0.08f, 0}, {0.44f, 0.114f, 0.58f});
        mesh.paint(vivid(brass()))
            .ring({0.02f, 0.16f, 0}, axis::up, 0.13f, 0.012f, 12)
            .box({0.22f, 0.08f, 0}, {0.08f, 0.18f, 0.08f}, 0.01f);
        // Eight corners with two radii by turns make a four-pointed star. It goes from 0.15 to
        // 0.17 while the cover ends at 0.16, so half of it shows.
        slab(mesh, rosette({0.02f, 0}, 8, {0.11f, 0.035f}), 0.15f, 0.17f);
        for (const float z : {-0.22f, 0.22f}) mesh.box({-0.235f, 0.08f, z}, {0.072f, 0.174f, 0.03f}, 0.012f);
    });
}

}  // namespace art::item
