#include "art/figures/snares.h"

#include "art/kit/canvas.h"
#include "art/paints.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace art {
namespace {

constexpr float jawRadius = 0.52f;

Mesh trapBase() {
    return makeMesh("bear trap base", [](MeshBuilder& mesh) {
        mesh.paint(paints::iron()).box({0, 0.025f, 0}, {1.25f, 0.05f, 0.13f}).box({0, 0.02f, 0}, {0.1f, 0.04f, 0.8f});
        mesh.paint(paints::rust()).cylinder({0, 0.05f, 0}, {0, 0.1f, 0}, 0.2f, 10);
        for (const float sign : {-1.0f, 1.0f}) {
            mesh.paint(paints::iron()).box({sign * jawRadius, 0.08f, 0}, {0.08f, 0.14f, 0.2f}, 0.015f);
            mesh.beam({sign * 0.56f, 0.14f, 0}, {sign * 0.86f, 0.04f, 0}, {0.11f, 0.025f});
            mesh.beam({sign * 0.6f, 0.015f, 0}, {sign * 0.87f, 0.02f, 0}, {0.11f, 0.025f});
        }
        for (int link = 0; link < 4; ++link)
            mesh.ring({0.86f + 0.02f * float(link * link), 0.04f, -0.07f - 0.11f * float(link)},
                      link % 2 ? Vec3(1, 0.8f, 0) : axis::up, 0.06f, 0.014f, 6);
    });
}

/// Half a ring that lies along z, hinged about x, with its teeth up.
Mesh trapJaw() {
    return makeMesh("bear trap jaw", [](MeshBuilder& mesh) {
        constexpr int teeth = 8;
        const auto rim = [](float step) {
            return Vec3(std::cos(pi * step / teeth), 0, std::sin(pi * step / teeth)) * jawRadius;
        };
        for (float i = 0; i < teeth; ++i) {
            mesh.paint(paints::rust()).beam(rim(i), rim(i + 1), {0.05f, 0.07f});
            // Bright enough to be spotted on a dark floor by a careful player.
            mesh.paint(glowing(rgb(0xa8aaa8), 0.2f));
            mesh.cone(rim(i + 0.5f) * 0.98f, rim(i + 0.5f) * 0.93f + Vec3(0, 0.19f, 0), 0.06f, 0, 4);
        }
    });
}

Texture flatColour(std::string_view name, Color color) {
    return makeSurface(name, [color](Vec2) { return color; });
}

void addCradle(MeshBuilder& mesh) {
    mesh.paint(paints::paintedWood());
    for (const float sign : {-1.0f, 1.0f}) {
        const float top = sign < 0 ? 1.45f : 1.1f;
        mesh.group(at({sign * 0.75f, 0, 0}, 90), [&] {
            mesh.extrude(Vec3(0),
                         {{-0.5f, 0.16f},
                          {-0.3f, 0.04f},
                          {0, 0},
                          {0.3f, 0.04f},
                          {0.5f, 0.16f},
                          {0.24f, 0.2f},
                          {0.26f, 0.42f},
                          {0.4f, top - 0.25f},
                          {0.22f, top - 0.06f},
                          {0, top},
                          {-0.22f, top - 0.06f},
                          {-0.4f, top - 0.25f},
                          {-0.26f, 0.42f},
                          {-0.24f, 0.2f}},
                         0.07f);
        });
        mesh.cylinder({-0.75f, 0.85f, sign * 0.35f}, {0.75f, 0.85f, sign * 0.35f}, 0.035f, 6);
        for (float x = -0.6f; x < 0.7f; x += 0.2f)
            mesh.cylinder({x, 0.42f, sign * 0.25f}, {x, 0.85f, sign * 0.35f}, 0.02f, 5);
    }
    mesh.box({0, 0.42f, 0}, {1.46f, 0.06f, 0.54f});
    mesh.paint(paints::linen()).box({0, 0.52f, 0}, {1.4f, 0.14f, 0.48f}, 0.05f);
    mesh.ellipsoid({-0.48f, 0.63f, 0}, {0.19f, 0.08f, 0.21f}, 8);
    mesh.paint(paints::cloth(rgb(0x8fa3b8))).box({0.32f, 0.6f, 0}, {0.7f, 0.07f, 0.5f}, 0.03f);
}

/// A teddy's outline, chalked on the back of the niche: what is missing here.
Texture chalkTeddy() {
    return makeSurface("chalk teddy", [](Vec2 uv) {
        const Vec2 p{std::abs(uv.x - 0.5f), uv.y};
        const float outline =
            std::min({toCircle(p, {0, 0.7f}, 0.15f), toCircle(p, {0.14f, 0.83f}, 0.06f),
                      toEllipse(p, {0, 0.38f}, {0.16f, 0.2f}), toSegment(p, {0.1f, 0.5f}, {0.28f, 0.42f}) - 0.055f,
                      toSegment(p, {0.09f, 0.25f}, {0.19f, 0.12f}) - 0.065f});
        const float face = std::min(toCircle(p, {0.055f, 0.73f}, 0.012f), toCircle(p, {0, 0.66f}, 0.02f));
        const float chalk = coverage(std::min(std::abs(outline) - 0.007f, face), 0.008f);
        return blend(shade(rgb(0x2c3038), 0.8f + 0.4f * fractalNoise(uv, {5, 5})), rgb(0xe4e0d4),
                     chalk * (0.55f + 0.45f * smoothNoise(uv, {60, 60})));
    });
}

}  // namespace

