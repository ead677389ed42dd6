#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

namespace {

void addChain(MeshBuilder& m, Vec3 from, int links) {
    for (int i = 0; i < links; ++i)
        m.box(from - Vec3(0, 0.16f * float(i), 0), i % 2 ? Vec3(0.1f, 0.2f, 0.03f) : Vec3(0.03f, 0.2f, 0.1f));
}

}  // namespace

Mesh bars(Vec2 size) {
    return makeMesh(named("fixed bars", size), [&](MeshBuilder& m) {
        const int gaps = int(size.x / 0.42f);
        m.paint(iron());
        for (int i = 0; i <= gaps; ++i) {
            const float x = (float(i) / float(gaps) - 0.5f) * (size.x - 0.16f), radius = i % gaps ? 0.05f : 0.09f;
            m.lathe({x, 0, 0}, {{radius, 0}, {radius, size.y}}, 5);
        }
        m.paint(rust());
        for (float y = 0.12f; y < size.y; y += 2) m.box({0, y, 0}, {size.x, 0.14f, 0.15f});
    });
}

Mesh shackles() {
    return makeMesh("shackles", [](MeshBuilder& m) {
        m.paint(rust());
        for (float side : bothSides) {
            m.box({side * 0.6f, 1.5f, -0.04f}, {0.3f, 0.3f, 0.08f}, 0.03f);
            addChain(m, {side * 0.6f, 1.42f, 0.04f}, 7);
            m.ring({side * 0.6f, 0.22f, 0.04f}, axis::forward, 0.16f, 0.04f, 8);
        }
    });
}

Mesh hoist(float drop) {
    return makeMesh(named("hoist", drop), [&](MeshBuilder& m) {
        m.paint(oldWood()).box({0, -0.9f, 0}, {3.6f, 0.4f, 0.4f}, 0.04f);
        addWheel(m.paint(rust()), at({0, -1.6f, 0}), 0.55f, 6);
        m.box({0, -1.3f, -0.1f}, {0.14f, 0.8f, 0.05f});
        m.tube({{0.55f, -3, 0}, {0.55f, -3.3f, 0}, {0.72f, -3.5f, 0}, {0.55f, -3.7f, 0}, {0.35f, -3.5f, 0}}, 0.06f, 5,
               0.02f);
        m.paint(rope())
            .cylinder({0.55f, -1.6f, 0}, {0.55f, -3, 0}, 0.04f, 5)
            .cylinder({-0.55f, -1.6f, 0}, {-0.55f, -drop, 0}, 0.04f, 5);
    });
}

Mesh pipe(const MeshBuilder::Points3& path, float radius) {
    return makeMesh(named("fixed pipe", path.front(), path.back(), radius), [&](MeshBuilder& m) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec3 from = path[i - 1], to = path[i], along = glm::normalize(to - from);
            m.paint(rust()).cylinder(from, to, radius, 7).paint(iron()).sphere(to, radius * 1.35f, 6);
            for (float run = 1.2f; run < glm::distance(from, to) - 0.5f; run += 3)
                m.cylinder(from + along * run, from + along * (run + 0.14f), radius * 1.4f, 7);
        }
    });
}

Mesh pitProps(Vec2 size) {
    return makeMesh(named("pit props", size), [&](MeshBuilder& m) {
        m.paint(oak().tinted(rgb(0x6e5a42))).box({0, size.y - 0.2f, 0}, {size.x, 0.42f, 0.46f}, 0.05f);
        for (float side : bothSides) {
            const float x = side * size.x / 2;
            m.box({x, size.y / 2 - 0.2f, 0}, {0.34f, size.y - 0.4f, 0.4f}, 0.05f);
            m.beam({x, size.y - 1.2f, 0}, {x - side * 0.9f, size.y - 0.3f, 0}, Vec2(0.22f));
        }
    });
}

Mesh boardScreen(Vec2 size) {
    return makeMesh(named("board screen", size), [&](MeshBuilder& m) {
        m.paint(planks(rgb(0x7c7060))).box({0, size.y / 2, 0}, {size, 0.1f}).paint(oldWood());
        m.box({0, 3.2f, 0}, {size.x - 0.1f, 0.24f, 0.18f});
        for (float side : bothSides) m.box({side * (size.x / 2 - 0.1f), size.y / 2, 0}, {0.26f, size.y, 0.24f});
    });
}

Mesh gate() {
    return makeMesh("walled-up gate", [](MeshBuilder& m) {
        m.paint(ashlar(rgb(0xa8a59a))).extrude(Vec3(0), arch(4.4f, 5), 0.2f);
        m.paint(brick(rgb(0x6e4436))).extrude({0, 0, 0.03f}, arch(3.4f, 4.5f), 0.2f);
        m.paint(iron());
        for (int i = -4; i <= 4; ++i) {
            const float x = 0.37f * float(i), top = 2.5f + std::sqrt(2.7f - x * x);
            m.lathe({x, 0, 0.22f}, {{0.04f, 0}, {0.04f, top}, {0.09f, top}, {0, top + 0.25f}}, 4);
        }
        for (float y : {0.4f, 2.6f}) m.box({0, y, 0.22f}, {3.4f, 0.1f, 0.1f});
    });
}

}  // namespace art::fixtures
