/*
 * Builds small props from simple solids and returns each as a named mesh. A function gives
 * makeMesh a name and a recipe, and the recipe drives a MeshBuilder step by step. A paint holds
 * for the solids that follow until the next paint, so the order of the calls decides the colours.
 * Heights are chosen so that the props rest on y = 0, and solids are sunk into one another or
 * stand a few thousandths proud, which hides joints and keeps details in front of what they sit
 * on.
 */
#include "art/items/item_kit.h"
#include "art/items/items.h"

namespace art::item {

using namespace finish;

Mesh battery() {
    return makeMesh("battery", [](MeshBuilder& mesh) {
        constexpr float y = 0.12f;
        mesh.paint(vivid(0x1f7a52)).cylinder({-0.22f, y, 0}, {0.08f, y, 0}, 0.12f);
        mesh.paint(vivid(0xefe2bd)).cylinder({0.08f, y, 0}, {0.22f, y, 0}, 0.12f);
        // The core is thinner than the case, 0.1 against 0.12, but runs to 0.235 where the case
        // stops at 0.22, so 0.015 of steel shows at both ends.
        mesh.paint(vivid(steel()))
            .cylinder({-0.235f, y, 0}, {0.235f, y, 0}, 0.1f)
            .cylinder({0.2f, y, 0}, {0.28f, y, 0}, 0.04f, 8);
        mesh.paint(vivid(0xffd43a));
        // The case reaches its crown at 0.12 + 0.12 = 0.24. The bolt tops out at 0.245, so only a
        // thin layer stands clear and the rest is buried in the curve.
        slab(mesh,
             {{0.05f, 0.04f},
              {-0.08f, 0.008f},
              {-0.06f, 0.045f},
              {-0.19f, -0.04f},
              {-0.06f, -0.008f},
              {-0.08f, -0.045f}},
             0.2f, 0.245f);
    });
}

Mesh enginePart() {
    return makeMesh("engine part", [](MeshBuilder& mesh) {
        mesh.paint(vivid(metal(0x9aa1a8))).box({0, 0.025f, 0}, {0.84f, 0.05f, 0.44f}, 0.015f);
        mesh.box({0, 0.11f, 0}, {0.76f, 0.14f, 0.32f}, 0.02f);
        for (const float x : {-0.27f, -0.09f, 0.09f, 0.27f}) {
            mesh.paint(vivid(metal(0x9aa1a8))).cylinder({x, 0.12f, -0.14f}, {x, 0.12f, -0.25f}, 0.055f, 8);
            // There is no real hole: a thinner dark cylinder ends at z = -0.255, just past the
            // pipe's -0.25, and reads as the opening.
            mesh.paint(plain(rgb(0x111111))).cylinder({x, 0.12f, -0.2f}, {x, 0.12f, -0.255f}, 0.036f, 6);
        }
        mesh.paint(vivid(metal(0xb8362a))).box({0, 0.22f, 0}, {0.7f, 0.12f, 0.26f}, 0.04f);
        mesh.paint(vivid(steel())).cylinder({0.22f, 0.27f, 0}, {0.22f, 0.33f, 0}, 0.055f, 8);
        // The ribs keep the steel paint of the cap. They span y 0.275 to 0.295 and so stand 0.015
        // above the red cover, whose top is at 0.28.
        for (const float z : {-0.05f, 0.0f, 0.05f}) mesh.box({-0.08f, 0.285f, z}, {0.4f, 0.02f, 0.02f});
    });
}

Mesh carBattery() {
    return makeMesh("car battery", [](MeshBuilder& mesh) {
        mesh.paint(vivid(0x34373d))
            .box({0, 0.19f, 0}, {0.66f, 0.38f, 0.38f}, 0.02f)
            .box({0, 0.39f, 0}, {0.7f, 0.07f, 0.42f}, 0.015f);
        // One box makes the label on both sides: its depth of 0.39 leaves 0.005 showing beyond
        // each face of the 0.38 case.
        mesh.paint(vivid(0xf0c030)).box({0, 0.2f, 0}, {0.46f, 0.2f, 0.39f});
        for (const float x : {-0.15f, 0.0f, 0.15f}) mesh.cylinder({x, 0.42f, 0.1f}, {x, 0.46f, 0.1f}, 0.04f, 6);
        mesh.paint(vivid(0xd42f26)).cylinder({0.24f, 0.42f, -0.09f}, {0.24f, 0.53f, -0.09f}, 0.052f, 8);
        // The two bars of the plus differ in depth, 0.4 and 0.404, so that their faces do not
        // share a plane where they cross.
        mesh.box({0.11f, 0.2f, 0}, {0.13f, 0.035f, 0.4f}).box({0.11f, 0.2f, 0}, {0.035f, 0.13f, 0.404f});
        mesh.paint(vivid(0x2f62c0)).cylinder({-0.24f, 0.42f, -0.09f}, {-0.24f, 0.53f, -0.09f}, 0.052f, 8);
        mesh.box({-0.11f, 0.2f, 0}, {0.13f, 0.035f, 0.4f});
    });
}

Mesh gasCan() {
    return makeMesh("gas can", [](MeshBuilder& mesh) {
        mesh.paint(vivid(metal(0xd0342a)));
        mesh.extrude(Vec3(0),
                     {{-0.27f, 0},
                      {0.27f, 0},
                      {0.31f, 0.04f},
                      {0.31f, 0.56f},
                      {0.15f, 0.7f},
                      {-0.27f, 0.66f},
                      {-0.31f, 0.62f},
                      {-0.31f, 0.04f}},
                     0.27f);
        mesh.tube({{-0.25f, 0.64f, 0}, {-0.22f, 0.8f, 0}, {0.03f, 0.82f, 0}, {0.09f, 0.68f, 0}}, 0.032f);
        mesh.paint(vivid(metal(0xa0241c)));
        for (const float lean : {-42.0f, 42.0f})
            mesh.group(at({0, 0.31f, 0}, Vec3(0, 0, lean)), [&] {
                // The lean also varies the depth, to 0.2958 and 0.3042, which keeps the crossing
                // ribs out of one plane. The badge below is 0.32 deep and covers the crossing.
                mesh.box(Vec3(0), {0.62f, 0.055f, 0.3f + lean * 1e-4f}, 0.012f);
            });
        mesh.paint(vivid(0xf0c030)).box({0, 0.31f, 0}, {0.15f, 0.15f, 0.32f}, 0.012f);
        mesh.cylinder({0.21f, 0.61f, 0}, {0.28f, 0.7f, 0}, 0.07f, 8)
            .cone({0.28f, 0.7f, 0}, {0.39f, 0.84f, 0}, 0.04f, 0.026f, 6);
    });
}

Mesh sparkPlug() {
    return makeMesh("spark plug", [](MeshBuilder& mesh) {
        // The plug is drawn upright along y and laid down by the turn of -90, which sends y to x.
        // Its height of 0 to 0.545 becomes x from -0.27 to 0.275, and the lift of 0.085 equals the
        // radius of the widest part, the steel nut.
        mesh.group(at({-0.27f, 0.085f, 0}, Vec3(0, 0, -90)), [&] {
            mesh.paint(vivid(0xf4f0e6))
                .lathe(Vec3(0),
                       {{0, 0.05f},
                        {0.04f, 0.05f},
                        {0.052f, 0.08f},
                        {0.04f, 0.1f},
                        {0.054f, 0.125f},
                        {0.042f, 0.145f},
                        {0.058f, 0.17f},
                        {0.06f, 0.3f}},
                       8);
            mesh.paint(vivid(0x2f62c0)).cylinder({0, 0.21f, 0}, {0, 0.24f, 0}, 0.063f, 8);
            mesh.paint(vivid(brass())).cylinder(Vec3(0), {0, 0.06f, 0}, 0.024f, 6);
            mesh.paint(vivid(steel())).cylinder({0, 0.29f, 0}, {0, 0.37f, 0}, 0.085f, 6);
            mesh.lathe(Vec3(0),
                       {{0.05f, 0.37f},
                        {0.06f, 0.4f},
                        {0.046f, 0.415f},
                        {0.06f, 0.43f},
                        {0.046f, 0.445f},
                        {0.06f, 0.46f},
                        {0.046f, 0.49f},
                        {0, 0.49f}},
                       8);
            mesh.tube({{0, 0.48f, 0.035f}, {0, 0.54f, 0.035f}, {0, 0.545f, -0.01f}}, 0.011f, 4);
        });
    });
}

}  // namespace art::item
