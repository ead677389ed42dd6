/*
 * Builds a closed flight of stairs, a banister and the lining of a hole in a floor. The flight is
 * laid out step by step along z, then closed by a back wall and two mirrored sides. The banister
 * places its posts and balusters between two points that may differ in height, so it serves slopes
 * and landings alike.
 */
#include "art/building/stairs.h"

namespace art {

Mesh flightOfStairs(Vec3 size, float overrun, const Paint& steps, const Paint& sides,
                    const std::optional<Paint>& runner) {
    return makeMesh(named("stairs", size, overrun, steps, sides, runner.value_or(Paint{})), [&](MeshBuilder& m) {
        constexpr int count = 18;
        const float x = size.x / 2, z = size.z / 2, rise = size.y / count, run = size.z / count;
        // Runs from 1 to 17, because the eighteenth rise ends at the floor above. With a height of
        // 9 the rise is 0.5 and the last tread lies at 8.5.
        for (int i = 1; i < count; ++i) {
            // The treads' noses just touch the ramp that is walked on, so that nothing dropped on it is hidden.
            const float top = float(i) * rise, front = float(i) * run - z + 0.09f, back = front + run;
            const float inner = x - 0.2f;  // where the strings begin
            m.paint(steps.tinted(shade(steps.tint, 0.7f)))
                .face({{-inner, top - rise, front},
                       {-inner, top, front},
                       {inner, top, front},
                       {inner, top - rise, front}});
            m.paint(steps.tinted(shade(steps.tint, 0.85f)))
                .boxBetween({-inner, top - 0.08f, front - 0.07f}, {inner, top, back});
            // A pale edge tells one step from the next, which nothing else does from above.
            const float edge = runner ? x - 0.6f : inner, y = top + (runner ? 0.035f : 0.012f);
            m.paint(runner ? paints::brass() : steps.tinted(shade(steps.tint, 1.3f)))
                .face({{-edge, y, front - 0.1f},
                       {-edge, y, front - 0.02f},
                       {edge, y, front - 0.02f},
                       {edge, y, front - 0.1f}})
                .face({{-edge, y - 0.05f, front - 0.1f},
                       {-edge, y, front - 0.1f},
                       {edge, y, front - 0.1f},
                       {edge, y - 0.05f, front - 0.1f}});
            // Each piece of runner is shifted 0.09 forward, so it covers the riser and the nose
            // and ends where the next piece begins.
            if (runner)
                m.paint(*runner).boxBetween({0.65f - x, top - rise + 0.02f, front - 0.09f},
                                            {x - 0.65f, top + 0.02f, back - 0.09f});
        }
        const float end = z + overrun, ceiling = size.y - 0.5f, lip = 0.6f * rise;
        m.paint(sides).face({{-x, 0, end}, {x, 0, end}, {x, ceiling, end}, {-x, ceiling, end}});
        for (float side : {-1.0f, 1.0f}) {
            m.group({.scale = {side, 1, 1}}, [&] {
                const float face = x - 0.01f;
                m.paint(sides).face({{face, 0, lip - z}, {face, size.y - lip, z}, {face, 0, z}});
                m.face({{face, 0, z}, {face, ceiling, z}, {face, ceiling, end}, {face, 0, end}});
                // Centred 0.06 inside the edge and 0.28 wide, the string reaches in to x - 0.2,
                // where the treads stop, so `inner` must change with it.
                m.paint(steps).beam({x - 0.06f, -0.15f, -z}, {x - 0.06f, size.y - 0.35f, z - 0.3f}, {0.28f, 0.62f});
            });
        }
    });
}

Mesh banister(Vec3 from, Vec3 to, bool joins) {
    return makeMesh(named("banister", from, to, joins), [&](MeshBuilder& m) {
        const Vec3 rail = axis::up * (banisterHeight - 0.2f);
        m.paint(paints::walnut()).beam(from + rail, to + rail, {0.2f, 0.16f}, 0.04f);
        for (Vec3 foot : {from, to}) {
            if (joins && foot == from) continue;
            m.boxBetween(foot - Vec3(0.16f, 0.1f, 0.16f), foot + Vec3(0.16f, banisterHeight, 0.16f), 0.04f);
            m.sphere(foot + axis::up * (banisterHeight + 0.13f), 0.17f, 7);
        }
        // The length is measured on plan, so a slope adds no balusters: 5 across gives 9 gaps and
        // 8 balusters. With fewer than two gaps the loop does not run, so nothing is divided by
        // zero.
        const int gaps = int(glm::distance(Vec2(from.x, from.z), Vec2(to.x, to.z)) / 0.55f);
        for (int i = 1; i < gaps; ++i)
            m.lathe(glm::mix(from, to, float(i) / float(gaps)),
                    {{0.05f, -0.1f}, {0.095f, 0.42f}, {0.045f, 0.75f}, {0.05f, rail.y}}, 5);
    });
}

Mesh holeRim(Vec3 size) {
    return makeMesh(named("hole rim", size), [&](MeshBuilder& m) {
        m.paint(paints::walnut());
        for (int side = 0; side < 4; ++side) {
            // Odd sides swap width and depth to suit the quarter turn. For a hole 4 by 6, side 0
            // is 4 wide at distance 3, and side 1 is 6 wide at distance 2.
            const Vec3 half = (side % 2 ? Vec3(size.z, size.y, size.x) : size) / 2.0f;
            m.group(at(Vec3(0), 90.0f * float(side)), [&] {
                m.face({{-half.x, -half.y, half.z}, {-half.x, half.y, half.z}, half, {half.x, -half.y, half.z}});
            });
        }
    });
}

}  // namespace art
