/*
 * Builds the outside of the car and the pieces that belong on it. Curved panels are given as cuts
 * across them, which one helper joins into a skin; others add a wheel, a door, a bumper and one
 * whole side, which the body draws twice, once mirrored. The body includes the driver's door and
 * the front bumper, while the passenger door, lids, rear bumper and filler cap are separate meshes
 * round their own origins. Their shapes must therefore agree with the positions in the header.
 */
#include "art/car/car.h"
#include "art/mechanisms/leaves.h"

namespace art::car {

namespace {

// With a wing's half width of 0.32, wingX puts its outer side at 1.5, the car's `halfWidth`, and
// its inner side at 0.86, just inside the lids' edges at 0.88.
constexpr float wingX = 1.18f, frontAxle = 2.25f, rearAxle = -2.1f, wheelRadius = 0.56f;

Paint cream() { return paints::enamel(rgb(0xd8d0b4)); }

/// A cut across a pressed panel: flat below and rounded above.
struct Section {
    float z, halfWidth, bottom, top;
};

void addPressing(MeshBuilder& mesh, float x, std::initializer_list<Section> sections) {
    std::vector<MeshBuilder::Points3> rings;
    for (const auto& [z, half, bottom, top] : sections) {
        // The rounding shrinks with thin panels so that the shoulder stays above the lower edge. A
        // wing 1.12 tall keeps the full 0.26, while a lid 0.27 tall gets 0.216.
        const float round = std::min(0.26f, (top - bottom) * 0.8f);
        MeshBuilder::Points3& ring = rings.emplace_back();
        for (Vec2 p :
             {Vec2(-0.94f, bottom), Vec2(-1, bottom + 0.02f), Vec2(-1, top - round), Vec2(-0.8f, top - round * 0.35f),
              Vec2(-0.4f, top), Vec2(0.4f, top), Vec2(0.8f, top - round * 0.35f), Vec2(1, top - round),
              Vec2(1, bottom + 0.02f), Vec2(0.94f, bottom)})
            ring.push_back({x + p.x * half, p.y, z});
    }
    mesh.loft(rings);
}

void addWheel(MeshBuilder& mesh, float z) {
    // The turn lays the lathe's axis along x, so heights in the profiles become distances
    // outwards: the tyre ends at 1.08 + 0.37 = 1.45, inside the wing's 1.5. Raising the centre by
    // the radius rests the wheel on the ground.
    mesh.group(at({1.08f, wheelRadius, z}, Vec3(0, 0, -90)), [&] {
        mesh.paint(paints::rubber())
            .lathe(Vec3(0), {{0, 0}, {0.5f, 0}, {wheelRadius, 0.07f}, {wheelRadius, 0.29f}, {0.46f, 0.37f}}, 14);
        mesh.paint(cream()).lathe(Vec3(0), {{0.46f, 0.37f}, {0.34f, 0.37f}}, 14);
        mesh.paint(paints::rust()).lathe(Vec3(0), {{0.34f, 0.37f}, {0.22f, 0.32f}}, 14);
        mesh.paint(chrome()).lathe(Vec3(0), {{0.23f, 0.32f}, {0.17f, 0.4f}, {0, 0.43f}}, 10);
    });
}

// The outside faces +z. `handleSide` is the end, along x, that carries the outer handle; the inner
// one goes to the other half. The two doors are turned opposite ways into the car, so they need
// opposite signs for both outer handles to sit towards the rear.
void addDoor(MeshBuilder& mesh, float handleSide) {
    mesh.paint(coachwork()).box(Vec3(0), doorSize, 0.05f);
    mesh.paint(paints::leather()).box({0, 0, -0.08f}, {doorSize.x - 0.15f, doorSize.y - 0.2f, 0.04f}, 0.015f);
    mesh.paint(chrome()).box({0, 0.1f, 0.07f}, {doorSize.x - 0.06f, 0.05f, 0.03f});
    mesh.box({handleSide * 0.62f, 0.32f, 0.1f}, {0.3f, 0.06f, 0.06f}, 0.02f);
    mesh.box({-handleSide * 0.3f, 0.25f, -0.12f}, {0.22f, 0.05f, 0.05f}, 0.015f);
}

void addBumper(MeshBuilder& mesh) {
    mesh.paint(chrome());
    mesh.tube(
        {{-1.5f, 0, -0.35f}, {-1.36f, 0, -0.06f}, {-0.8f, 0, 0}, {0.8f, 0, 0}, {1.36f, 0, -0.06f}, {1.5f, 0, -0.35f}},
        0.11f, 6);
    for (float x : {-0.6f, 0.6f}) mesh.ellipsoid({x, 0.04f, 0.03f}, {0.08f, 0.24f, 0.1f}, 6);
    mesh.paint(paints::paper()).box({0, 0, 0.11f}, {0.72f, 0.2f, 0.02f});
    mesh.paint(paints::soot());
    for (float x : {-0.26f, -0.15f, 0.04f, 0.15f, 0.26f}) addFrame(mesh, {x, 0, 0.12f}, {0.075f, 0.13f}, 0.022f, 0.01f);
}

/// The right side; the left is its mirror image.
void addSide(MeshBuilder& mesh) {
    constexpr float w = 0.32f;
    // The lower edge climbs from 0.5 to 1.2 over the axle and falls again, which forms the wheel
    // arch. The wheel's top is at 1.12, so it clears the arch by 0.08; a larger wheel needs higher
    // cuts here and in the rear wing.
    addPressing(mesh.paint(coachwork()), wingX,
                {{1.15f, w, 0.5f, waist},
                 {1.55f, w, 0.5f, waist},
                 {1.78f, w, 1.02f, waist},
                 {frontAxle, w, 1.2f, waist},
                 {2.72f, w, 1.02f, 1.6f},
                 {2.95f, w, 0.58f, 1.58f},
                 {3.3f, w, 0.6f, 1.52f},
                 {3.42f, 0.26f, 0.7f, 1.45f}});
    // The rear wing starts at -0.71 and the front one at 1.15. The door, 1.82 wide round z = 0.22,
    // fills -0.69 to 1.13 and so has a gap of 0.02 at each end.
    addPressing(mesh, wingX,
                {{-0.71f, w, 0.5f, waist},
                 {-1.4f, w, 0.5f, waist},
                 {-1.63f, w, 1.02f, waist},
                 {rearAxle, w, 1.2f, 1.64f},
                 {-2.57f, w, 1.02f, 1.66f},
                 {-2.8f, w, 0.6f, 1.68f},
                 {-3.3f, w, 0.68f, 1.72f},
                 {-3.46f, 0.22f, 0.8f, 1.66f}});
    mesh.paint(paints::rust()).boxBetween({1.1f, 0.4f, -1.35f}, {1.35f, 0.56f, 1.5f}, 0.03f);
    addWheel(mesh, frontAxle);
    addWheel(mesh, rearAxle);

    mesh.paint(cream());
    // The pillars start at 1.5, below the waist, and end above the roof's underside at 2.62, so
    // their cut ends stay hidden.
    mesh.beam({1.27f, 1.5f, 1.2f}, {1.1f, 2.66f, 0.62f}, {0.1f, 0.11f}, 0.025f);
    mesh.beam({1.33f, 1.5f, -0.78f}, {1.14f, 2.66f, -0.74f}, {0.09f, 0.12f}, 0.025f);
    mesh.beam({1.2f, 1.5f, -1.85f}, {1.06f, 2.68f, -1.28f}, {0.12f, 0.36f}, 0.04f);

    mesh.paint(chrome()).ring({wingX, 1.18f, 3.44f}, axis::forward, 0.21f, 0.035f, 12);
    mesh.box({halfWidth, 1.27f, 2.2f}, {0.03f, 0.05f, 2.05f}).box({halfWidth, 1.27f, -1.7f}, {0.03f, 0.05f, 1.9f});
    mesh.paint(glowing(rgb(0xe8dfb8), 0.35f)).ellipsoid({wingX, 1.18f, 3.43f}, {0.2f, 0.2f, 0.08f});
    mesh.paint(glowing(rgb(0xa82820), 0.3f)).ellipsoid({wingX, 1.35f, -3.46f}, {0.11f, 0.19f, 0.08f}, 8);
}

void addEnds(MeshBuilder& mesh) {
    mesh.paint(coachwork()).boxBetween({-0.9f, 0.6f, 3.2f}, {0.9f, 1.48f, 3.38f}, 0.04f);
    mesh.boxBetween({-0.9f, 0.7f, -3.38f}, {0.9f, 1.42f, -3.24f}, 0.04f);
    // These two strips of bodywork stop exactly at the hinges, z = 1.25 and z = -1.95. The front
    // one is 1.79 high there, level with the bonnet's 1.6 + 0.19.
    addPressing(mesh, 0, {{1.05f, 1.25f, 1.45f, 1.76f}, {1.25f, 1.1f, 1.45f, 1.79f}});
    addPressing(mesh, 0, {{-1.95f, 1.1f, 1.45f, 1.78f}, {-1.7f, 1.2f, 1.45f, 1.78f}});
    mesh.paint(paints::soot()).box({0, 1.1f, 3.38f}, {1.5f, 0.52f, 0.03f});
    addFrame(mesh.paint(chrome()), {0, 1.1f, 3.4f}, {1.62f, 0.62f}, 0.06f, 0.08f);
    for (int i = -4; i <= 4; ++i) mesh.box({0.155f * float(i), 1.1f, 3.41f}, {0.055f, 0.5f, 0.05f});
    mesh.group(at({0, 0.68f, 3.57f}), [&] { addBumper(mesh); });

    // The boot's lining, and the dark under the floor.
    mesh.paint(paints::cloth(rgb(0x6a6256))).boxBetween({-0.88f, 0.7f, -3.25f}, {0.88f, bootFloor.y, -1.9f});
    mesh.boxBetween({-0.88f, 0.9f, -1.96f}, {0.88f, 1.5f, -1.85f});
    for (float x : {-0.85f, 0.85f}) mesh.box({x, 1.17f, -2.6f}, {0.04f, 0.4f, 1.28f});
    mesh.paint(paints::soot()).boxBetween({-1.05f, 0.34f, -3.1f}, {1.05f, 0.6f, 3.1f});
    // Blocks the view from one wheel arch through to the other, stopping at 1.0, short of the
    // wheels, which begin at 1.08.
    for (float z : {frontAxle, rearAxle}) mesh.box({0, 0.75f, z}, {2.0f, 0.4f, 1.4f});
    mesh.cylinder(filler + Vec3(0.05f, 0, 0), filler - Vec3(0.012f, 0, 0), 0.13f);
}

}  // namespace

Paint coachwork() { return paints::enamel(rgb(0x4f8580)); }
Paint chrome() { return paints::steel().tinted(rgb(0xc9ced2)); }

Mesh body() {
    return makeMesh("car body", [](MeshBuilder& mesh) {
        for (float side : {1.0f, -1.0f}) mesh.group({.scale = {side, 1, 1}}, [&] { addSide(mesh); });
        mesh.group(at(doorMiddle * Vec3(-1, 1, 1), -90), [&] { addDoor(mesh, -1); });
        addPressing(mesh.paint(cream()), 0,
                    {{0.74f, 1.1f, 2.62f, 2.68f},
                     {0.45f, 1.2f, 2.62f, 2.82f},
                     {-0.4f, 1.22f, 2.62f, 2.88f},
                     {-1.15f, 1.18f, 2.62f, 2.82f},
                     {-1.5f, 1.06f, 2.6f, 2.66f}});
        addEnds(mesh);
        addCabin(mesh);
        addEngineBay(mesh);
    });
}

Mesh glass() {
    return makeMesh("car glass", [](MeshBuilder& mesh) {
        mesh.paint(plain(rgb(0xa8c0c8, 0.14f)));
        mesh.sheet({{{-1.22f, 1.7f, 1.12f}, {1.22f, 1.7f, 1.12f}}, {{-1.08f, 2.64f, 0.65f}, {1.08f, 2.64f, 0.65f}}});
        mesh.sheet(
            {{{-1.15f, 1.7f, -1.85f}, {1.15f, 1.7f, -1.85f}}, {{-1.03f, 2.62f, -1.42f}, {1.03f, 2.62f, -1.42f}}});
    });
}

Mesh bonnet() {
    return makeMesh("car bonnet", [](MeshBuilder& mesh) {
        constexpr float w = lidWidth / 2;
        // Measured from the hinge. The last cut lands at z = 1.25 + 2.18 = 3.43, so the lip comes
        // down just in front of the nose panel, whose face is at 3.38.
        addPressing(mesh.paint(coachwork()), 0,
                    {{0.01f, w, -0.08f, 0.19f},
                     {1, w, -0.08f, 0.18f},
                     {1.8f, w, -0.1f, 0.12f},
                     {2.08f, w * 0.95f, -0.12f, 0.02f},
                     {bonnetLength + 0.03f, w * 0.8f, -0.13f, -0.08f}});
        mesh.paint(chrome()).tube({{0, 0.19f, 0.05f}, {0, 0.18f, 1}, {0, 0.12f, 1.8f}}, 0.022f, 4);
        mesh.cone({0, 0.14f, 1.6f}, {0, 0.26f, 2}, 0.05f, 0.012f, 5);
    });
}

Mesh bootLid() {
    return makeMesh("car boot lid", [](MeshBuilder& mesh) {
        constexpr float w = lidWidth / 2;
        // The lid runs towards -z from its hinge and ends at -1.95 - 1.45 = -3.4, just behind the
        // tail panel at -3.38.
        addPressing(mesh.paint(coachwork()), 0,
                    {{-0.01f, w, -0.1f, 0.17f},
                     {-0.8f, w, -0.14f, 0.12f},
                     {-1.28f, w, -0.18f, 0},
                     {-bootLength, w * 0.92f, -0.2f, -0.13f}});
        mesh.paint(chrome()).box({0, -0.04f, -1.38f}, {0.4f, 0.06f, 0.09f}, 0.02f).sphere({0, 0.02f, -1.25f}, 0.06f, 6);
    });
}

Mesh passengerDoor() {
    return makeMesh("car door", [](MeshBuilder& mesh) { addDoor(mesh, 1); });
}

Mesh rearBumper() { return declareMesh("car bumper", addBumper); }

Mesh fillerCap() {
    return makeMesh("filler cap", [](MeshBuilder& mesh) {
        // The cap hangs 0.16 below its origin and has that same radius, so the origin lies on its
        // upper edge. It faces -x, the side of the car that `filler` is on.
        mesh.paint(chrome()).cylinder({0, -0.16f, 0}, {-0.06f, -0.16f, 0}, 0.16f);
        mesh.paint(glowing(rgb(0xc03a2c), 0.2f)).cylinder({-0.05f, -0.16f, 0}, {-0.08f, -0.16f, 0}, 0.1f);
    });
}

}  // namespace art::car