void addBearTrap(Object root) {
    root.add<Renderer>(trapBase());
    Clip snap("Beartrap");
    for (const float yaw : {0.0f, 180.0f}) {
        const std::string name = yaw == 0 ? "FrontJaw" : "BackJaw";
        root.addChild(name, at({0, 0.07f, 0}, yaw)).add<Renderer>(trapJaw());
        snap.turn(name, {{0, {0, 0, 0}}, {0.07f, {-80, 0, 0}}, {0.12f, {-68, 0, 0}}, {0.18f, {-76, 0, 0}}},
                  Easing::linear);
    }
    root.add<Animator>().addClip(snap);
}

Mesh watchCamera(float yaw, bool broken) {
    return makeMesh(named("watch camera", yaw, broken), [&](MeshBuilder& mesh) {
        mesh.paint(paints::iron()).box({0, 0, 0.025f}, {0.28f, 0.42f, 0.05f}, 0.015f);
        mesh.tube({{0, -0.08f, 0}, {0, -0.1f, 0.45f}, {0, 0.06f, 0.55f}}, 0.04f, 6);
        mesh.paint(paints::rubber())
            .tube({{0.06f, 0.12f, 0.4f}, {0.1f, 0.02f, 0.15f}, {0.1f, 0.3f, 0.03f}, {0.1f, 1.6f, 0.03f}}, 0.018f, 4);
        mesh.group(at({0, broken ? -0.1f : 0.2f, 0.55f}, broken ? Vec3(68, yaw - 20, 25) : Vec3(20, yaw, 0)), [&] {
            Paint housing = paints::enamel();
            housing.glow = 0.2f;  // It must be noticed before it notices.
            mesh.paint(housing).box(Vec3(0), {0.32f, 0.3f, 0.66f}, 0.04f);
            mesh.box({0, 0.17f, 0.1f}, {0.37f, 0.03f, 0.74f}, 0.01f);
            mesh.paint(paints::rubber())
                .cone({0, -0.01f, 0.32f}, {0, -0.01f, broken ? 0.38f : 0.5f}, 0.09f, 0.125f, 10);
            if (broken) {
                mesh.paint(paints::copper());
                for (const float x : {-0.05f, 0.0f, 0.06f})
                    mesh.tube({{x, 0, 0.36f}, {x * 2, 0.05f, 0.55f}, {x * 3.5f, -0.06f + x, 0.7f}}, 0.01f, 3);
            } else {
                mesh.paint(paints::darkGlass()).ellipsoid({0, -0.01f, 0.5f}, {0.1f, 0.1f, 0.03f}, 8);
                mesh.paint(glowing(rgb(0xff2a1a)));
                for (const float sign : {-1.0f, 1.0f}) mesh.sphere({sign * 0.16f, 0.06f, 0.24f}, 0.028f, 6);
            }
        });
    });
}

