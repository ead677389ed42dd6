/*
 * Builds a crossbow, its dart, a shell and a shotgun that can be had whole, in parts or in the
 * hand. Three helpers draw the barrels, action and stock in one shared space, with the muzzle
 * towards positive x, so they fit together without further placing. shotgun() lays all three down
 * as one group, shotgunPart() centres a single one, and the held meshes keep the shared space as
 * it is. A shift of the joint in one helper therefore has to be matched in the others.
 */
#include "art/items/item_kit.h"
#include "art/items/items.h"

namespace art::item {
namespace {

using namespace finish;

void addBarrels(MeshBuilder& mesh) {
    for (const float z : {-0.04f, 0.04f}) {
        mesh.paint(vivid(metal(0x737e8c))).cone({-0.06f, 0.07f, z}, {1.0f, 0.07f, z}, 0.046f, 0.04f, 8);
        // The dark cores stick out by 0.004 at both ends of the barrels, from -0.064 to 1.004, and
        // so look like open bores.
        mesh.paint(plain(rgb(0x0c0c0e))).cylinder({-0.064f, 0.07f, z}, {1.004f, 0.07f, z}, 0.028f, 6);
    }
    mesh.paint(vivid(brass())).sphere({0.96f, 0.115f, 0}, 0.016f, 5);
    mesh.paint(vivid(wood(0xa8663a))).box({0.27f, 0.015f, 0}, {0.46f, 0.09f, 0.15f}, 0.03f);
}

void addAction(MeshBuilder& mesh) {
    mesh.paint(vivid(steel()));
    // The step in the outline takes the barrels: they start at x = -0.06, just in front of the
    // wall at -0.07, and their undersides at 0.024 sit just above the ledge at 0.02.
    mesh.extrude(Vec3(0),
                 {{0.04f, 0.02f},
                  {0.04f, -0.04f},
                  {-0.34f, -0.06f},
                  {-0.34f, 0.06f},
                  {-0.14f, 0.12f},
                  {-0.07f, 0.12f},
                  {-0.07f, 0.02f}},
                 0.16f);
    // A single box gives the plates on both sides. It is 0.172 deep against the body's 0.16, which
    // leaves 0.006 proud on each, and makes this the widest part of the action.
    mesh.paint(vivid(brass())).box({-0.2f, 0.015f, 0}, {0.18f, 0.07f, 0.172f}, 0.01f);
    mesh.tube({{-0.1f, -0.04f, 0}, {-0.13f, -0.14f, 0}, {-0.26f, -0.16f, 0}, {-0.32f, -0.05f, 0}}, 0.014f, 4);
    mesh.paint(vivid(iron())).tube({{-0.22f, -0.04f, 0}, {-0.22f, -0.09f, 0}, {-0.19f, -0.12f, 0}}, 0.013f, 4);
    for (const float z : {-0.05f, 0.05f})
        mesh.tube({{-0.22f, 0.07f, z}, {-0.22f, 0.15f, z}, {-0.28f, 0.19f, z}}, 0.018f, 4);
}

void addStock(MeshBuilder& mesh) {
    mesh.paint(vivid(wood(0xa8663a)));
    // The front edge at -0.33 lies 0.01 inside the action, which ends at -0.34, so no gap opens
    // between them.
    mesh.extrude(Vec3(0),
                 {{-0.33f, 0.055f},
                  {-0.33f, -0.055f},
                  {-0.47f, -0.13f},
                  {-0.55f, -0.11f},
                  {-0.95f, -0.27f},
                  {-0.95f, 0},
                  {-0.58f, 0.02f},
                  {-0.5f, -0.01f}},
                 0.12f);
    mesh.paint(vivid(brass())).box({-0.96f, -0.135f, 0}, {0.04f, 0.29f, 0.135f}, 0.012f);
}

}  // namespace

Mesh crossbow(bool drawn) {
    return makeMesh(named("crossbow", drawn), [&](MeshBuilder& mesh) {
        constexpr float top = 0.2f;
        mesh.paint(vivid(wood(0xb07844)));
        mesh.extrude(Vec3(0),
                     {{0.62f, top},
                      {0.62f, 0.11f},
                      {-0.1f, 0.08f},
                      {-0.28f, 0.04f},
                      {-0.7f, 0},
                      {-0.7f, 0.17f},
                      {-0.3f, 0.15f},
                      {-0.2f, top}},
                     0.1f);
        mesh.paint(vivid(brass()))
            .box({0.52f, 0.155f, 0}, {0.1f, 0.11f, 0.12f}, 0.012f)
            .box({-0.12f, top, 0}, {0.09f, 0.07f, 0.07f}, 0.012f);
        mesh.tube({{-0.1f, 0.09f, 0}, {-0.14f, 0.02f, 0}, {-0.3f, 0.01f, 0}}, 0.014f, 4);
        mesh.paint(vivid(iron())).ring({0.7f, 0.15f, 0}, axis::up, 0.1f, 0.016f, 8);
        // The bend moves the tips back and inwards together. At 0.26 they are at x = 0.26 and z =
        // 0.516 either way, at 0.14 they are at x = 0.38 and z = 0.564.
        const float bend = drawn ? 0.26f : 0.14f;
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 tip{0.52f - bend, top + 0.01f, side * (0.62f - bend * 0.4f)};
            mesh.paint(vivid(metal(0x8c939c)))
                .tube({{0.52f, 0.17f, 0},
                       {0.52f - bend * 0.12f, 0.18f, side * 0.2f},
                       {0.52f - bend * 0.5f, 0.195f, side * 0.39f},
                       tip},
                      0.036f, 6, 0.016f);
            // Each half of the string runs from a tip to the middle. Undrawn, it ends at the tip's
            // own x, so the string is straight; drawn, it ends at -0.08, against the brass block
            // that spans -0.165 to -0.075.
            mesh.paint(vivid(0xe8dfc4)).cylinder(tip, {drawn ? -0.08f : tip.x, top + 0.012f, 0}, 0.008f, 4);
        }
    });
}

