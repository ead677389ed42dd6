/*
 * Builds small props from lathed, boxed and tubed parts. The three add functions draw into a
 * builder the caller already holds, which lets the shelves place the same things among their
 * goods; the functions returning a Mesh open a builder of their own and fill it in a lambda. A
 * paint stays in force until the next one is set, so the order of paint and shape calls decides
 * the colours. Variety comes from vary, fed with an index and a channel number.
 */
#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

void addBottle(MeshBuilder& m, Vec3 foot, int variant) {
    m.paint(plain(variant % 3 ? rgb(0x33583f) : rgb(0x5e3a1e)));
    m.lathe(foot, {{0.11f, 0}, {0.11f, 0.36f}, {0.04f, 0.48f}, {0.04f, 0.64f}, {0, 0.64f}}, 6);
    if (variant % 2) m.paint(paper()).lathe(foot, {{0.12f, 0.1f}, {0.12f, 0.28f}}, 6);
}

void addJar(MeshBuilder& m, Vec3 foot, int variant) {
    constexpr Color contents[]{rgb(0x8a3a2c), rgb(0xa88a3c), rgb(0x5c7040), rgb(0xb0a48a)};
    const float height = vary(variant, 1, 0.3f, 0.5f);
    // The 3.99 ceiling truncates to 3 at most, the last of the four colours; 4 would read past the
    // array.
    m.paint(leather(contents[int(vary(variant, 2, 0, 3.99f))]))
        .lathe(foot, {{0.15f, 0}, {0.18f, height * 0.7f}, {0.12f, height}}, 6);
    m.paint(linen()).lathe(foot, {{0.17f, height - 0.06f}, {0.13f, height + 0.04f}, {0, height + 0.04f}}, 6);
}

void addSkull(MeshBuilder& m, const Pose& pose) {
    m.group(pose, [&] {
        m.paint(bone()).ellipsoid({0, 0.26f, 0}, {0.19f, 0.19f, 0.22f}, 7).box({0, 0.08f, 0.11f}, {0.2f, 0.16f, 0.18f});
        m.paint(soot()).extrude({0, 0.12f, 0.2f}, {{-0.025f, 0}, {0.025f, 0}, {0, 0.07f}}, 0.02f);
        // The wide end of the socket sits at z 0.205, while the skull's surface there is at about
        // 0.195, so the dark shape stands just clear of the bone instead of vanishing inside it.
        for (float side : bothSides) m.cone({side * 0.085f, 0.24f, 0.205f}, {side * 0.03f, 0.24f, 0.05f}, 0.058f, 0, 5);
    });
}

Mesh papers() {
    return makeMesh("papers", [](MeshBuilder& m) {
        // Sheets are 0.008 thick but rise by 0.012, so overlapping ones keep a 0.004 gap and their
        // faces do not coincide.
        for (int i = 0; i < 3; ++i)
            m.paint(paper().tinted(shade(paper().tint, 0.6f + 0.1f * float(i))))
                .group(at({0.22f * float(i - 1), 0.01f + 0.012f * float(i), 0}, vary(i, 1, -40, 40)), [&] {
                    m.box(Vec3(0), {0.42f, 0.008f, 0.58f});
                });
        m.paint(darkGlass()).cone({0.3f, 0, -0.38f}, {0.3f, 0.16f, -0.38f}, 0.1f, 0.06f, 6);
        m.paint(linen()).tube({{0.3f, 0.1f, -0.38f}, {0.36f, 0.4f, -0.4f}, {0.5f, 0.62f, -0.42f}}, 0.01f, 4, 0.04f);
    });
}

Mesh bottles() {
    return makeMesh("bottles", [](MeshBuilder& m) {
        int variant = 0;
        for (Vec3 foot : oval(Vec3(0), 0.2f, 0.17f, 3)) addBottle(m, foot, variant++);
    });
}

Mesh jugAndBasin() {
    return makeMesh("jug and basin", [](MeshBuilder& m) {
        m.paint(china()).lathe(Vec3(0), {{0.2f, 0}, {0.42f, 0.22f}, {0.38f, 0.22f}, {0, 0.05f}}, 10);
        m.lathe(Vec3(0), {{0.12f, 0.05f}, {0.2f, 0.3f}, {0.1f, 0.56f}, {0.14f, 0.7f}, {0, 0.62f}}, 8);
        m.tube({{0.1f, 0.62f, 0}, {0.28f, 0.58f, 0}, {0.18f, 0.32f, 0}}, 0.025f, 4);
    });
}

