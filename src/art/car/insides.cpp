/*
 * Models the inside of a car, its engine bay and the loose parts that go with them. The cabin and
 * the bay are added to a mesh the caller is building and share its coordinates: they meet at z =
 * 1.2, with the engine on the +z side. Fixed points such as blockTop, plugSocket and batteryTray
 * place the engine's details, so those follow when a point moves. The lid, flange, bolt and cable
 * are meshes of their own, built round their own origins.
 */
#include "art/car/car.h"

namespace art::car {

namespace {

void addBench(MeshBuilder& mesh, float z, float width) {
    const int pleats = 6;
    // The pleats fill the width exactly: for 2.5 the pitch is about 0.417 and the first centre
    // lies at -1.042.
    const float pitch = width / pleats;
    mesh.paint(paints::leather(rgb(0x7c3c30))).box({0, 0.85f, z + 0.4f}, {width, 0.4f, 0.85f}, 0.1f);
    for (int i = 0; i < pleats; ++i)
        mesh.group(at({pitch * (float(i) + 0.5f) - width / 2, 1.35f, z - 0.1f}, Vec3(-12, 0, 0)), [&] {
            mesh.box(Vec3(0), {pitch, 0.9f, 0.24f}, 0.06f);
        });
}

// The dial is read from the -z side. Its marks lie 0.004 before the face and the needle 0.008, so
// that neither sinks into what is behind it.
void addDial(MeshBuilder& mesh, Vec3 center, float radius) {
    mesh.paint(chrome()).ring(center, axis::forward, radius, 0.014f, 12);
    mesh.paint(glowing(rgb(0xcdbf8c), 0.6f)).cylinder(center, center + Vec3(0, 0, 0.05f), radius, 12);
    mesh.paint(paints::soot());
    // Seven marks, 40 degrees apart, from -120 to 120. The needle's 110 falls inside that sweep.
    for (int mark = -3; mark <= 3; ++mark)
        mesh.group(at(center, Vec3(0, 0, 40 * mark)), [&] {
            mesh.panel({0, radius * 0.75f, -0.004f}, {0.008f, radius * 0.25f});
        });
    mesh.paint(glowing(rgb(0xb03024))).group(at(center, Vec3(0, 0, 110)), [&] {
        // Reaches from -0.1 to 0.7 of the radius, which leaves a short tail beyond the pivot.
        mesh.panel({0, radius * 0.3f, -0.008f}, {0.01f, radius * 0.8f});
    });
}

void addDashboard(MeshBuilder& mesh) {
    const float x = driversEye.x;
    // The walnut stops at 0.22 and goes on at 1.02. That gap of 0.8, with the panel's height of
    // 0.42 and depth of 0.4, is the outer size given in gloveBox, so change them together.
    mesh.paint(paints::walnut()).boxBetween({-1.3f, 1.14f, 0.72f}, {0.22f, 1.56f, 1.12f});
    mesh.boxBetween({1.02f, 1.14f, 0.72f}, {1.3f, 1.56f, 1.12f});
    mesh.group(gloveBoxPose, [&] { addWalls(mesh, gloveBox()); });
    mesh.paint(paints::leather(rgb(0x3c3028))).boxBetween({-1.31f, 1.55f, 0.68f}, {1.31f, 1.72f, 1.1f}, 0.06f);
    mesh.box({x, 1.66f, 0.8f}, {0.8f, 0.32f, 0.32f}, 0.08f);
    // The cowl's face is at z = 0.64, so the dials stand 0.01 proud of it while their backs are
    // buried.
    addDial(mesh, {x, 1.66f, 0.63f}, 0.115f);
    for (float side : {-0.25f, 0.25f}) addDial(mesh, {x + side, 1.65f, 0.63f}, 0.07f);
    mesh.paint(chrome());
    for (float y : {1.36f, 1.41f, 1.46f}) mesh.box({0, y, 0.715f}, {0.34f, 0.022f, 0.02f});

    mesh.group(at({x, 1.58f, 0.42f}, Vec3(24, 0, 0)), [&] {
        mesh.paint(paints::bone()).ring(Vec3(0), axis::forward, 0.36f, 0.03f, 18);
        // The column is long enough to run from the tilted wheel into the dashboard, which hides
        // its end.
        mesh.paint(chrome()).sphere(Vec3(0), 0.07f, 8).cylinder(Vec3(0), {0, 0, 0.5f}, 0.035f, 6);
        for (Vec3 rim : {Vec3(-0.35f, 0, 0), Vec3(0.35f, 0, 0), Vec3(0, -0.35f, 0)})
            mesh.cylinder(Vec3(0), rim, 0.016f, 4);
    });
    mesh.paint(chrome())
        .cylinder({0, 2.63f, 0.6f}, {0, 2.5f, 0.6f}, 0.012f, 4)
        .box({0, 2.47f, 0.6f}, {0.36f, 0.12f, 0.03f}, 0.012f);
    // The glass lies just before the chrome back, whose face is at 0.585.
    mesh.paint(plain(rgb(0x39444c))).panel({0, 2.47f, 0.582f}, {0.32f, 0.085f});
    mesh.paint(paints::rubber());
    for (float pivot : {-0.75f, 0.25f}) mesh.cylinder({pivot, 1.78f, 1.16f}, {pivot + 0.6f, 1.86f, 1.09f}, 0.012f, 4);
}

}  // namespace

Hollow gloveBox() { return Hollow::within({0.8f, 0.42f, 0.4f}, 0, 0.04f, {0.04f, 0.03f}, 0.03f); }

void addCabin(MeshBuilder& mesh) {
    mesh.paint(paints::cloth(rgb(0x45382f))).boxBetween({-1.34f, 0.5f, -1.8f}, {1.34f, 0.66f, 1.2f});
    mesh.boxBetween({-1.34f, 0.6f, 1.1f}, {1.34f, 1.5f, 1.2f});
    addBench(mesh, -0.68f, 2.5f);
    addBench(mesh, -1.6f, 1.7f);
    addDashboard(mesh);
}

void addEngineBay(MeshBuilder& mesh) {
    mesh.paint(paints::iron()).boxBetween({-0.88f, 0.7f, 1.21f}, {0.88f, 0.97f, 3.21f});
    mesh.boxBetween({-0.88f, 0.9f, 1.2f}, {0.88f, 1.5f, 1.3f});
    // The side walls stand on the tray's edges and leave the top open.
    for (float x : {-0.85f, 0.85f}) mesh.box({x, 1.15f, 2.25f}, {0.04f, 0.4f, 1.88f});
    mesh.paint(paints::copper()).boxBetween({-0.6f, 0.95f, 3.08f}, {0.45f, 1.36f, 3.21f}, 0.03f);
    mesh.paint(paints::rubber()).tube({{-0.1f, 1.3f, 3.1f}, {-0.1f, 1.26f, 2.95f}, {-0.1f, 1.1f, 2.8f}}, 0.05f, 6);

    // The block, with its bores open to the air.
    mesh.paint(paints::steel()).box(blockTop - Vec3(0, 0.12f, 0), {0.74f, 0.24f, 1.1f}, 0.03f);
    // Black discs stand in for the bores. They rise 0.006 above the block, since at the same
    // height they would flicker against it. With centres 0.22 apart and a radius of 0.095, 0.03 of
    // steel is left between them.
    mesh.paint(paints::soot());
    for (float z : {-0.33f, -0.11f, 0.11f, 0.33f})
        mesh.cylinder(blockTop + Vec3(0, -0.02f, z), blockTop + Vec3(0, 0.006f, z), 0.095f, 8);
    mesh.paint(paints::rust()).cylinder({0.52f, 0.95f, 1.7f}, {0.52f, 1.3f, 1.7f}, 0.1f, 6);
    mesh.cylinder({0.52f, 1.3f, 1.7f}, {0.52f, 1.44f, 1.7f}, 0.27f, 12);
    mesh.paint(paints::brass()).cylinder(plugSocket - Vec3(0, 0.16f, 0), plugSocket, 0.1f, 6);
    mesh.paint(paints::soot()).cylinder(plugSocket, plugSocket + Vec3(0, 0.005f, 0), 0.06f, 6);

    mesh.paint(paints::rust()).box(batteryTray - Vec3(0, 0.01f, 0), {0.48f, 0.04f, 0.74f});
    for (const auto& [color, x] : {std::pair(0xc43a2cu, -0.1f), std::pair(0x3a5ea8u, 0.12f)}) {
        // The clamp moves with the battery tray, but the cable's far end is fixed in the bay, so
        // moving the tray stretches the cable.
        const Vec3 clamp = batteryTray + Vec3(x, 0.3f, -0.42f);
        mesh.paint(plain(rgb(color))).tube({{clamp.x, 0.96f, 2.02f}, clamp + Vec3(0, 0.04f, -0.18f), clamp}, 0.025f, 5);
        mesh.paint(paints::brass()).ring(clamp + Vec3(0, 0, 0.04f), axis::up, 0.045f, 0.016f, 6);
    }
}

Mesh gloveBoxLid() {
    return makeMesh("glove box lid", [](MeshBuilder& mesh) {
        // The lower edge is at the origin, so a turn about x swings the lid like a hinge. It is
        // 0.04 smaller than the glove box each way.
        mesh.paint(paints::oak()).box({0, 0.19f, 0}, {0.76f, 0.38f, 0.03f}, 0.01f);
        mesh.paint(chrome()).sphere({0, 0.3f, 0.03f}, 0.04f, 6);
    });
}

// Takes 0 to 5: odd numbers go to the right, and each pair is one row further along z. Bolt 3
// gives x = 0.29 and z = 0.4 * (1 - 1) = 0. The height of 0.05 is the top of the flange.
Vec3 boltPlace(int bolt) { return {bolt % 2 ? 0.29f : -0.29f, 0.05f, 0.4f * float(bolt / 2 - 1)}; }

Mesh headFlange() {
    return makeMesh("head flange", [](MeshBuilder& mesh) {
        mesh.paint(paints::iron()).box({0, 0.025f, 0}, {0.72f, 0.05f, 1.04f}, 0.015f);
        mesh.paint(paints::brass());
        for (int bolt = 0; bolt < 6; ++bolt)
            mesh.cylinder(boltPlace(bolt), boltPlace(bolt) + Vec3(0, 0.04f, 0), 0.06f, 6);
    });
}

Mesh looseBolt() {
    return makeMesh("loose bolt", [](MeshBuilder& mesh) {
        // The origin is the tip of the shank, so placing the bolt at a point puts its tip there.
        mesh.paint(chrome()).cylinder(Vec3(0), {0, 0.24f, 0}, 0.03f, 6);
        mesh.paint(glowing(rgb(0xd8b45c), 0.3f)).cylinder({0, 0.24f, 0}, {0, 0.31f, 0}, 0.07f, 6);
    });
}

Mesh looseCable() {
    return makeMesh("loose cable", [](MeshBuilder& mesh) {
        mesh.paint(glowing(rgb(0xd9a82c), 0.2f));
        mesh.tube({{-0.05f, -0.15f, -0.9f}, {-0.1f, 0.2f, -0.6f}, {-0.08f, 0.33f, -0.25f}, {0, 0.27f, -0.05f}}, 0.028f,
                  5);
        // The cap covers the end of the cable, which stops inside it.
        mesh.paint(paints::rubber()).cylinder({0, 0.29f, -0.07f}, {0.03f, 0.14f, 0.05f}, 0.055f, 6);
    });
}

}  // namespace art::car
