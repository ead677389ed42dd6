/*
 * Builds four meshes out of simple painted solids: a gabled house with an open doorway and a
 * furnished inside, a cabinet with a niche and two pegs, a striped shutter and a cogwheel. The
 * public functions hand makeMesh a lambda that fills a MeshBuilder. A paint stays in force until
 * the next one is set, so moving a statement can change its colour. The house's shell follows
 * playhouseSize, but its windows, trim and contents sit at fixed numbers that suit the present
 * size.
 */
#include "art/items/item_kit.h"
#include "art/puzzles/puzzles.h"

namespace art::puzzle {
namespace {

using namespace finish;

constexpr float wall = 0.4f, ridge = 5.9f;
Paint trim() { return paints::paintedWood(rgb(0xe4dcc8)); }

// The walls have no holes, so the window is a slab thicker than the wall, with its pane 0.02 out
// of both faces. Front and back are alike, so one quarter turn suits both side walls.
void addWindow(MeshBuilder& mesh) {
    mesh.paint(glowing(rgb(0xe0a058), 0.7f)).box(Vec3(0), {0.8f, 1, wall + 0.04f});
    mesh.paint(trim());
    // Each pass adds an upright and a rail, thick at the edges and thin in the middle. The rails
    // are 0.02 deeper, so that no faces coincide where they cross.
    for (const float at : {-1.0f, 0.0f, 1.0f}) {
        const float bar = at == 0 ? 0.05f : 0.12f;
        mesh.box({0.42f * at, 0, 0}, {bar, 1.1f, wall + 0.1f}).box({0, 0.52f * at, 0}, {0.98f, bar, wall + 0.12f});
    }
}

void addRoof(MeshBuilder& mesh) {
    const Vec3 half = playhouseSize / 2.0f;
    for (const float side : {-1.0f, 1.0f}) {
        const auto slope = [&](float thickness) {
            return MeshBuilder::Points2{{0, ridge},
                                        {(half.x + 0.3f) * side, playhouseSize.y - 0.15f},
                                        {(half.x + 0.3f) * side, playhouseSize.y - 0.15f + thickness},
                                        {0, ridge + thickness}};
        };
        mesh.paint(paints::slates()).extrude({0, 0, 0.1f}, slope(0.14f), playhouseSize.z + 0.5f);
        mesh.paint(trim()).extrude({0, -0.14f, half.z + 0.38f}, slope(0.32f), 0.08f);
        for (int scallop = 1; scallop < 9; ++scallop) {
            // The discs sit on the lower edge of the board above, hence its drop of 0.14: at the
            // eave 4.4 - 0.15 - 0.14 = 4.11. Starting at 1/9 keeps the two slopes from both
            // putting a disc on the peak.
            const Vec3 at =
                glm::mix(Vec3(0, ridge - 0.14f, half.z + 0.35f),
                         Vec3((half.x + 0.3f) * side, playhouseSize.y - 0.29f, half.z + 0.35f), float(scallop) / 9);
            mesh.cylinder(at, at + Vec3(0, 0, 0.04f), 0.17f, 8);
        }
    }
}

}  // namespace

Mesh playhouse() {
    return makeMesh("playhouse", [](MeshBuilder& mesh) {
        // x reaches the outer face, but z is the middle of the front and back walls: 2.7 - 0.2 =
        // 2.5.
        const float x = playhouseSize.x / 2, height = playhouseSize.y, z = playhouseSize.z / 2 - wall / 2;
        const Paint boards = paints::planks(rgb(0xb85c58));
        // The back wall is whole. The front gets only a lintel here, from 4 to 4.4, over a doorway
        // 2.4 wide.
        mesh.paint(boards)
            .box({0, height / 2, -z}, {2 * x, height, wall})
            .box({0, (height + 4) / 2, z}, {2.4f, height - 4, wall});
        // side means left and right for most parts, but back and front for the gables.
        for (const float side : {-1.0f, 1.0f}) {
            mesh.paint(boards).box({(x - wall / 2) * side, height / 2, 0}, {wall, height, 2 * z - wall});
            mesh.boxBetween({1.2f * side, 0, z - wall / 2}, {x * side, height, z + wall / 2});
            mesh.extrude({0, height, z * side}, {{-x, 0}, {x, 0}, {0, ridge - height}}, wall);
            mesh.paint(trim()).box({1.28f * side, 2.05f, z}, {0.2f, 4.1f, wall + 0.12f}, 0.02f);
            for (const float end : {-z, z})
                mesh.box({(x - 0.12f) * side, height / 2, end * 1.03f}, {0.34f, height, 0.36f}, 0.03f);
            mesh.group(at({2.08f * side, 2.3f, z}), [&] { addWindow(mesh); });
            mesh.group(at({(x - wall / 2) * side, 2.3f, 0}, 90), [&] { addWindow(mesh); });
        }
        mesh.paint(trim()).box({0, 4.09f, z}, {2.9f, 0.22f, wall + 0.16f}, 0.03f);
        mesh.paint(vivid(0xff8fb4))
            .extrude({0, 4.95f, z + wall / 2},
                     {{0, -0.34f},
                      {0.33f, 0.05f},
                      {0.3f, 0.24f},
                      {0.14f, 0.3f},
                      {0, 0.16f},
                      {-0.14f, 0.3f},
                      {-0.3f, 0.24f},
                      {-0.33f, 0.05f}},
                     0.1f);
        mesh.paint(paints::floorboards()).box({0, 0.005f, 0}, {2 * x - wall, 0.03f, 2 * z});
        addRoof(mesh);

        mesh.paint(paints::iron())
            .cylinder({0, ridge, -0.4f}, {0, 4.3f, -0.4f}, 0.015f, 4)
            .cone({0, 4.2f, -0.4f}, {0, 4.36f, -0.4f}, 0.24f, 0.04f, 6);
        mesh.paint(paints::flame()).sphere({0, 4.08f, -0.4f}, 0.15f, 6);
        const unsigned blocks[] = {0xd0483c, 0x3f74c0, 0xe0b83c};
        // The first two blocks stand on the floor, whose top is at 0.02 = 0.18 - 0.16. The third
        // rests on them, as 0.5 - 0.16 = 0.34 is their top.
        for (int i = 0; i < 3; ++i)
            mesh.paint(paints::paintedWood(rgb(blocks[i])))
                .group(at({-2.2f + 0.05f * float(i), i == 2 ? 0.5f : 0.18f, 0.9f + (i == 2 ? 0.2f : 0.42f * float(i))},
                          17.0f * float(i)),
                       [&] { mesh.box(Vec3(0), Vec3(0.32f), 0.03f); });
    });
}

Mesh toyMachine() {
    return makeMesh("toy machine", [](MeshBuilder& mesh) {
        // A puppet theatre: the stage on the viewer's right, the works on the left.
        mesh.paint(paints::paintedWood(rgb(0x4a78a0))).boxBetween({-1.9f, 0, -0.5f}, {1.9f, 1.3f, 0.5f}, 0.03f);
        // These blocks and the next leave a niche open to the front, from x -1.65 to -0.4 and up
        // to y 2.3, with velvet across its back. The block to its right is solid and carries the
        // pegs.
        mesh.boxBetween({-0.4f, 1.28f, -0.5f}, {1.88f, 3.4f, 0.48f})
            .boxBetween({-1.88f, 2.3f, -0.5f}, {-0.4f, 3.4f, 0.48f});
        mesh.boxBetween({-1.88f, 1.28f, -0.5f}, {-1.65f, 2.3f, 0.48f});
        mesh.paint(vivid(paints::velvet())).boxBetween({-1.66f, 1.28f, -0.48f}, {-0.39f, 2.31f, -0.42f});
        mesh.paint(trim())
            .box({0, 1.27f, 0.03f}, {3.95f, 0.1f, 1.08f}, 0.03f)
            .box({0, 3.44f, 0.03f}, {4, 0.14f, 1.1f}, 0.04f);
        for (const float x : {-1.74f, -0.31f}) mesh.box({x, 2.35f, 0.52f}, {0.12f, 2.1f, 0.14f}, 0.02f);
        mesh.paint(vivid(0xe8c050));
        for (const float x : {-1.2f, 0.0f, 1.2f})
            mesh.extrude({x, 0.65f, 0.5f}, rosette({0, 0}, 10, {0.3f, 0.13f}), 0.03f);
        // Two bare pegs, and the marks of the wheels that sat on them.
        for (const Vec2& peg : {Vec2(0.22f, 1.85f), Vec2(0.22f, 2.75f)}) {
            mesh.paint(paints::paintedWood(rgb(0x2c4a68)))
                .extrude({0, 0, 0.48f}, rosette(peg, 24, {0.32f, 0.32f, 0.25f, 0.25f}), 0.02f);
            mesh.paint(vivid(brass())).cylinder({peg, 0.48f}, {peg, 0.68f}, 0.04f, 6);
        }
    });
}

Mesh toyHatch() {
    return makeMesh("toy hatch", [](MeshBuilder& mesh) {
        // Seven strips as wide as their spacing make 1.31, enough to cover the toy machine's niche
        // of 1.25. Odd negative folds give -1, which still counts as true, so the colours
        // alternate across zero.
        for (int fold = -3; fold <= 3; ++fold)
            mesh.paint(paints::paintedWood(rgb(fold % 2 ? 0xe4dcc8 : 0xc03c38)))
                .box({0.187f * float(fold), 0, 0}, {0.187f, 1.02f, 0.06f}, 0.02f);
    });
}

Mesh bigCogwheel() {
    return makeMesh("big cogwheel", [](MeshBuilder& mesh) {
        mesh.paint(vivid(metal(0xa8aeb6)));
        addCogwheel(mesh, 0.62f, 20, 0.09f);
    });
}

}  // namespace art::puzzle
