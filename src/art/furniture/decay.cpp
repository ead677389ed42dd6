/*
 * Models damage to plastered walls: a bare patch with a hanging strip of paper, and the flakes
 * that lie below. Shapes are varied by a seed that is also part of the mesh's name, so one seed
 * stands for one shape.
 */
#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

namespace {

/// A ragged, flat blot that faces +z.
void addBlot(MeshBuilder& m, Vec2 radii, float z, int seed) {
    constexpr int corners = 16;
    const auto corner = [&](int i) {
        const float angle = 2 * pi * float(i) / corners;
        return Vec3(Vec2(std::cos(angle), std::sin(angle)) * radii * vary(i, seed, 0.68f, 1), z);
    };
    std::vector<MeshBuilder::Points3> fan;
    // The corner after the last wraps round to the first, which closes the blot. A corner depends
    // on its index and the seed alone, so neighbouring triangles agree on it.
    for (int i = 0; i < corners; ++i) fan.push_back({{0, 0, z}, corner(i), corner((i + 1) % corners)});
    m.faces(fan);
}

}  // namespace

Mesh peeling(int seed) {
    return makeMesh(named("peeling", seed), [&](MeshBuilder& m) {
        const Vec2 radii{vary(seed, 1, 0.65f, 0.95f), vary(seed, 2, 0.85f, 1.15f)};
        m.paint(paints::plaster(rgb(0x8c8676)));
        addBlot(m, radii, 0.012f, seed);
        Paint laths = paints::planks(rgb(0x6c5a46));
        laths.repeat = 1.1f;
        // Turned by 90 degrees to turn the laths' grain, so the radii are swapped beforehand. At
        // 0.62 of the size the patch stays within the plaster blot, whose corners come no nearer
        // than 0.68.
        m.paint(laths).group(at(Vec3(0), {0, 0, 90}),
                             [&] { addBlot(m, Vec2(radii.y, radii.x) * 0.62f, 0.022f, seed + 9); });
        const float y = -radii.y * 0.62f;
        m.paint(paints::paper().tinted(rgb(0x9c947c)))
            .sheet({{{-0.35f, y, 0.02f}, {0.25f, y - 0.05f, 0.02f}},
                    {{-0.33f, y + 0.08f, 0.14f}, {0.22f, y + 0.04f, 0.16f}},
                    {{-0.26f, y - 0.15f, 0.22f}, {0.16f, y - 0.2f, 0.22f}},
                    {{-0.1f, y - 0.6f, 0.18f}, {-0.04f, y - 0.62f, 0.18f}}});
    });
}

Mesh fallenPlaster(int seed) {
    return makeMesh(named("fallen plaster", seed), [&](MeshBuilder& m) {
        m.paint(paints::plaster(rgb(0x8c8676)));
        for (int i = 0; i < 7; ++i) {
            const float size = vary(i, seed, 0.05f, 0.17f);
            m.group(at({vary(i, seed + 1, -0.7f, 0.7f), 0, vary(i, seed + 2, 0.2f, 0.8f)}, float(i) * 50), [&] {
                // Three sides make a triangular flake. Later flakes are 0.003 thicker, so
                // overlapping tops do not share a plane.
                m.lathe(Vec3(0), {{size, 0}, {size * 0.7f, 0.04f + 0.003f * float(i)}, {0, 0.04f + 0.003f * float(i)}},
                        3);
            });
        }
    });
}

}  // namespace art::fixtures