Mesh dart() {
    return makeMesh("dart", [](MeshBuilder& mesh) {
        constexpr float y = 0.06f;
        mesh.paint(vivid(steel()))
            .cylinder({-0.34f, y, 0}, {0.22f, y, 0}, 0.016f, 6)
            .cone({0.2f, y, 0}, {0.38f, y, 0}, 0.016f, 0.003f, 5);
        mesh.paint(glowing(rgb(0x5fe0a0), 0.45f)).cylinder({0.02f, y, 0}, {0.18f, y, 0}, 0.034f, 8);
        mesh.paint(vivid(brass()))
            .cylinder({-0.01f, y, 0}, {0.025f, y, 0}, 0.038f, 8)
            .cone({0.175f, y, 0}, {0.23f, y, 0}, 0.038f, 0.016f, 8);
        mesh.paint(vivid(0xe8362c));
        // The outline has its root on the shaft's axis and is turned about it. At 120 and 240
        // degrees a fin 0.09 high reaches down 0.045, which clears the ground from the axis height
        // of 0.06.
        for (const float turn : {0.0f, 120.0f, 240.0f})
            mesh.group(at({0, y, 0}, Vec3(turn, 0, 0)), [&] {
                mesh.extrude(Vec3(0), {{-0.12f, 0}, {-0.26f, 0.08f}, {-0.37f, 0.09f}, {-0.33f, 0}}, 0.008f);
            });
    });
}

Mesh shell() {
    return makeMesh("shell", [](MeshBuilder& mesh) {
        // This is the radius of the rim, the widest part, so the shell rests on its rim.
        constexpr float y = 0.085f;
        mesh.paint(vivid(0xd0302a))
            .cylinder({-0.08f, y, 0}, {0.18f, y, 0}, 0.07f)
            .cone({0.18f, y, 0}, {0.2f, y, 0}, 0.07f, 0.045f);
        mesh.paint(vivid(brass()))
            .cylinder({-0.18f, y, 0}, {-0.08f, y, 0}, 0.074f)
            .cylinder({-0.2f, y, 0}, {-0.18f, y, 0}, 0.085f);
    });
}

Mesh shotgun() {
    return makeMesh("shotgun", [](MeshBuilder& mesh) {
        mesh.group(lyingAt({0, 0.086f, 0.05f}), [&] {
            addBarrels(mesh);
            addAction(mesh);
            addStock(mesh);
        });
    });
}

Mesh shotgunPart(int part) {
    return makeMesh(named("shotgun part", part), [&](MeshBuilder& mesh) {
        // These offsets share their order with the helpers below, and part must be 0, 1 or 2
        // because it indexes both lists unchecked. The x values cancel each part's middle: the
        // barrels run from -0.064 to 1.004, so they move by -0.47. The heights are half the parts'
        // widths, such as 0.172 / 2 = 0.086 for the action.
        const Vec3 centring[] = {{-0.47f, 0.086f, -0.04f}, {0.15f, 0.086f, 0}, {0.65f, 0.068f, 0.11f}};
        mesh.group(lyingAt(centring[part]), [&] {
            std::array{addBarrels, addAction, addStock}[std::size_t(part)](mesh);
        });
    });
}

Mesh heldBarrels() {
    return makeMesh("held barrels", [](MeshBuilder& mesh) { addBarrels(mesh); });
}

// The action stays with the stock, and the origin is that of heldBarrels(), so the two meshes
// close up when they are given the same pose.
Mesh heldStock() {
    return makeMesh("held stock", [](MeshBuilder& mesh) {
        addAction(mesh);
        addStock(mesh);
    });
}

}  // namespace art::item
