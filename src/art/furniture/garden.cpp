#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

namespace {

void addBough(MeshBuilder& m, Vec3 from, Vec3 heading, float length, float radius, int forks, int seed) {
    const auto stray = [&](int which) {
        return Vec3(vary(seed, which, -1, 1), vary(seed, which + 20, -0.2f, 0.5f), vary(seed, which + 40, -1, 1));
    };
    const Vec3 to = from + heading * length;
    if (forks > 2) {
        m.tube({from, glm::mix(from, to, 0.5f) + stray(9) * length * 0.07f, to}, radius, 6, radius * 0.66f);
    } else {
        // Twigs are many, so they are straight and have no ends.
        m.group({from, lookRotation(heading) * euler(90, 0, 0)}, [&] {
            m.lathe(Vec3(0), {{radius, 0}, {forks ? radius * 0.62f : 0, length}}, 3);
        });
    }
    for (int i = 0; forks > 0 && i < (forks > 2 ? 3 : 2); ++i)
        addBough(m, to - heading * radius * 0.5f, glm::normalize(heading + stray(i) * 0.85f),
                 length * vary(seed, i + 60, 0.55f, 0.8f), radius * 0.58f, forks - 1, seed * 3 + i + 1);
}

}  // namespace

Mesh bareTree(float height, int seed) {
    return makeMesh(named("fixed bare tree", height, seed), [&](MeshBuilder& m) {
        const float radius = height * 0.04f;
        m.paint(oak().tinted(rgb(0x51483e)))
            .lathe(Vec3(0), {{radius * 1.7f, 0}, {radius * 1.15f, radius}, {radius * 0.6f, radius * 4.5f}}, 7);
        addBough(m, Vec3(0), axis::up, height * 0.4f, radius, 4, seed);
    });
}

Mesh weeds(int seed) {
    return makeMesh(named("weeds", seed), [&](MeshBuilder& m) {
        for (int i = 0; i < 12; ++i) {
            m.paint(plain(blend(rgb(0x56643a), rgb(0x94875a), vary(i, seed, 0, 1))));
            m.group(at({vary(i, seed + 1, -0.5f, 0.5f), 0, vary(i, seed + 2, -0.2f, 0.2f)}, float(i) * 137), [&] {
                const Vec3 tip{0, vary(i, seed + 3, 0.4f, 1.1f), vary(i, seed + 4, 0.1f, 0.4f)};
                m.face({{-0.05f, 0, 0}, tip, {0.05f, 0, 0}}).face({{0.05f, 0, 0}, tip, {-0.05f, 0, 0}});
            });
        }
    });
}

Mesh gravestone(int seed) {
    return makeMesh(named("gravestone", seed), [&](MeshBuilder& m) {
        m.paint(stone(rgb(0xa3a69c))).box({0, 0.1f, 0}, {1.3f, 0.2f, 0.6f}, 0.04f);
        m.group(at({0, 0.1f, 0}, {vary(seed, 1, -6, 6), 0, vary(seed, 2, -7, 7)}), [&] {
            if (seed % 2) {
                m.box({0, 1.05f, 0}, {0.28f, 2.1f, 0.22f}, 0.04f).box({0, 1.5f, 0}, {1.1f, 0.28f, 0.2f}, 0.04f);
                return;
            }
            m.extrude(Vec3(0), arch(1.05f, 1.7f), 0.22f).paint(stone(rgb(0x50524c)));
            for (int line = 0; line < 3; ++line)
                m.box({0, 1.15f - 0.2f * float(line), 0.11f}, {vary(line, seed, 0.35f, 0.7f), 0.06f, 0.02f});
        });
    });
}

Mesh handcart() {
    return makeMesh("handcart", [](MeshBuilder& m) {
        m.paint(planks(rgb(0x7c7060))).group(at({0, 0.95f, 0}, {0, 0, 20}), [&] {
            m.box(Vec3(0), {2.4f, 0.1f, 1.4f}).box({1.15f, 0.3f, 0}, {0.08f, 0.6f, 1.3f});
            for (float side : bothSides)
                m.box({0, 0.32f, side * 0.68f}, {2.44f, 0.6f, 0.08f})
                    .box({-1.5f, -0.08f, side * 0.55f}, {2, 0.1f, 0.1f});
        });
        m.paint(oldWood());
        for (float side : bothSides) addWheel(m, at({0.1f, 0.85f, side * 0.85f}), 0.8f, 8);
    });
}

}  // namespace art::fixtures