Mesh alarmLampFitting() {
    return makeMesh("alarm lamp fitting", [](MeshBuilder& mesh) {
        mesh.paint(paints::iron())
            .cone(Vec3(0), {0, 0, 0.1f}, 0.27f, 0.22f, 10)
            .ring({0, 0, 0.28f}, axis::forward, 0.2f, 0.012f, 10);
        for (const float roll : {0.0f, 60.0f, 120.0f})
            mesh.group(at(Vec3(0), Vec3(0, 0, roll)), [&] {
                mesh.tube({{-0.2f, 0, 0.1f},
                           {-0.2f, 0, 0.32f},
                           {-0.1f, 0, 0.46f},
                           {0.1f, 0, 0.46f},
                           {0.2f, 0, 0.32f},
                           {0.2f, 0, 0.1f}},
                          0.012f, 3);
            });
    });
}

Mesh alarmLampBulb() {
    return makeMesh("alarm lamp bulb", [](MeshBuilder& mesh) {
        mesh.paint({lampDark(), {}, 2, 1}).ellipsoid({0, 0, 0.2f}, {0.17f, 0.17f, 0.22f}, 10);
    });
}

Texture lampLit() { return flatColour("alarm lamp lit", rgb(0xff2414)); }
Texture lampDark() { return flatColour("alarm lamp dark", rgb(0x2e2828)); }

Mesh cradleNiche() {
    return makeMesh("cradle niche", [](MeshBuilder& mesh) {
        mesh.paint(paints::walnut()).box({0, 0.09f, 0}, {2.4f, 0.18f, 1.3f}, 0.03f);
        mesh.extrude({0, 0, -0.6f}, {{-1.1f, 0.18f}, {1.1f, 0.18f}, {1.1f, 2.75f}, {0, 3.45f}, {-1.1f, 2.75f}}, 0.08f);
        for (const float sign : {-1.0f, 1.0f}) {
            mesh.paint(paints::walnut()).box({sign * 1.13f, 1.48f, -0.25f}, {0.1f, 2.6f, 0.8f}, 0.02f);
            mesh.beam({sign * 1.22f, 2.72f, -0.15f}, {0, 3.52f, -0.15f}, {0.98f + 0.01f * sign, 0.1f}, 0.02f);
            mesh.paint(paints::velvet(rgb(0x55657c)));
            std::vector<MeshBuilder::Points3> rows;
            for (const Vec2& row : {Vec2(2.78f, 0.55f), Vec2(2.1f, 0.36f), Vec2(1.5f, 0.12f), Vec2(0.3f, 0.2f)}) {
                auto& points = rows.emplace_back();
                for (int i = 0; i < 6; ++i)
                    points.push_back({sign * (1.08f - row.y * float(i) / 5), row.x, 0.1f + 0.07f * float(i % 2)});
            }
            mesh.sheet(rows);
            mesh.paint(paints::wax())
                .cylinder({sign * 1.02f, 0.18f, 0.5f}, {sign * 1.02f, 0.55f + 0.08f * sign, 0.5f}, 0.055f, 7);
            mesh.paint(paints::flame()).ellipsoid({sign * 1.02f, 0.63f + 0.08f * sign, 0.5f}, {0.03f, 0.08f, 0.03f}, 5);
        }
        mesh.group(at({0, 2.15f, -0.54f}, 180), [&] {
            mesh.paint({chalkTeddy(), {}, 1, 0.15f}).panel(Vec3(0), {1.15f, 1.15f});
        });
        mesh.group(at({0, 0.18f, 0.05f}), [&] { addCradle(mesh); });
    });
}

}  // namespace art
