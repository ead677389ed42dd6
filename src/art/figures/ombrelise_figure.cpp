#include "art/figures/ombrelise_figure.h"

#include "art/figures/tailoring.h"
#include "engine/animation/animator.h"
#include "engine/render/shared_material.h"

namespace art {
namespace {

Paint pale(float opacity, unsigned color = 0xcfe2ee) { return glowing(rgb(color, opacity), 0.7f); }

Mesh gown() {
    return makeMesh("ombrelise gown", [](MeshBuilder& mesh) {
        // Her hair comes first, so that the rest is drawn over it.
        addLimb(mesh.paint(pale(0.8f, 0x27323f)),
                {{{0, 2.85f, 0}, 0.07f, 0.07f},
                 {{0, 2.74f, -0.02f}, 0.2f, 0.18f},
                 {{0, 2.45f, -0.07f}, 0.23f, 0.15f},
                 {{0, 1.95f, -0.16f}, 0.25f, 0.08f, 0.3f, 0.25f}},
                12);
        // The hem thins out into nothing.
        const Section waist{{0, 1.72f, 0}, 0.19f, 0.15f}, knee{{0, 1.05f, -0.04f}, 0.46f, 0.42f, 0.16f},
            shin{{0, 0.68f, -0.1f}, 0.56f, 0.52f, 0.2f, 0.12f}, hem{{0, 0.4f, -0.2f}, 0.6f, 0.6f, 0.26f, 0.34f};
        addDrape(mesh.paint(pale(0.14f)), {shin, hem}, 20);
        addDrape(mesh.paint(pale(0.26f)), {knee, shin}, 20);
        addDrape(mesh.paint(pale(0.4f)), {waist, {{0, 1.5f, 0}, 0.32f, 0.27f, 0.1f}, knee}, 20);
        addLimb(mesh.paint(pale(0.7f)),
                {waist,
                 {{0, 2.02f, 0.01f}, 0.25f, 0.18f},
                 {{0, 2.2f, 0}, 0.3f, 0.14f},
                 {{0, 2.3f, 0}, 0.07f, 0.07f},
                 {{0, 2.42f, 0.02f}, 0.06f, 0.06f}},
                10);
        // A narrow face with downcast hollows that have been weeping.
        addLimb(mesh.paint(pale(0.95f, 0xeaf4fa)),
                {{{0, 2.36f, 0.12f}, 0.03f, 0.03f},
                 {{0, 2.43f, 0.08f}, 0.11f, 0.11f},
                 {{0, 2.55f, 0.05f}, 0.16f, 0.165f},
                 {{0, 2.68f, 0.05f}, 0.165f, 0.165f},
                 {{0, 2.79f, 0.04f}, 0.1f, 0.11f}},
                12);
        mesh.paint(glowing(rgb(0x05080f)));
        for (const float sign : {-1.0f, 1.0f}) {
            mesh.group(at({sign * 0.07f, 2.615f, 0.195f}, Vec3(0, sign * 22, sign * -18)), [&] {
                mesh.ellipsoid(Vec3(0), {0.047f, 0.027f, 0.018f}, 8);
            });
            mesh.tube({{sign * 0.075f, 2.6f, 0.202f}, {sign * 0.076f, 2.54f, 0.196f}, {sign * 0.06f, 2.45f, 0.182f}},
                      0.009f, 3, 0.002f);
        }
        mesh.ellipsoid({0, 2.465f, 0.196f}, {0.03f, 0.008f, 0.01f}, 6);
    });
}

Mesh veil() {
    return makeMesh("ombrelise veil", [](MeshBuilder& mesh) {
        addDrape(mesh.paint(pale(0.2f)),
                 {{{0, 2.9f, 0.02f}, 0.02f, 0.02f},
                  {{0, 2.82f, 0.02f}, 0.18f, 0.19f},
                  {{0, 2.6f, 0.01f}, 0.26f, 0.28f, 0.05f},
                  {{0, 2.2f, -0.04f}, 0.42f, 0.34f, 0.14f},
                  {{0, 1.6f, -0.16f}, 0.55f, 0.46f, 0.2f, 0.4f}},
                 18);
        // A wreath of dead flowers.
        mesh.paint(pale(0.85f, 0x9fb4cc));
        for (const Vec3& flower : oval({0, 2.79f, 0.02f}, 0.21f, 0.22f, 11)) mesh.sphere(flower, 0.045f, 5);
    });
}

Mesh arm(float sign) {
    return makeMesh(named("ombrelise arm", sign), [&](MeshBuilder& mesh) {
        addLimb(
            mesh.paint(pale(0.6f)),
            {{Vec3(0), 0.07f, 0.08f}, {{0, -0.45f, -0.04f}, 0.06f, 0.06f}, {{0, -0.8f, 0}, 0.1f, 0.13f, 0.3f, 0.06f}});
        addHand(mesh.paint(pale(0.9f, 0xeaf4fa)), {0, -0.84f, 0}, sign, 0.3f, 0.2f);
    });
}

Clip beckoning() {
    Clip clip("Attack");
    clip.move("Drift", {{0, {0, 0, 0}},
                        {0.25f, {0.05f, 0.16f, 0.15f}},
                        {0.5f, {0, 0.04f, 0.4f}},
                        {0.75f, {-0.05f, 0.18f, 0.2f}},
                        {1, {0, 0, 0}}});
    clip.turn("Drift", {{0, {0, -6, 2}}, {0.5f, {5, 6, -2}}, {1, {0, -6, 2}}});
    for (const float sign : {-1.0f, 1.0f})
        clip.turn(sign < 0 ? "ArmL" : "ArmR",
                  {{0, {-18, 0, sign * 18}}, {0.5f + sign * 0.05f, {-76, 0, sign * 10}}, {1, {-18, 0, sign * 18}}});
    return clip.loop();
}

}  // namespace

OmbreliseFigure addOmbrelise(Object root, float opacity, bool veilFollowsGown) {
    const Object drift = root.addChild("Drift");
    const auto part = [&](std::string_view name, Mesh mesh, Vec3 position = Vec3(0)) {
        const Object object = drift.addChild(name, {position});
        Material& material = object.add<Renderer>(mesh).material;
        material.shader = Shading::transparent;
        material.color.a = opacity;
        return object;
    };
    const OmbreliseFigure figure{part("Gown", gown()), part("Veil", veil())};
    figure.veil.get<Renderer>()->material.renderQueue = Material::transparentQueue + 1;

    auto& followers = figure.gown.add<SharedMaterial>().followers;
    followers = {part("ArmL", arm(-1), {-0.27f, 2.17f, 0}), part("ArmR", arm(1), {0.27f, 2.17f, 0})};
    if (veilFollowsGown) followers.emplace_back(figure.veil);

    root.add<Animator>().addAutoClip(beckoning()).setSpeed("Attack", 0.1f);
    return figure;
}

}  // namespace art
