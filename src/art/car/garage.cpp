/*
 * Builds the door, lock and brick wall of a garage, and paints the wall's texture in its stages of
 * damage. The texture is computed point by point in brickwork, which bricks wraps for a given
 * count of rams, and wall shows the undamaged one. The remains and the rubble are made of solid
 * boxes from addBrick instead. Both ways of drawing the wall divide its height by the same number
 * of courses, so their rows line up.
 */
#include "art/car/garage.h"

#include "art/mechanisms/leaves.h"
#include "art/surfaces/shading.h"

namespace art::garage {

namespace {

constexpr int columns = 10, courses = 18;
constexpr unsigned brickRed = 0x9a5640;

Color brickwork(Vec2 uv, int rams) {
    const surfaces::Block block = surfaces::blockAt(uv, columns, courses, 0.5f);
    Color color = shade(rgb(brickRed), 0.7f + 0.35f * block.id + 0.2f * fractalNoise(uv, {24, 24}));
    color = blend(color, rgb(0x9c9484), coverage(block.toJoint - 0.004f));

    const Vec2 fromBlow = uv - Vec2(0.5f, 0.36f);
    // A radius that grows with the rams, less the distance from the blow: at the centre 0.35 after
    // one ram and 0.62 after two. Without rams it can't rise above 0, so the plain wall returns on
    // the next line.
    const float damage = 0.27f * float(rams) - glm::length(fromBlow) + 0.08f * float(rams > 0);
    if (damage <= 0) return color;
    const Vec2 wobble{smoothNoise(uv, {30, 30}, 1), smoothNoise(uv, {30, 30}, 2)};
    // Cracks widen towards the blow, but the width stops growing at damage 0.3, which gives 0.3 *
    // 0.11 = 0.033.
    const float crack = cellNoise(uv + wobble * 0.025f, 6, 4).toEdge - std::min(damage, 0.3f) * 0.11f;
    color = blend(color, rgb(0x140e0c), coverage(crack, 0.02f));
    // Where a brick has gone, the night shows.
    const bool knockedOut = rams == 2 && damage > 0.3f && block.id < 0.22f && block.toJoint > 0.003f;
    return knockedOut ? rgb(0x1c2c4c) : color;
}

void addBrick(MeshBuilder& mesh, const Pose& pose, Vec3 size, float shading) {
    mesh.paint(paints::stone(shade(rgb(brickRed), 0.8f + 0.4f * shading))).group(pose, [&] {
        mesh.box(Vec3(0), size);
    });
}

}  // namespace

Mesh door(Vec2 size) {
    return makeMesh(named("garage door", size), [&](MeshBuilder& mesh) {
        const Paint wood = paints::paintedWood(rgb(0x7a4438));
        mesh.paint(paints::planks(rgb(0x6f4438))).box({0, size.y / 2, 0}, {size - 0.1f, 0.08f});
        addFrame(mesh.paint(wood), {0, size.y / 2, 0}, size, 0.28f, 0.16f);
        mesh.box({0, size.y / 2, 0}, {0.28f, size.y - 0.56f, 0.155f}).box({0, 2.9f, 0}, {size.x - 0.56f, 0.24f, 0.15f});
        for (float side : {-1.0f, 1.0f}) {
            mesh.paint(wood).beam({side * 0.2f, 0.3f, 0.04f}, {side * (size.x / 2 - 0.3f), 2.8f, 0.04f},
                                  {0.05f, 0.22f});
            // Set 0.005 behind the first brace, so that their faces don't coincide where they
            // cross.
            mesh.beam({side * 0.2f, 2.8f, 0.035f}, {side * (size.x / 2 - 0.3f), 0.3f, 0.035f}, {0.05f, 0.22f});
        }
        mesh.paint(paints::steel())
            .tube({{-0.3f, 1.7f, 0.07f}, {-0.25f, 1.7f, 0.22f}, {0.25f, 1.7f, 0.22f}, {0.3f, 1.7f, 0.07f}}, 0.04f, 6);
    });
}

Mesh padlock() {
    return makeMesh("garage padlock", [](MeshBuilder& mesh) {
        // The lower part of the ring is sunk in the brass body, whose top is at -0.14, so only a
        // shackle shows.
        mesh.paint(paints::steel()).ring({0, -0.1f, 0}, axis::forward, 0.14f, 0.035f, 10);
        mesh.paint(paints::brass()).box({0, -0.33f, 0}, {0.44f, 0.38f, 0.16f}, 0.05f);
        mesh.paint(paints::soot()).box({0, -0.36f, 0.08f}, {0.04f, 0.14f, 0.01f});
    });
}

Mesh hasp() {
    return makeMesh("garage hasp", [](MeshBuilder& mesh) {
        mesh.paint(paints::iron()).box({0, 0, 0.03f}, {0.5f, 0.3f, 0.06f}, 0.015f);
        mesh.ring({0, 0, 0.13f}, axis::right, 0.09f, 0.028f, 8);
    });
}

Texture bricks(int rams) {
    return makeSurface(named("garage bricks", rams), [rams](Vec2 uv) { return brickwork(uv, rams); });
}

Mesh wall(Vec2 size) {
    return makeMesh(named("brick wall", size), [&](MeshBuilder& mesh) {
        // It stands where no lamp reaches, and its cracks must be seen from the far end of the garage.
        mesh.paint({.surface = bricks(0), .glow = 0.2f});
        // The two panels stand 0.4 apart, as thick as the bricks in wallRemains.
        for (float yaw : {0.0f, 180.0f})
            mesh.group(at({0, size.y / 2, 0}, yaw), [&] { mesh.panel({0, 0, -0.2f}, size); });
    });
}

Mesh wallRemains(Vec2 size) {
    return makeMesh(named("wall remains", size), [&](MeshBuilder& mesh) {
        const float course = size.y / courses;
        for (int row = 0; row < courses; ++row) {
            const float y = course * (float(row) + 0.5f);
            // Half the hole's width: 2.3 at the ground and 0 from y = 3.9 up, where max keeps a
            // negative number out of the root.
            const float hole = 2.3f * std::sqrt(std::max(0.0f, 1 - std::pow(y / 3.9f, 4.0f)));
            for (int side : {-1, 1}) {
                // The width still standing on this side. With size.x = 8, hole = 2.3 and no noise
                // it is 1.7, centred on 3.15, so it spans 2.3 to 4. Above the hole the two sides
                // meet in the middle. The wall must be wider than the hole and its ragged edge, or
                // this turns negative.
                const float left = size.x / 2 - (hole > 0 ? hole + 0.45f * hashNoise(row, side) : 0);
                addBrick(mesh, at({float(side) * (size.x - left) / 2, y, 0}), {left, course - 0.02f, 0.4f},
                         hashNoise(side, row));
            }
        }
    });
}

Mesh rubble(int seed) {
    return makeMesh(named("flying bricks", seed), [&](MeshBuilder& mesh) {
        for (int i = 0; i < 6; ++i) {
            // Hashed from the index and the seed, so a seed gives the same bricks each time.
            const Vec3 chance{hashNoise(i, seed, 1), hashNoise(i, seed, 2), hashNoise(i, seed, 3)};
            addBrick(mesh, at((chance - 0.5f) * Vec3(1.8f, 0.2f, 1.8f), chance * Vec3(30, 360, 30)),
                     {0.6f, 0.24f, 0.32f}, chance.x);
        }
    });
}

}  // namespace art::garage
