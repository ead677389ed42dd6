#include "art/building/exterior.h"

#include "art/kit/canvas.h"

namespace art {

namespace {

float cloudAt(Vec3 direction) {
    const Vec2 overhead = Vec2(direction.x, direction.z) / (std::abs(direction.y) + 0.3f);
    return glm::smoothstep(0.45f, 0.72f, fractalNoise(overhead * 0.12f + 0.5f, {9, 16}, 5, 8));
}

Color skyAt(Vec3 direction, Vec3 towardsMoon) {
    const float halo = std::pow(clamp01(glm::dot(direction, towardsMoon)), 24.0f);
    const Color clear =
        blend(blend(rgb(0x31436a), rgb(0x0d1530), clamp01(direction.y * 1.5f)), rgb(0x5872a4), halo * 0.8f);
    return blend(clear, blend(rgb(0x37445f), rgb(0x93a6c8), halo), cloudAt(direction) * 0.8f);
}

}  // namespace

Mesh nightSky(Vec3 towardsMoon) {
    return makeMesh(named("house night sky", towardsMoon), [&](MeshBuilder& m) {
        for (Vec3 angles : {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(-90, 0, 0)}) {
            const Quat turn = euler(angles);
            const Texture side = makeSurface(named("night sky", angles), [=](Vec2 uv) {
                return skyAt(turn * glm::normalize(Vec3((uv * 2.0f - 1.0f) * 1.1f, 1)), towardsMoon);
            });
            // A side shows only the middle of its picture, whose edges would blend with the opposite ones.
            m.paint({side, {}, 22, 1}).group(Pose{Vec3(0), turn} * at({-11, -11, 10}), [&] {
                m.face({{1, 1, 0}, {1, 21, 0}, {21, 21, 0}, {21, 1, 0}});
            });
        }
    });
}

}  // namespace art
