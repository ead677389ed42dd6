/*
 * Builds a night sky and a gabled roof as meshes. One function gives the sky's colour in a
 * direction and is painted on five inward faces of a box round the origin, with stars and moon as
 * separate shapes closer in. The stars consult the same cloud function as the picture, so the two
 * agree.
 */
#include "art/building/exterior.h"

#include "art/kit/canvas.h"

namespace art {

namespace {

float cloudAt(Vec3 direction) {
    // Projects the direction on a flat layer overhead. The 0.3 keeps the division finite at the
    // horizon, where the result is about 3.3 long.
    const Vec2 overhead = Vec2(direction.x, direction.z) / (std::abs(direction.y) + 0.3f);
    return glm::smoothstep(0.45f, 0.72f, fractalNoise(overhead * 0.12f + 0.5f, {9, 16}, 5, 8));
}

Color skyAt(Vec3 direction, Vec3 towardsMoon) {
    const float halo = std::pow(clamp01(glm::dot(direction, towardsMoon)), 24.0f);
    const Color clear =
        blend(blend(rgb(0x31436a), rgb(0x0d1530), clamp01(direction.y * 1.5f)), rgb(0x5872a4), halo * 0.8f);
    const Color clouded = blend(clear, blend(rgb(0x37445f), rgb(0x93a6c8), halo), cloudAt(direction) * 0.8f);
    // A dark forest rings the horizon. It is also what shows in a doorway whose room is too far off to be drawn.
    const float treetops = 0.09f + 0.035f * fractalNoise(Vec2(direction.x, direction.z) * 0.5f + 0.5f, {24, 24}, 3);
    return blend(clouded, rgb(0x0b0d14), coverage(direction.y - treetops, 0.012f));
}

}  // namespace

Mesh nightSky(Vec3 towardsMoon) {
    return makeMesh(named("house night sky", towardsMoon), [&](MeshBuilder& m) {
        for (Vec3 angles : {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(-90, 0, 0)}) {
            const Quat turn = euler(angles);
            // The picture spans 1.1 to each side at distance 1, so 11 at distance 10, while the
            // face drawn there reaches only 10.
            const Texture side = makeSurface(named("night sky", angles), [=](Vec2 uv) {
                return skyAt(turn * glm::normalize(Vec3((uv * 2.0f - 1.0f) * 1.1f, 1)), towardsMoon);
            });
            // A side shows only the middle of its picture, whose edges would blend with the opposite ones.
            m.paint({side, {}, 22, 1}).group(Pose{Vec3(0), turn} * at({-11, -11, 10}), [&] {
                m.face({{1, 1, 0}, {1, 21, 0}, {21, 21, 0}, {21, 1, 0}});
            });
        }
        for (int i = 0; i < 260; ++i) {
            const Vec3 direction =
                euler(-std::asin(hashNoise(i, 1)) * 180 / pi, hashNoise(i, 2) * 360, 0) * axis::forward;
            // The treetops reach 0.125 where their noise is 1, so stars begin above them.
            if (direction.y < 0.15f || cloudAt(direction) > 0.1f) continue;
            m.paint(glowing(shade(rgb(0xd8e4ff), blend(0.5f, 1, hashNoise(i, 3)))));
            m.group({direction * 9.5f, lookRotation(direction)}, [&] { m.panel(Vec3(0), Vec2(0.028f)); });
        }
        m.paint({paints::iron().surface, rgb(0xf4f8ff), 1.6f, 1})
            .cylinder(towardsMoon * 9.0f, towardsMoon * 9.01f, 0.5f, 24);
    });
}

Mesh gabledRoof(Vec3 size, const Paint& gables) {
    return makeMesh(named("gabled roof", size, gables), [&](MeshBuilder& m) {
        const float x = size.x / 2, z = size.z / 2, overhang = 0.7f;
        // The eave carries the slope on past the wall. For a roof 10 wide and 4 high it lies at x
        // = 5.7, y = 0.1 - 0.7 * 4 / 5 = -0.46. The 0.1 lifts the slates clear of the gables.
        const Vec3 ridge{0, size.y + 0.1f, 0}, eave{x + overhang, 0.1f - overhang * size.y / x, 0},
            along{0, 0, z + overhang};
        for (float yaw : {0.0f, 180.0f}) {
            m.group(at(Vec3(0), yaw), [&] {
                m.paint(gables).face({{-x, 0, z}, {x, 0, z}, {0, size.y, z}});
                m.paint(paints::slates()).face({eave - along, ridge - along, ridge + along, eave + along});
                // The same corners in reverse order face downwards, which gives the overhang an
                // underside.
                m.paint(paints::planks(rgb(0x4c4034))).face({eave + along, ridge + along, ridge - along, eave - along});
                m.paint(paints::paintedWood(rgb(0x8c887c))).beam(eave - along, eave + along, {0.14f, 0.3f});
                m.beam(eave + along, ridge + along, {0.14f, 0.45f}).beam(eave - along, ridge - along, {0.16f, 0.45f});
            });
        }
    });
}

}  // namespace art
