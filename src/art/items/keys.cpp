/*
 * Builds the keys, lying flat along x with their teeth towards +x. Except for the car key, they go
 * through the `key` template, which draws the shaft, collar and teeth and then calls the given
 * function for the bow. That function inherits the key's metal paint and may replace it, since
 * nothing is drawn after it. Shaft, teeth and bows are placed by the shared `height` and
 * `bowCenter`.
 */
#include "art/items/item_kit.h"
#include "art/items/items.h"

namespace art::item {
namespace {

using namespace finish;

// Equal to the collar's radius in `key`, so that the collar touches y = 0.
constexpr float height = 0.035f;
const Vec3 bowCenter{-0.19f, height, 0};

/// An old key: `addBow` makes the part that is held, about `bowCenter`; `wards` are the lengths of its teeth.
template <class AddBow>
Mesh key(std::string_view name, unsigned color, std::initializer_list<float> wards, AddBow addBow) {
    return makeMesh(name, [&](MeshBuilder& mesh) {
        mesh.paint(vivid(metal(color))).cylinder({-0.09f, height, 0}, {0.33f, height, 0}, 0.024f, 6);
        mesh.cylinder({-0.06f, height, 0}, {-0.025f, height, 0}, 0.035f, 6);
        float x = 0.28f;
        // A tooth is as wide as the step, so the teeth join into one bit, filled from the tip
        // backwards. Four wards sit at x = 0.28, 0.244, 0.208 and 0.172, reaching from the shaft
        // towards -z.
        for (const float ward : wards) {
            mesh.box({x, height, -ward / 2}, {0.036f, 0.026f, ward});
            x -= 0.036f;
        }
        addBow(mesh);
    });
}

void addLoop(MeshBuilder& mesh, Vec2 offset, float radius, int sides) {
    mesh.ring(bowCenter + Vec3(offset.x, 0, offset.y), axis::up, radius, 0.026f, sides);
}

}  // namespace

Mesh safeKey() {
    return key("safe key", 0xcfd8e2, {0.11f, 0.06f, 0.12f, 0.07f}, [](MeshBuilder& mesh) {
        slab(mesh, rosette({bowCenter.x, 0}, 6, {0.125f}), 0.012f, 0.058f);
        // Runs from 0.005 to 0.065, so it stands out by 0.007 on both faces of the plate.
        mesh.paint(vivid(0x2b3440)).cylinder({bowCenter.x, 0.005f, 0}, {bowCenter.x, 0.065f, 0}, 0.05f, 8);
    });
}

Mesh exitKey() {
    return key("exit key", 0xffc83c, {0.14f, 0.08f, 0.14f}, [](MeshBuilder& mesh) {
        for (const Vec2& leaf : {Vec2(-0.09f, 0), Vec2(0.03f, 0.08f), Vec2(0.03f, -0.08f)})
            addLoop(mesh, leaf, 0.07f, 8);
        // The offset of -0.01 is the mean of the three loops' x offsets, which puts the stone in
        // their middle.
        mesh.paint(glowing(rgb(0xd8202c), 0.4f)).sphere(bowCenter + Vec3(-0.01f, 0.01f, 0), 0.042f, 6);
    });
}

Mesh padlockKey() {
    return key("padlock key", 0x4f9bf0, {0.07f, 0.11f}, [](MeshBuilder& mesh) { addLoop(mesh, {0, 0}, 0.11f, 12); });
}

Mesh weaponKey() {
    return key("weapon key", 0xe07a3a, {0.12f, 0.09f, 0.06f}, [](MeshBuilder& mesh) {
        // Four sides make the ring a square instead of a circle.
        addLoop(mesh, {-0.02f, 0}, 0.13f, 4);
    });
}

Mesh playhouseKey() {
    return key("playhouse key", 0xff8fb4, {0.1f, 0.1f}, [](MeshBuilder& mesh) {
        MeshBuilder::Points2 heart{{-0.06f, 0},    {-0.2f, 0.125f},   {-0.27f, 0.135f},
                                   {-0.32f, 0.1f}, {-0.325f, 0.045f}, {-0.28f, 0}};
        // Mirrors points 4 to 1 across the x axis. The first and last points lie on that axis and
        // are left out, as they would be doubled; the outline ends up with ten points.
        for (std::size_t i = 4; i > 0; --i) heart.push_back(heart[i] * Vec2(1, -1));
        slab(mesh, heart, 0.012f, 0.058f);
    });
}

Mesh specialKey() {
    return key("special key", 0x9d6be0, {0.13f, 0.05f, 0.09f, 0.05f, 0.13f}, [](MeshBuilder& mesh) {
        // A spider.
        mesh.ellipsoid(bowCenter - Vec3(0.04f, -0.01f, 0), {0.085f, 0.045f, 0.065f}, 8);
        mesh.sphere(bowCenter + Vec3(0.07f, 0, 0), 0.04f, 6);
        for (const float side : {-1.0f, 1.0f})
            for (const float reach : {-0.12f, -0.04f, 0.04f, 0.12f})
                mesh.tube({bowCenter + Vec3(0.03f, 0, 0), bowCenter + Vec3(0.03f + reach * 0.6f, 0.02f, side * 0.11f),
                           bowCenter + Vec3(0.03f + reach * 1.3f, -0.02f, side * 0.16f)},
                          0.012f, 4);
    });
}

Mesh carKey() {
    return makeMesh("car key", [](MeshBuilder& mesh) {
        mesh.paint(vivid(steel()));
        slab(mesh,
             {{0, 0.04f},
              {0.31f, 0.04f},
              {0.35f, 0},
              {0.3f, -0.04f},
              {0.26f, -0.01f},
              {0.22f, -0.05f},
              {0.18f, -0.015f},
              {0.13f, -0.05f},
              {0.09f, -0.02f},
              {0, -0.045f}},
             0.02f, 0.042f);
        // Links the grip, which ends at x = -0.12, to the tag, which starts at -0.2: the ring
        // spans -0.225 to -0.095.
        mesh.ring({-0.16f, 0.03f, 0}, axis::up, 0.065f, 0.012f, 10);
        mesh.paint(vivid(0x23252a)).box({-0.04f, 0.03f, 0}, {0.16f, 0.06f, 0.18f}, 0.025f);
        mesh.paint(vivid(cloth(0xc8362c)));
        slab(mesh,
             {{-0.2f, 0.03f},
              {-0.33f, 0.1f},
              {-0.41f, 0.07f},
              {-0.43f, 0},
              {-0.41f, -0.07f},
              {-0.33f, -0.1f},
              {-0.2f, -0.03f}},
             0, 0.04f);
        mesh.paint(vivid(brass())).cylinder({-0.33f, 0.03f, 0}, {-0.33f, 0.05f, 0}, 0.05f, 8);
    });
}

}  // namespace art::item
