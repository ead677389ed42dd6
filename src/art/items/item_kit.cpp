/*
 * Shapes shared by the items: flat plates, regular outlines and cogwheels. The outlines from
 * rosette can be passed straight to slab.
 */
#include "art/items/item_kit.h"

namespace art {

void slab(MeshBuilder& mesh, const MeshBuilder::Points2& outline, float bottom, float top) {
    // The extrusion is centred on its plane, hence the middle height: 0.012 to 0.058 gives 0.035
    // with a thickness of 0.046.
    mesh.group(lyingAt({0, (bottom + top) / 2, 0}), [&] { mesh.extrude(Vec3(0), outline, top - bottom); });
}

MeshBuilder::Points2 rosette(Vec2 center, int corners, std::initializer_list<float> radii) {
    MeshBuilder::Points2 outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * pi * float(i) / float(corners);
        // Needs at least one radius, as the count is a divisor.
        outline.push_back(center +
                          Vec2(std::cos(angle), std::sin(angle)) * radii.begin()[std::size_t(i) % radii.size()]);
    }
    return outline;
}

void addCogwheel(MeshBuilder& mesh, float radius, int teeth, float thickness) {
    constexpr float toothHeight = 0.08f;
    const float rim = radius - toothHeight, inner = rim * 0.72f, half = thickness / 2;
    mesh.group(lyingAt(Vec3(0)), [&] {
        mesh.lathe(Vec3(0), {{inner, -half}, {rim, -half}, {rim, half}, {inner, half}, {inner, -half}}, teeth);
    });
    mesh.cylinder({0, 0, -half * 1.4f}, {0, 0, half * 1.4f}, radius * 0.2f, 8);
    for (int i = 0; i < teeth; ++i)
        mesh.group(at(Vec3(0), Vec3(0, 0, 360.0f * float(i) / float(teeth))), [&] {
            // Teeth start 0.03 inside the rim, whose flat sides lie nearer the axis than its
            // corners.
            mesh.extrude(Vec3(0), {{rim - 0.03f, -0.04f}, {radius, -0.022f}, {radius, 0.022f}, {rim - 0.03f, 0.04f}},
                         thickness * 0.9f);
            // Needs four teeth or more; 12 teeth give spokes at 0, 3, 6 and 9.
            if (i % (teeth / 4) == 0) mesh.box({inner * 0.55f, 0, 0}, {inner, radius * 0.14f, thickness * 0.6f});
        });
}

}  // namespace art
