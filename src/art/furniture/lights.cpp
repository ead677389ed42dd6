#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

namespace {

Paint lampGlass() { return glowing(rgb(0xffd592)); }

void addCandle(MeshBuilder& m, Vec3 foot, float height) {
    m.paint(wax()).lathe(foot, {{0.05f, 0}, {0.05f, height}, {0, height}}, 5);
    m.paint(flame()).lathe(foot + Vec3(0, height + 0.01f, 0), {{0, 0}, {0.042f, 0.06f}, {0, 0.19f}}, 4);
}

void addLantern(MeshBuilder& m, Vec3 middle) {
    m.group(at(middle, 45), [&] {
        m.paint(lampGlass()).lathe(Vec3(0), {{0, -0.28f}, {0.19f, -0.28f}, {0.27f, 0.25f}}, 4);
        m.paint(iron()).lathe(Vec3(0), {{0, 0.25f}, {0.35f, 0.25f}, {0.06f, 0.5f}, {0, 0.62f}}, 4);
        for (Vec3 corner : oval(Vec3(0), 1, 1, 4))
            m.beam(corner * 0.2f - Vec3(0, 0.32f, 0), corner * 0.28f + Vec3(0, 0.26f, 0), Vec2(0.045f));
    });
}

void addCandleArm(MeshBuilder& m, Vec3 from, Vec3 cup, const Paint& metal) {
    const Vec3 sag = Vec3(0, -0.25f, 0) * glm::distance(from, cup);
    m.paint(metal).tube({from, glm::mix(from, cup, 0.5f) + sag, glm::mix(from, cup, 0.92f) + sag * 0.8f, cup}, 0.028f,
                        4);
    m.cone(cup, cup + Vec3(0, 0.05f, 0), 0.04f, 0.1f, 6);
    addCandle(m, cup + Vec3(0, 0.05f, 0), 0.28f);
}

void addCord(MeshBuilder& m, float length) {
    m.paint(iron()).cone({0, -0.12f, 0}, {0, 0.05f, 0}, 0.05f, 0.2f, 8).cylinder({0, -length, 0}, Vec3(0), 0.022f, 4);
}

}  // namespace

Mesh candle() {
    return makeMesh("fixed candle", [](MeshBuilder& m) {
        m.paint(brass()).lathe(Vec3(0), {{0.16f, 0}, {0.19f, 0.05f}, {0.05f, 0.04f}, {0.07f, 0.18f}, {0, 0.18f}}, 8);
        addCandle(m, {0, 0.18f, 0}, 0.32f);
    });
}

Mesh candleCluster() {
    return makeMesh("candle cluster", [](MeshBuilder& m) {
        m.paint(wax()).lathe(Vec3(0), {{0.33f, 0}, {0, 0.07f}}, 7);
        int index = 0;
        for (Vec3 foot : oval(Vec3(0), 0.2f, 0.17f, 5)) addCandle(m, foot, vary(index++, 3, 0.12f, 0.5f));
    });
}

Mesh candelabrum() {
    return makeMesh("candelabrum", [](MeshBuilder& m) {
        m.paint(brass()).lathe(
            Vec3(0), {{0.2f, 0}, {0.05f, 0.1f}, {0.07f, 0.25f}, {0.03f, 0.4f}, {0.07f, 0.62f}, {0, 0.62f}}, 7);
        addCandle(m, {0, 0.62f, 0}, 0.26f);
        for (float side : bothSides) addCandleArm(m, {0, 0.42f, 0}, {side * 0.36f, 0.46f, 0}, brass());
    });
}

Mesh oilLamp() {
    return makeMesh("fixed oil lamp", [](MeshBuilder& m) {
        m.paint(brass()).lathe(
            Vec3(0), {{0.2f, 0}, {0.05f, 0.12f}, {0.05f, 0.3f}, {0.18f, 0.42f}, {0.15f, 0.54f}, {0.06f, 0.62f}}, 8);
        m.paint(lampGlass())
            .lathe(Vec3(0), {{0.07f, 0.6f}, {0.22f, 0.72f}, {0.24f, 0.9f}, {0.1f, 1.06f}, {0.07f, 1.22f}, {0, 1.22f}},
                   8);
    });
}

Mesh sconce() {
    return makeMesh("sconce", [](MeshBuilder& m) {
        m.paint(brass()).ellipsoid({0, 0.3f, 0}, {0.14f, 0.3f, 0.04f}, 6);
        for (float side : bothSides) addCandleArm(m, {0, 0.25f, 0}, {side * 0.26f, 0.3f, 0.36f}, brass());
    });
}

Mesh wallLantern() {
    return makeMesh("wall lantern", [](MeshBuilder& m) {
        m.paint(iron())
            .box({0, 0.9f, 0}, {0.14f, 0.7f, 0.05f})
            .tube({{0, 0.75f, 0}, {0, 1.15f, 0.2f}, {0, 1.15f, 0.42f}, {0, 0.9f, 0.48f}}, 0.03f, 4);
        addLantern(m, {0, 0.32f, 0.48f});
    });
}

Mesh grating() {
    return makeMesh("grating", [](MeshBuilder& m) {
        m.paint(stone()).box({0, 0.1f, 0}, {1.6f, 0.6f, 1.6f});
        m.paint(glowing(rgb(0x7c9cd0))).box({0, -0.2f, 0}, {1.1f, 0.02f, 1.1f}).paint(iron());
        for (float x : {-0.33f, 0.0f, 0.33f}) m.box({x, -0.24f, 0}, {0.1f, 0.06f, 1.2f});
    });
}

Mesh chandelier(float drop) {
    return makeMesh(named("chandelier", drop), [&](MeshBuilder& m) {
        const Vec3 hub{0, -drop - 0.4f, 0};
        addCord(m, drop + 0.2f);
        m.paint(brass()).lathe(hub, {{0, -0.35f}, {0.13f, -0.2f}, {0.04f, -0.08f}, {0.1f, 0.05f}, {0.02f, 0.22f}}, 7);
        for (Vec3 cup : oval(hub, 0.9f, 0.9f, 6)) addCandleArm(m, hub, cup, brass());
    });
}

Mesh pendant(float drop, const Paint& shade) {
    return makeMesh(named("pendant", drop, shade), [&](MeshBuilder& m) {
        const Vec3 bulb{0, -drop, 0};
        addCord(m, drop - 0.3f);
        m.paint(shade).lathe(bulb, {{0.55f, 0.12f}, {0.16f, 0.34f}, {0.08f, 0.5f}, {0, 0.5f}}, 10);
        m.paint(glowing(rgb(0xd9b57c))).lathe(bulb, {{0, 0.33f}, {0.16f, 0.32f}, {0.54f, 0.115f}}, 10);
        m.paint(glowing(rgb(0xfff0c8))).ellipsoid(bulb + Vec3(0, 0.1f, 0), {0.13f, 0.18f, 0.13f}, 7);
    });
}

Mesh hangingLantern(float drop) {
    return makeMesh(named("hanging lantern", drop), [&](MeshBuilder& m) {
        addCord(m, drop - 0.5f);
        addLantern(m, {0, -drop, 0});
    });
}

}  // namespace art::fixtures
