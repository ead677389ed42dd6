/*
 * Builds the tunnel's barricade, sliding slab, pressure plate with its rim, and the table and
 * tiles of a picture puzzle. Heights count from y = 0 at the foot. Frames and signs are drawn
 * upright in the x-y plane, then a group turns them by 90 degrees where they must lie flat. The
 * picture is computed by a function of position, and every tile shows its own ninth of it.
 */
#include "art/kit/canvas.h"
#include "art/mechanisms/fittings.h"
#include "art/mechanisms/leaves.h"

namespace art {

namespace {

/// A moth before the moon.
Color moth(Vec2 p) {
    // Folds the left half onto the right, so x = 0.3 reads as 0.7. Shapes measured from `half`
    // come out as mirrored pairs, those from `p` once.
    const Vec2 half{0.5f + std::abs(p.x - 0.5f), p.y};
    Color color = rgb(0x2f4262);
    // Each call paints over the ones before, so the order runs from the back to the front: border,
    // moon, wings, wing spots, body.
    const auto draw = [&](unsigned hex, float distance) { color = blend(color, rgb(hex), coverage(distance)); };
    // The absolute value turns a filled shape into a line along its edge, here 0.016 wide.
    draw(0xc9a850, std::abs(toBox(p, Vec2(0.5f), Vec2(0.465f))) - 0.008f);
    draw(0xe2dab8, toCircle(p, Vec2(0.5f), 0.41f));
    draw(0x8a5a38, toPolygon(half, {{0.5f, 0.52f}, {0.78f, 0.46f}, {0.74f, 0.27f}, {0.58f, 0.25f}}) - 0.02f);
    draw(0x5a3a2c, toPolygon(half, {{0.5f, 0.6f}, {0.88f, 0.74f}, {0.82f, 0.5f}, {0.5f, 0.48f}}) - 0.02f);
    draw(0xd9b45a, std::abs(toCircle(half, {0.74f, 0.59f}, 0.04f)) - 0.012f);
    draw(0x241a16, std::min(toEllipse(p, {0.5f, 0.48f}, {0.045f, 0.19f}),
                            toSegment(half, {0.51f, 0.66f}, {0.6f, 0.82f}) - 0.007f));
    return shade(color, 0.85f + 0.2f * fractalNoise(p, {10, 10}));
}

/// The lozenge that marks the plates and the door that they work.
void addSign(MeshBuilder& mesh, const Pose& pose) {
    mesh.paint(paints::brass()).group(pose, [&] {
        // A square of 0.85 stood on its corner is about 1.2 across, so the face that carries it
        // must be larger.
        mesh.group(at(Vec3(0), Vec3(0, 0, 45)), [&] { addFrame(mesh, Vec3(0), Vec2(0.85f), 0.09f, 0.04f); });
        mesh.cylinder({0, 0, -0.02f}, {0, 0, 0.02f}, 0.14f, 8);
    });
}

}  // namespace

Mesh barricade(Vec2 size) {
    return makeMesh(named("barricade", size), [&](MeshBuilder& mesh) {
        const float half = size.x / 2;
        mesh.paint(paints::oldWood());
        for (float x : {0.45f - half, half - 0.45f}) mesh.box({x, size.y / 2, -0.04f}, {0.22f, size.y, 0.08f}, 0.015f);
        for (int i = 0; i < 5; ++i) {
            // The tilt lowers one end and raises the other by the same amount: a noise of 0.9
            // gives 0.2. It depends only on the board's number, so the barricade looks the same
            // each time.
            const float y = 0.5f + 0.68f * float(i), tilt = (hashNoise(i, 3) - 0.5f) * 0.5f;
            mesh.paint(paints::oldWood().tinted(shade(rgb(0xb8a688), 0.8f + 0.25f * hashNoise(i, 5))));
            // The fourth board stops at x = 0.2, as if broken off.
            mesh.beam({-half, y - tilt, 0.03f}, {i == 3 ? 0.2f : half, y + tilt, 0.03f}, {0.06f, 0.34f}, 0.012f);
        }
        mesh.paint(paints::rust());
        for (int i = -6; i <= 6; ++i) {
            const float x = float(i) * 0.19f;
            // The chain hangs in a parabola, from 1.85 in the middle to about 2.24 at x = 1.14.
            // Every other link is turned, and the test also holds for negative odd numbers, whose
            // remainder is -1.
            mesh.ring({x, 1.85f + x * x * 0.3f, 0.13f}, i % 2 ? axis::up : axis::forward, 0.1f, 0.022f, 6);
        }
        mesh.box({0, 1.55f, 0.14f}, {0.34f, 0.3f, 0.12f}, 0.04f)
            .ring({0.05f, 1.72f, 0.14f}, axis::forward, 0.11f, 0.025f, 8);
    });
}

Mesh slidingSlab(Vec3 size) {
    return makeMesh(named("sliding slab", size), [&](MeshBuilder& mesh) {
        mesh.paint(paints::stone()).box({0, size.y / 2, 0}, size);
        addFrame(mesh.paint(paints::iron()), {0, size.y / 2, 0}, {size.x - 0.7f, size.y - 0.4f}, 0.14f, size.z + 0.05f);
        for (float face : {-1.0f, 1.0f}) addSign(mesh, at({0, 2.3f, face * size.z / 2}));
    });
}

Mesh pressureSlab(Vec3 size) {
    return makeMesh(named("pressure slab", size), [&](MeshBuilder& mesh) {
        // Leaves 0.12 free on each side. A pressureRim of the same size has bars 0.1 wide, so 0.02
        // of play remains.
        mesh.paint(paints::stone(rgb(0xa5a195))).box({0, size.y / 2, 0}, size - Vec3(0.24f, 0, 0.24f), 0.03f);
        addSign(mesh, at({0, size.y, 0}, Vec3(90, 0, 0)));
    });
}

Mesh pressureRim(Vec3 size) {
    return makeMesh(named("pressure rim", size), [&](MeshBuilder& mesh) {
        mesh.paint(paints::iron()).group(at({0, 0.02f, 0}, Vec3(90, 0, 0)), [&] {
            addFrame(mesh, Vec3(0), {size.x, size.z}, 0.1f, 0.04f);
        });
    });
}

Mesh tileTable(Vec3 size, float boardWidth) {
    return makeMesh(named("tile table", size, boardWidth), [&](MeshBuilder& mesh) {
        mesh.paint(paints::stone())
            .lathe(Vec3(0), {{1, 0}, {1, 0.18f}, {0.6f, 0.3f}, {0.5f, 0.5f}, {1, size.y - 0.25f}}, 8);
        mesh.box({0, size.y - 0.14f, 0}, {size.x, 0.26f, size.z}, 0.05f);
        mesh.paint(paints::soot()).box({0, size.y - 0.01f, 0}, {boardWidth, 0.02f, boardWidth});
        mesh.paint(paints::brass()).group(at({0, size.y + 0.03f, 0}, Vec3(90, 0, 0)), [&] {
            // The bars take up the added 0.2, so the opening is exactly boardWidth.
            addFrame(mesh, Vec3(0), Vec2(boardWidth + 0.2f), 0.1f, 0.1f);
        });
    });
}

Mesh pictureTile(int column, int row) {
    return makeMesh(named("picture tile", column, row), [&](MeshBuilder& mesh) {
        mesh.paint(paints::bone()).box({0, 0.03f, 0}, {0.49f, 0.06f, 0.49f}, 0.012f);
        // A face takes its part of the picture from where it is drawn, before the group moves it.
        const Vec3 c{0.5f * float(column) + 0.25f, 0, 0.5f * float(row) + 0.25f};
        constexpr float h = 0.23f;
        // Moving back by c puts the face at the tile's middle again. For column 2, c.x is 1.25, so
        // the face takes x from 1.02 to 1.48 of a picture 1.5 wide. It lies 0.003 above the bone
        // so that it isn't hidden.
        mesh.paint({makeSurface("moth", moth), {}, 1.5f}).group(at(Vec3(0, 0.063f, 0) - c), [&] {
            mesh.face({c + Vec3(-h, 0, -h), c + Vec3(-h, 0, h), c + Vec3(h, 0, h), c + Vec3(h, 0, -h)});
        });
    });
}

}  // namespace art
