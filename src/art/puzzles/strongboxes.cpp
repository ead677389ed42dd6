/*
 * Builds the safe, the weapon cabinet and the loft door, with their doors and lock, as separate
 * meshes so that the doors can turn. The two containers share addCase, which makes a hollow box
 * that the linings and shelf then fit into, and three of the fronts end with addKeyPlate. Both
 * helpers depend on the builder's current paint: addCase uses the one its caller set, and
 * addKeyPlate leaves its own behind. Every door has its hinge line at x = 0.
 */
#include "art/items/item_kit.h"
#include "art/puzzles/locks.h"

namespace art::lock {
namespace {

using namespace finish;

/// Five sides of a case that is open towards +z.
void addCase(MeshBuilder& mesh, Vec3 low, Vec3 high, float wall) {
    const float bevel = wall / 5;
    mesh.boxBetween(low, {high.x, low.y + wall, high.z}, bevel).boxBetween({low.x, high.y - wall, low.z}, high, bevel);
    // The sides start and end halfway through the floor and ceiling, and sit 0.01 in from their
    // edges, so that no outer faces coincide. For the safe, with walls of 0.2, this leaves an
    // inside from x -0.67 to 0.67 and y 0.42 to 2.
    const Vec3 from = low + Vec3(0.01f, wall / 2, 0.01f), to = high - Vec3(0.01f, wall / 2, 0.01f);
    mesh.boxBetween(from, {from.x + wall, to.y, to.z}, bevel).boxBetween({to.x - wall, from.y, from.z}, to, bevel);
    // Only the near corner moves in by 0.02, so the back's inner face stays at low.z + 0.01 +
    // wall, which is -0.57 in the safe.
    mesh.boxBetween(from + Vec3(0.02f), {to.x - 0.02f, to.y, from.z + wall});
}

// The round hole and the slot overlap to form one keyhole, and both stand slightly out of the
// plate to stay visible. Soot is still the current paint on return, so set another before adding
// more.
void addKeyPlate(MeshBuilder& mesh, Vec3 at, unsigned color) {
    mesh.paint(vivid(metal(color))).box(at, {0.22f, 0.36f, 0.05f}, 0.02f);
    mesh.paint(paints::soot()).cylinder(at + Vec3(0, 0.04f, 0), at + Vec3(0, 0.04f, 0.034f), 0.036f, 8);
    mesh.box(at + Vec3(0, -0.03f, 0.02f), {0.035f, 0.12f, 0.02f});
}

const Color safeGreen = rgb(0x40605a);

}  // namespace

Mesh safe() {
    return makeMesh("safe", [](MeshBuilder& mesh) {
        mesh.paint(paints::enamel(safeGreen));
        addCase(mesh, {-0.88f, 0.22f, -0.78f}, {0.88f, 2.2f, 0.6f}, 0.2f);
        // The velvet runs 0.02 into the side walls, and the lining behind it shows 0.02 in front
        // of the back, so neither leaves a gap.
        mesh.paint(paints::velvet()).boxBetween({-0.69f, 0.95f, -0.6f}, {0.69f, 1.05f, 0.5f});
        mesh.boxBetween({-0.69f, 0.4f, -0.6f}, {0.69f, 2.02f, -0.55f});
        mesh.paint(paints::paper()).box({-0.2f, 0.5f, 0.1f}, {0.6f, 0.16f, 0.5f}, 0.015f);
        mesh.paint(paints::brass());
        for (const float x : {-0.7f, 0.7f})
            for (const float z : {-0.6f, 0.42f})
                mesh.lathe({x, 0, z}, {{0.1f, 0}, {0.14f, 0.07f}, {0.08f, 0.14f}, {0.13f, 0.23f}}, 8);
        // The hinges stand at x 0.76. A safe door placed there reaches to -0.76 and so covers the
        // opening, which ends at 0.67 on both sides.
        for (const float y : {0.7f, 1.7f})
            mesh.cylinder({0.76f, y - 0.15f, 0.66f}, {0.76f, y + 0.15f, 0.66f}, 0.06f, 6);
    });
}

Mesh safeDoor() {
    return makeMesh("safe door", [](MeshBuilder& mesh) {
        mesh.paint(paints::enamel(safeGreen)).boxBetween({-1.52f, -0.86f, -0.05f}, {0, 0.86f, 0.08f}, 0.03f);
        mesh.paint(brass());
        for (const float side : {-1.0f, 1.0f}) {
            mesh.box({-0.76f, 0.72f * side, 0.08f}, {1.26f, 0.025f, 0.012f});
            mesh.box({-0.76f + 0.62f * side, 0, 0.08f}, {0.025f, 1.44f, 0.016f});
        }
        const Vec3 hub{-0.68f, 0.05f, 0.2f};
        mesh.cylinder({hub.x, hub.y, 0.05f}, hub + Vec3(0, 0, 0.04f), 0.07f, 8).ring(hub, axis::forward, 0.28f, 0.03f);
        // The spokes are 0.36 long and the ring's radius is 0.28, so their ends stick out as
        // grips.
        for (const Vec2& spoke : rosette({0, 0}, 5, {0.36f})) mesh.cylinder(hub, hub + Vec3(spoke, 0), 0.024f, 5);
        // This inner plate is smaller than the leaf, 1.24 by 1.44, so that it can enter the
        // opening of 1.34 by 1.58 when the door shuts.
        mesh.paint(paints::steel()).box({-0.76f, 0, -0.06f}, {1.24f, 1.44f, 0.1f}, 0.03f);
        for (const float y : {-0.45f, 0.0f, 0.45f})
            mesh.paint(brass()).cylinder({-1.42f, y, -0.1f}, {-0.7f, y, -0.1f}, 0.05f, 6);
        addKeyPlate(mesh, {-1.22f, 0.05f, 0.09f}, 0xcfd8e2);
    });
}

Mesh weaponCabinet() {
    return makeMesh("weapon cabinet", [](MeshBuilder& mesh) {
        mesh.paint(paints::walnut()).boxBetween({-1.14f, 0.15f, -0.5f}, {1.14f, 1.2f, 0.44f}, 0.02f);
        mesh.boxBetween({-1.2f, 0, -0.5f}, {1.2f, 0.18f, 0.5f}, 0.04f)
            .boxBetween({-1.2f, 3.42f, -0.5f}, {1.2f, 3.6f, 0.5f}, 0.06f);
        mesh.boxBetween({-1.19f, 1.12f, -0.5f}, {1.19f, 1.22f, 0.5f}, 0.03f);
        addCase(mesh, {-1.12f, 1.2f, -0.49f}, {1.12f, 3.45f, 0.36f}, 0.12f);
        for (const float x : {-0.53f, 0.53f}) mesh.box({x, 0.66f, 0.44f}, {0.86f, 0.66f, 0.07f}, 0.03f);
        mesh.paint(paints::velvet(rgb(0x35603f))).boxBetween({-1, 1.3f, -0.4f}, {1, 3.35f, -0.34f});
        mesh.paint(paints::brass());
        // The pegs rise by 0.03 towards their front ends.
        for (const float x : {-0.25f, 0.25f}) mesh.cylinder({x, 2.84f, -0.36f}, {x, 2.87f, -0.05f}, 0.025f, 6);
    });
}

Mesh weaponCabinetDoor() {
    return makeMesh("weapon cabinet door", [](MeshBuilder& mesh) {
        mesh.paint(paints::walnut());
        for (const float side : {-1.0f, 1.0f}) {
            mesh.box({1.08f + 0.98f * side, 0, 0}, {0.2f, 2.16f, 0.08f}, 0.015f);
            // The rails run into the uprights and are 0.01 thinner, which keeps their faces apart
            // where they overlap.
            mesh.box({1.08f, side, 0}, {1.9f, 0.15f, 0.07f}, 0.015f);
        }
        mesh.paint(paints::brass());
        for (int bar = -2; bar <= 2; ++bar)
            mesh.cylinder({1.08f + 0.3f * float(bar), -1, 0}, {1.08f + 0.3f * float(bar), 1, 0}, 0.014f, 4);
        addKeyPlate(mesh, {2.05f, -0.2f, 0.05f}, 0xe07a3a);
    });
}

Mesh loftDoor() {
    return makeMesh("loft door", [](MeshBuilder& mesh) {
        mesh.paint(paints::planks(rgb(0x6a5648))).boxBetween({-2.38f, 0.02f, -0.08f}, {0, 3.98f, 0.08f});
        for (const float y : {0.6f, 3.4f}) {
            // The straps are deeper than the leaf, 0.22 against 0.16, so one box shows on both
            // sides. The studs go through in the same way.
            mesh.paint(paints::iron()).box({-1.19f, y, 0}, {2.3f, 0.2f, 0.22f}, 0.02f);
            for (const float x : {-0.25f, -0.88f, -1.5f, -2.13f})
                mesh.cylinder({x, y, -0.14f}, {x, y, 0.14f}, 0.04f, 6);
        }
        // A web, chalked on as a warning.
        const Vec3 middle{-1, 2.5f, 0.082f};
        mesh.paint(plain(rgb(0xc8c4b8)));
        for (const float radius : {0.2f, 0.4f}) mesh.ring(middle, axis::forward, radius, 0.01f, 8);
        for (const Vec2& spoke : rosette({0, 0}, 8, {0.55f})) mesh.cylinder(middle, middle + Vec3(spoke, 0), 0.01f, 4);
    });
}

Mesh loftLock() {
    return makeMesh("loft lock", [](MeshBuilder& mesh) {
        mesh.paint(vivid(metal(0x7a56a8))).cylinder(Vec3(0), {0, 0, 0.12f}, 0.3f, 8);
        mesh.paint(steel()).ring({0, 0, 0.11f}, axis::forward, 0.29f, 0.03f, 8);
        addKeyPlate(mesh, {0, 0, 0.12f}, 0x9d6be0);
    });
}

}  // namespace art::lock