Mesh deadFlowers() {
    return makeMesh("dead flowers", [](MeshBuilder& m) {
        m.paint(enamel(rgb(0x6c86a4)))
            .lathe(Vec3(0), {{0.11f, 0}, {0.2f, 0.25f}, {0.08f, 0.5f}, {0.12f, 0.6f}, {0, 0.55f}}, 8);
        int index = 0;
        for (Vec3 out : oval(Vec3(0), 0.33f, 0.24f, 5)) {
            const float top = vary(index++, 1, 0.95f, 1.3f);
            // The head hangs 0.14 below the top of the stem's bend, and the same point ends the
            // tube, so bloom and stem stay joined: a top of 1.2 puts the head at 1.06.
            const Vec3 head = out + Vec3(0, top - 0.14f, 0);
            m.paint(plain(rgb(0x5a5434)))
                .tube({{0, 0.5f, 0}, out * 0.45f + Vec3(0, top - 0.08f, 0), out * 0.8f + Vec3(0, top, 0), head}, 0.014f,
                      3);
            m.paint(velvet()).sphere(head, 0.075f, 5);
        }
    });
}

Mesh placeSetting() {
    return makeMesh("place setting", [](MeshBuilder& m) {
        m.paint(linen()).box({0, 0.01f, 0}, {0.9f, 0.02f, 0.6f});
        m.paint(steel()).lathe(Vec3(0), {{0.12f, 0.02f}, {0.24f, 0.14f}, {0.21f, 0.14f}, {0, 0.06f}}, 8);
        m.lathe({0.34f, 0.02f, 0.2f},
                {{0.08f, 0}, {0.015f, 0.03f}, {0.015f, 0.16f}, {0.08f, 0.24f}, {0.08f, 0.36f}, {0, 0.3f}}, 6);
    });
}

Mesh bones() {
    return makeMesh("bones", [](MeshBuilder& m) {
        addSkull(m, at({0.2f, -0.02f, 0.1f}, {-15, 20, 12}));
        m.paint(bone());
        for (int i = 0; i < 4; ++i)
            m.group(at({vary(i, 1, -0.7f, 0.3f), 0.05f, vary(i, 2, -0.4f, 0.4f)}, vary(i, 3, 0, 180)), [&] {
                m.cylinder({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.035f, 5);
                for (float end : bothSides) m.ellipsoid({end * 0.32f, 0, 0}, {0.06f, 0.05f, 0.08f}, 5);
            });
    });
}

Mesh globe() {
    const Texture map = makeSurface("old map", [](Vec2 uv) {
        return blend(rgb(0x5f7c78), rgb(0xc2a868), coverage(0.52f - fractalNoise(uv, {5, 5}, 4, 3), 0.02f));
    });
    return makeMesh("globe", [&](MeshBuilder& m) {
        m.paint(walnut()).lathe(Vec3(0), {{0.45f, 0}, {0.12f, 0.15f}, {0.07f, 0.5f}, {0.14f, 0.7f}, {0.05f, 1}}, 8);
        m.paint({map, {}, 3.14f}).sphere({0, 1.55f, 0}, 0.5f, 12);
        // The globe's lowest point is 1.05 and the stand ends at 1, so they do not touch; the
        // ring, reaching down to 0.98, closes the gap.
        m.paint(brass()).ring({0, 1.55f, 0}, axis::forward, 0.57f, 0.03f, 14);
    });
}

Mesh birdcage() {
    return makeMesh("birdcage", [](MeshBuilder& m) {
        m.paint(brass()).cylinder(Vec3(0), {0, 0.1f, 0}, 0.42f).sphere({0, 1.25f, 0}, 0.07f, 5);
        for (Vec3 foot : oval(Vec3(0), 0.38f, 0.38f, 10))
            m.tube({foot, foot + Vec3(0, 0.8f, 0), foot * 0.65f + Vec3(0, 1.1f, 0), {0, 1.2f, 0}}, 0.014f, 3);
    });
}

// Hangs from the origin: the profile starts at -drop and its last point, at height drop, comes
// back to y 0. The drop has to exceed 2.2, the height of the point before, for the thread to keep
// rising.
Mesh cocoon(float drop) {
    return makeMesh(named("cocoon", drop), [&](MeshBuilder& m) {
        m.paint(cloth(rgb(0xc4c4b8)))
            .lathe({0, -drop, 0},
                   {{0, 0},
                    {0.22f, 0.15f},
                    {0.2f, 0.42f},
                    {0.4f, 0.7f},
                    {0.33f, 1.3f},
                    {0.14f, 1.9f},
                    {0.03f, 2.2f},
                    {0.015f, drop}},
                   7);
        for (int i = 0; i < 4; ++i)
            m.ring({0, 0.7f + 0.3f * float(i) - drop, 0}, {vary(i, 1, -0.3f, 0.3f), 1, 0}, 0.39f - 0.045f * float(i),
                   0.025f, 7);
    });
}

}  // namespace art::fixtures
