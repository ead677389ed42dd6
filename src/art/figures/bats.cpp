/*
 * Makes nine bats under a root and one clip that sends them flying. Each bat is a body with its
 * wings as a child, so that the wings can be scaled to beat without squashing the body, while the
 * whole bat moves and banks. The clip refers to the objects by name, so the names given to them
 * and those in the tracks must agree.
 */
#include "art/figures/vermin.h"
#include "art/kit/canvas.h"
#include "art/kit/mesh_builder.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace art {
namespace {

const Paint fur = plain(rgb(0x3a302c));

Mesh batBody() {
    return makeMesh("bat body", [](MeshBuilder& mesh) {
        mesh.paint(fur).ellipsoid(Vec3(0), {0.07f, 0.065f, 0.15f}, 6).sphere({0, 0.02f, 0.15f}, 0.06f, 6);
        for (const float sign : {-1.0f, 1.0f}) {
            mesh.paint(fur).cone({sign * 0.035f, 0.05f, 0.14f}, {sign * 0.065f, 0.16f, 0.14f}, 0.028f, 0, 4);
            mesh.paint(glowing(rgb(0xe06030))).sphere({sign * 0.026f, 0.035f, 0.2f}, 0.012f, 4);
        }
    });
}

/// Both wings, raised. Scaling them along y beats them.
Mesh batWings() {
    // Each wing is a sheet between a front and a rear edge of five points. The roots are near y =
    // 0, so a negative scale along y swings the tips below the body.
    return makeMesh("bat wings", [](MeshBuilder& mesh) {
        mesh.paint(plain(rgb(0x4a3832)));
        for (const float s : {-1.0f, 1.0f})
            mesh.sheet({{{0, 0, 0.1f},
                         {s * 0.13f, 0.1f, 0.12f},
                         {s * 0.24f, 0.2f, 0.2f},
                         {s * 0.36f, 0.25f, 0.16f},
                         {s * 0.54f, 0.3f, 0.02f}},
                        {{0, -0.03f, -0.15f},
                         {s * 0.13f, 0.03f, -0.06f},
                         {s * 0.26f, 0.08f, -0.17f},
                         {s * 0.33f, 0.17f, -0.03f},
                         {s * 0.44f, 0.17f, -0.13f}}});
    });
}

}  // namespace

void addBats(Object root) {
    Clip flight("Scatter");
    for (int i = 0; i < 9; ++i) {
        // Hashed from the bat's number and a seed, so the flight is the same each time. Different
        // seeds keep a bat's values independent.
        const auto spread = [&](int seed) { return 2 * hashNoise(i, seed) - 1; };
        const std::string name = fmt::format("Bat{}", i), wings = name + "Wings";
        const Object bat = root.addChild(name, {{1.3f * spread(1), 4.3f, -3 + spread(2)}});
        bat.add<Renderer>(batBody());
        bat.addChild(wings).add<Renderer>(batWings());

        // They dive at the player's face and are gone overhead.
        const float start = 0.07f * float(i), side = -bat.localPosition().x;
        flight.move(name, {{start, {0, 0, 0}},
                           {start + 0.55f, {side * 0.5f + 0.7f * spread(3), -1.7f + 0.4f * spread(4), 2.4f}},
                           {start + 0.95f, {side * 0.6f + 0.9f * spread(5), -1.5f + 0.5f * spread(6), 5.6f}},
                           {start + 1.4f, {0, 0.3f, 9}}});
        std::vector<Key> beats, banking;
        // The scale alternates between 1 and -0.7. The last beat is at 1.875 for the first bat and
        // 2.475 for the ninth, after their flights end at 1.4 and 1.96.
        for (int beat = 0; beat < 26; ++beat) {
            beats.push_back({(0.075f + 0.003f * float(i)) * float(beat), {1, beat % 2 ? -0.7f : 1, 1}});
            // Banking takes its time from the beat just added, so it must come after that push.
            if (beat % 4 == 0) banking.push_back({beats.back().time, {20 * spread(beat), 0, 40 * spread(beat + 1)}});
        }
        flight.scale(wings, beats).turn(name, banking);
    }
    root.add<Animator>().addAutoClip(flight);
}

}  // namespace art
