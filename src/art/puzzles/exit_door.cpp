/*
 * Builds the meshes of an exit door and of its locks and fittings: bar, padlocks, bolts, battery
 * box, lever, motor and wiring. Parts that move or change state, such as the bar, the bolts, the
 * rods and the cable, are meshes of their own, so they can be placed or swapped apart from what
 * holds them. Some pairs are drawn in matching coordinates, as batteryBolt is with batteryBox and
 * cable with junctionBox, so a shift in one needs the same in the other. A paint lasts until the
 * next one, and the helpers leave theirs behind.
 */
#include "art/items/item_kit.h"
#include "art/puzzles/locks.h"

namespace art::lock {
namespace {

using namespace finish;

constexpr float face = 0.1f;  // Of the leaf.

void addKeyhole(MeshBuilder& mesh, Vec3 at, float size) {
    mesh.paint(paints::soot()).cylinder(at, at + Vec3(0, 0, 0.012f), size, 8);
    mesh.extrude(at, {{0, 0}, {size, -2.6f * size}, {-size, -2.6f * size}}, 0.02f);
}

void addShackle(MeshBuilder& mesh) {
    mesh.paint(vivid(steel()));
    // The bow is at the origin, so a lock hangs from there. The legs reach down to -0.22, which is
    // 0.04 into both lock bodies, whose tops are at -0.18; a lower body would come off its
    // shackle.
    mesh.tube({{-0.11f, -0.22f, 0},
               {-0.11f, -0.06f, 0},
               {-0.06f, 0.02f, 0},
               {0.06f, 0.02f, 0},
               {0.11f, -0.06f, 0},
               {0.11f, -0.22f, 0}},
              0.03f);
}

void addPanels(MeshBuilder& mesh) {
    const Paint green = paints::paintedWood(rgb(0x4a6e5c));
    mesh.paint(green.tinted(rgb(0x395848))).boxBetween({-1.4f, 0, -0.1f}, {1.4f, 4.4f, face - 0.05f});
    mesh.paint(green);
    for (const float x : {-1.23f, 0.0f, 1.23f}) mesh.box({x, 2.2f, face - 0.04f}, {0.34f, 4.4f, 0.08f}, 0.015f);
    // The rails lie 0.005 behind the stiles' front, so the two don't share a plane where they
    // cross. Their spacing sets the openings: the upper two leave 3.28 to 4.04, just the height of
    // the panes.
    for (const float y : {0.25f, 1.7f, 3.1f, 4.22f}) mesh.box({0, y, face - 0.045f}, {2.7f, 0.36f, 0.08f}, 0.015f);
    for (const float x : {-0.62f, 0.62f}) {
        // Green is set again because the glazing bars of the first pass leave iron behind.
        mesh.paint(green).box({x, 0.98f, face - 0.05f}, {0.62f, 0.8f, 0.08f}, 0.035f);
        mesh.box({x, 2.4f, face - 0.05f}, {0.62f, 0.76f, 0.08f}, 0.035f);
        // Moonlight through the panes: the one glimpse of the way out.
        mesh.paint(glowing(rgb(0x6f93c4), 0.8f)).box({x, 3.66f, face - 0.05f}, {0.88f, 0.76f, 0.02f});
        mesh.paint(paints::iron()).box({x, 3.66f, face - 0.03f}, {0.04f, 0.76f, 0.03f});
        mesh.box({x, 3.66f, face - 0.035f}, {0.88f, 0.04f, 0.03f});
    }
}

}  // namespace

Mesh exitDoor() {
    return makeMesh("exit door", [](MeshBuilder& mesh) {
        addPanels(mesh);
        mesh.paint(vivid(metal(0xffc83c))).box({-1.12f, 2.15f, face + 0.01f}, {0.3f, 0.66f, 0.05f}, 0.02f);
        mesh.cylinder({-1.12f, 2.3f, face}, {-1.12f, 2.3f, face + 0.15f}, 0.04f, 6)
            .sphere({-1.12f, 2.3f, face + 0.18f}, 0.1f, 8);
        addKeyhole(mesh, {-1.12f, 2.05f, face + 0.035f}, 0.04f);

        mesh.paint(paints::iron());
        for (const float y : {0.6f, 2.4f, 3.9f})
            mesh.cylinder({1.36f, y - 0.2f, face + 0.02f}, {1.36f, y + 0.2f, face + 0.02f}, 0.055f, 6);
        for (const float x : {-0.95f, 0.95f}) mesh.box({x, 1.6f, face + 0.06f}, {0.16f, 0.5f, 0.1f}, 0.02f);
        mesh.paint(paints::oldWood());
        for (const float x : {-1.52f, 1.52f})
            for (const float y : {0.9f, 3.4f}) mesh.box({x, y, 0.4f}, {0.3f, 0.95f, 0.3f}, 0.02f);

        mesh.paint(paints::iron()).box({0, 5.05f, 0.33f}, {1.7f, 0.5f, 0.16f}, 0.04f);
        mesh.paint(paints::brass());
        for (const float x : {-0.45f, 0.45f}) mesh.ring({x, 5.05f, 0.42f}, axis::forward, 0.18f, 0.035f, 10);
        mesh.paint(paints::cloth(rgb(0x2f6fd0)))
            .tube({{-0.8f, 5.05f, 0.29f}, {-3.05f, 5.05f, 0.29f}, {-3.2f, 4.9f, 0.29f}}, 0.035f);
        mesh.tube({{0.8f, 5.05f, 0.29f}, {1.85f, 5.05f, 0.29f}, {2, 4.9f, 0.29f}, {2, 0, 0.29f}}, 0.035f);
    });
}

Mesh doorLamp() {
    return makeMesh("door lamp", [](MeshBuilder& mesh) {
        mesh.paint(glowing(rgb(0xffffff))).ellipsoid(Vec3(0), {0.16f, 0.16f, 0.12f});
    });
}

Mesh doorBar() {
    return makeMesh("door bar", [](MeshBuilder& mesh) {
        mesh.paint(metal(0x767b84)).box(Vec3(0), {2.66f, 0.24f, 0.09f}, 0.02f);
        for (const float x : {-1.2f, -0.95f, 0.95f, 1.2f}) mesh.sphere({x, 0, 0.04f}, 0.045f, 6);
        mesh.ring({0, -0.02f, 0.09f}, axis::right, 0.075f, 0.025f, 8);
    });
}

Mesh padlock(unsigned color) {
    return makeMesh(named("padlock", color), [&](MeshBuilder& mesh) {
        addShackle(mesh);
        mesh.paint(vivid(metal(color))).box({0, -0.37f, 0}, {0.42f, 0.38f, 0.15f}, 0.045f);
        addKeyhole(mesh, {0, -0.33f, 0.075f}, 0.038f);
    });
}

Mesh codePadlock() {
    return makeMesh("code padlock", [](MeshBuilder& mesh) {
        addShackle(mesh);
        mesh.paint(vivid(metal(0xb8302c))).box({0, -0.35f, 0}, {0.5f, 0.34f, 0.14f}, 0.035f);
        for (const float x : {-0.15f, -0.05f, 0.05f, 0.15f}) {
            // Wheels 0.072 wide at a spacing of 0.1 leave 0.028 between them. Their rims come out
            // to 0.12, past the body's front at 0.07.
            mesh.paint(vivid(0xf0e6cc)).cylinder({x - 0.036f, -0.35f, 0.02f}, {x + 0.036f, -0.35f, 0.02f}, 0.1f, 8);
            mesh.paint(paints::soot()).box({x, -0.35f, 0.112f}, {0.025f, 0.06f, 0.02f});
        }
    });
}

Mesh boltPlate() {
    return makeMesh("bolt plate", [](MeshBuilder& mesh) {
        mesh.paint(paints::iron()).box({0, 0, 0.02f}, {1.2f, 0.28f, 0.04f}, 0.012f);
        // Two keepers for the bolt. With both meshes at the same x, the bolt's stem at -0.2 can
        // slide 0.2 towards -x and 0.32 towards +x before it meets one.
        for (const float x : {-0.48f, 0.2f}) mesh.box({x, 0, 0.09f}, {0.1f, 0.22f, 0.14f}, 0.025f);
    });
}

Mesh bolt() {
    return makeMesh("bolt", [](MeshBuilder& mesh) {
        mesh.paint(steel()).cylinder({-0.75f, 0, 0}, {0.35f, 0, 0}, 0.05f, 8);
        mesh.cylinder({-0.2f, 0, 0}, {-0.2f, 0, 0.14f}, 0.03f, 6).sphere({-0.2f, 0, 0.15f}, 0.055f, 6);
    });
}

Mesh batteryBox() {
    return makeMesh("battery box", [](MeshBuilder& mesh) {
        mesh.paint(paints::enamel(rgb(0x3f7d5e))).box({0, 0, 0.12f}, {1.05f, 1.3f, 0.24f}, 0.04f);
        mesh.paint(paints::soot()).box({0, -0.3f, 0.24f}, {0.66f, 0.32f, 0.02f});
        mesh.paint(vivid(paints::copper()));
        for (const float x : {-0.31f, 0.31f}) mesh.box({x, -0.3f, 0.3f}, {0.04f, 0.2f, 0.14f});
        mesh.paint(vivid(0xffd43a))
            .extrude(
                {0.25f, 0.28f, 0.24f},
                {{-0.06f, 0.24f}, {0.11f, -0.04f}, {0.01f, -0.03f}, {0.06f, -0.24f}, {-0.11f, 0.05f}, {-0.01f, 0.04f}},
                0.02f);
        mesh.paint(paints::iron())
            .box({-0.22f, 0.2f, 0.25f}, {0.2f, 0.46f, 0.06f}, 0.02f)
            .box({-0.72f, -0.1f, 0.14f}, {0.44f, 0.26f, 0.24f}, 0.03f);
    });
}

Mesh batteryBolt() {
    return makeMesh("battery bolt", [](MeshBuilder& mesh) {
        // The inner end, at x -0.85, lies 0.09 inside the iron sleeve that batteryBox draws out to
        // -0.94, so no gap shows at rest; sliding it towards +x draws it in.
        mesh.paint(steel()).box({-1.4f, -0.1f, 0.17f}, {1.1f, 0.14f, 0.1f}, 0.025f);
    });
}

Mesh leverArm(float length) {
    return makeMesh(named("lever arm", length), [&](MeshBuilder& mesh) {
        // The origin is the pivot. Thickness and knob grow with the arm: at length 1 the radii are
        // 0.045 and 0.12.
        mesh.paint(vivid(steel())).cylinder(Vec3(0), {0, length, 0}, 0.02f + length * 0.025f, 6);
        mesh.paint(vivid(0xd0302a)).sphere({0, length, 0}, 0.05f + length * 0.07f, 8);
    });
}

Mesh leverBase() {
    return makeMesh("lever base", [](MeshBuilder& mesh) {
        mesh.paint(vivid(paints::enamel(rgb(0xd8a830)))).box({0, 0, 0.04f}, {0.55f, 0.95f, 0.08f}, 0.025f);
        mesh.paint(paints::iron()).cylinder({-0.13f, 0, 0.1f}, {0.13f, 0, 0.1f}, 0.13f);
    });
}

Mesh lockMotor() {
    return makeMesh("lock motor", [](MeshBuilder& mesh) {
        mesh.paint(paints::enamel(rgb(0xd8a830))).box({0, 0, 0.1f}, {0.7f, 0.52f, 0.2f}, 0.04f);
        mesh.cylinder({-0.26f, -0.06f, 0.2f}, {0.26f, -0.06f, 0.2f}, 0.14f);
        mesh.paint(paints::iron());
        for (const float x : {-0.15f, 0.0f, 0.15f})
            mesh.cylinder({x - 0.02f, -0.06f, 0.2f}, {x + 0.02f, -0.06f, 0.2f}, 0.16f);
    });
}

Mesh lockMotorRods(bool shut) {
    return makeMesh(named("lock motor rods", shut), [&](MeshBuilder& mesh) {
        // The rods start inside the motor's housing, which ends at 0.35, so they stick out by 0.55
        // when shut and by 0.1 when open. The lamp belongs to this mesh so that its colour changes
        // along with them.
        for (const float y : {-0.13f, 0.13f})
            mesh.paint(steel()).cylinder({0, y, 0.1f}, {shut ? 0.9f : 0.45f, y, 0.1f}, 0.045f, 8);
        mesh.paint(glowing(rgb(shut ? 0xff2a1c : 0x20ff30))).sphere({0, 0.17f, 0.2f}, 0.06f, 6);
    });
}

Mesh junctionBox(float conduit) {
    return makeMesh(named("junction box", conduit), [&](MeshBuilder& mesh) {
        mesh.paint(paints::walnut()).box({0, 0, 0.04f}, {1.05f, 1.35f, 0.08f}, 0.02f);
        for (const float y : {-0.46f, 0.46f}) {
            mesh.paint(paints::enamel(rgb(0x8e9498))).box({0, y, 0.16f}, {0.7f, 0.3f, 0.18f}, 0.03f);
            // These stubs end 0.258 from the middle, and each half of the cable starts at 0.28,
            // just inside them.
            mesh.paint(paints::china()).cylinder({0, y * 0.8f, 0.17f}, {0, y * 0.56f, 0.17f}, 0.075f, 8);
        }
        mesh.paint(vivid(0xffd43a)).extrude({0, 0.46f, 0.25f}, {{-0.11f, -0.09f}, {0.11f, -0.09f}, {0, 0.1f}}, 0.02f);
        // conduit is the height of the upper end, not a length; it has to pass 0.675, the board's
        // top edge, to show above it.
        mesh.paint(paints::cloth(rgb(0x2f6fd0))).cylinder({0, 0.6f, 0.04f}, {0, conduit, 0.04f}, 0.035f, 6);
    });
}

Mesh cable(bool cut) {
    return makeMesh(named("cable", cut), [&](MeshBuilder& mesh) {
        for (const float side : {-1.0f, 1.0f}) {
            // Uncut, both halves end at the same point and so meet; cut, their ends are 0.6 apart
            // in x.
            const Vec3 end = cut ? Vec3(0.3f * side, 0.1f * side, 0.36f) : Vec3(0, 0, 0.34f);
            const Vec3 bend{0.2f * side, 0.13f * side, 0.3f};
            mesh.paint(glowing(rgb(0x2f7ff0), 0.3f))
                .tube({{0, 0.28f * side, 0.17f}, {0.08f * side, 0.2f * side, 0.2f}, bend, end}, 0.045f);
            // The bare tip carries on along the last stretch: with side 1 that is (0.1, -0.03,
            // 0.06), so it points to (0.4, 0.07, 0.42).
            if (cut) mesh.paint(vivid(paints::copper())).cone(end, end + (end - bend), 0.018f, 0.04f, 5);
        }
    });
}

}  // namespace art::lock
