

#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

namespace {

Color over(Color under, Color color, float distance, float softness = 0.008f) {
    return blend(under, color, coverage(distance, softness));
}

Color portrait(Vec2 uv, Subject who) {
    const Vec2 p{std::abs(uv.x - 0.5f), uv.y + (who == Subject::child ? 0.08f : 0)};
    Color color = blend(who == Subject::widow ? rgb(0x6a5a48) : rgb(0x56624c), rgb(0x1c1a16),
                        clamp01(glm::distance(uv, {0.4f, 0.65f}) * 1.6f));
    const Color hair = who == Subject::parson ? rgb(0x9a968c) : who == Subject::child ? rgb(0x7a5630) : rgb(0x141216);
    color = over(
        color, hair,
        who == Subject::parson ? toEllipse(p, {0, 0.62f}, {0.17f, 0.11f}) : toEllipse(p, {0, 0.56f}, {0.21f, 0.27f}));
    color =
        over(color, who == Subject::child ? rgb(0xa8a498) : rgb(0x17161a), toEllipse(p, {0, 0.02f}, {0.38f, 0.42f}));
    const float collar =
        who == Subject::parson ? toBox(p, {0.035f, 0.35f}, {0.026f, 0.08f}) : toEllipse(p, {0, 0.42f}, {0.1f, 0.04f});
    color = over(color, rgb(0xcfc8b4), collar);
    color = over(color, blend(rgb(0xd6bc9a), rgb(0x8a6e54), clamp01((uv.x - 0.42f) * 5)),
                 toEllipse(p, {0, 0.61f}, {0.125f, 0.165f}));
    color = over(color, rgb(0x4a382c), toEllipse(p, {0.054f, 0.635f}, {0.034f, 0.022f}), 0.03f);
    color = over(color, rgb(0x0c0a08), toCircle(p, {0.054f, 0.635f}, 0.014f));
    color = over(color, rgb(0x7a5c46), toSegment(uv + Vec2(0, p.y - uv.y), {0.508f, 0.62f}, {0.512f, 0.565f}) - 0.005f,
                 0.014f);
    return over(color, rgb(0x542e28), toSegment(p, {0, 0.522f}, {0.04f, 0.514f}) - 0.004f);
}

Color landscape(Vec2 uv, bool withChurch) {
    Color color = blend(blend(rgb(0xc49c5e), rgb(0x3e4c54), clamp01(uv.y * 1.5f - 0.45f)), rgb(0x30343a),
                        glm::smoothstep(0.5f, 0.8f, fractalNoise(uv, {3, 8}, 4, withChurch)) * uv.y);
    color = over(color, rgb(0xeadcae), toEllipse(uv, {0.28f, 0.62f}, {0.04f, 0.055f}));
    for (int ridge = 0; ridge < 3; ++ridge) {
        const float crest =
            0.38f - 0.14f * float(ridge) + 0.16f * fractalNoise({uv.x, 0}, {3, 1}, 3, ridge + 4 * withChurch);
        const Color land = blend(rgb(0x6a6c58), rgb(0x22261a), float(ridge) / 2);
        color = over(color, land, uv.y - crest);
        if (ridge != 1 || !withChurch) continue;
        static const std::vector<Vec2> church{{0.5f, 0.25f},  {0.8f, 0.25f}, {0.8f, 0.44f},  {0.77f, 0.52f},
                                              {0.58f, 0.52f}, {0.58f, 0.6f}, {0.54f, 0.84f}, {0.5f, 0.6f}};
        color = over(color, rgb(0x24241e), toPolygon(uv, church));
    }
    return color;
}

float toLittleHouse(Vec2 uv) {
    static const std::vector<Vec2> house{{0.3f, 0.2f}, {0.7f, 0.2f}, {0.7f, 0.42f}, {0.5f, 0.6f}, {0.3f, 0.42f}};
    return std::max(toPolygon(uv, house), -toBox(uv, {0.5f, 0.26f}, {0.05f, 0.08f}));
}

Color sampler(Vec2 uv) {
    const Vec2 stitch = (glm::floor(uv * 40.0f) + 0.5f) / 40.0f;
    const int x = int(uv.x * 40), y = int(uv.y * 40);
    const bool border = std::abs(toBox(stitch, Vec2(0.5f), Vec2(0.42f))) < 0.03f && (x + y) % 2;
    const bool letters = y > 25 && y < 34 && y != 29 && y != 30 && x > 6 && x < 34 && x % 4 && hashNoise(x, y) > 0.3f;
    return border ? rgb(0x4c6644) : letters || toLittleHouse(stitch) < 0 ? rgb(0x8e3630) : rgb(0xcdc2a2);
}

/// A child's drawing: a house, and someone far too tall beside it.
Color scribble(Vec2 given) {
    const Vec2 uv = given + 0.03f * (Vec2(smoothNoise(given, {9, 9}, 1), smoothNoise(given, {9, 9}, 2)) - 0.5f);
    const Vec2 p{std::abs(uv.x - 0.75f), uv.y};
    static const std::vector<Vec2> coat{{-0.02f, 0.74f}, {0.03f, 0.74f}, {0.12f, 0.18f}, {-0.02f, 0.18f}};
    Color color = over(rgb(0xd4caac), rgb(0x3c5a94), std::abs(toLittleHouse(uv + Vec2(0.2f, 0))) - 0.01f);
    color = over(color, rgb(0x1c1a1a),
                 std::min({toPolygon(p, coat), std::abs(toCircle(p, {0, 0.82f}, 0.08f)) - 0.01f,
                           toSegment(p, {0, 0.7f}, {0.2f, 0.45f}) - 0.01f}));
    return over(color, rgb(0xc02820), toCircle(p, {0.032f, 0.83f}, 0.016f));
}

Color tarnishedGlass(Vec2 uv) {
    const float sheen = smoothNoise({uv.x + uv.y * 0.6f, 0}, {6, 1}, 3);
    const float tarnish = toBox(uv, Vec2(0.5f), Vec2(0.3f), 0.2f) + 0.4f * (fractalNoise(uv, {8, 8}) - 0.6f);
    return blend(blend(rgb(0x4c5c66), rgb(0x9cb0b8), sheen), rgb(0x2c2a24), clamp01(tarnish * 5));
}

Color paintSubject(Subject subject, Vec2 uv) {
    switch (subject) {
        case Subject::moor:
        case Subject::church: return landscape(uv, subject == Subject::church);
        case Subject::sampler: return sampler(uv);
        case Subject::scribble: return scribble(uv);
        case Subject::mirror: return tarnishedGlass(uv);
        default: return portrait(uv, subject);
    }
}

}  // namespace

Mesh framed(Subject subject, Vec2 size) {
    const Texture picture = makeSurface(named("hanging", double(subject)), [subject](Vec2 uv) {
        return shade(paintSubject(subject, uv), 0.88f + 0.24f * fractalNoise(uv, {24, 24}, 3));
    });
    return makeMesh(named("framed", double(subject), size), [&](MeshBuilder& m) {
        showPicture(m, picture, {0, 0, 0.03f}, size);
        if (subject == Subject::scribble) return;
        const float rail = 0.07f + size.x * 0.05f;
        m.paint(subject == Subject::sampler ? walnut() : brass().tinted(rgb(0xa8843e)));
        for (float side : bothSides) {
            m.box({side * size.x / 2, 0, 0.05f}, {rail, size.y, 0.1f}, 0.03f);
            m.box({0, side * size.y / 2, 0.055f}, {size.x + rail * 1.2f, rail, 0.11f}, 0.03f);
        }
    });
}

Mesh cross(float height) {
    return makeMesh(named("cross", height), [&](MeshBuilder& m) {
        m.paint(walnut()).box({0, height / 2, 0}, {height * 0.1f, height, 0.1f}, 0.02f);
        m.box({0, height * 0.7f, 0}, {height * 0.6f, height * 0.1f, 0.11f}, 0.02f);
        m.paint(brass()).ring({0, height * 0.7f, 0.03f}, axis::forward, height * 0.15f, height * 0.018f, 10);
    });
}

Mesh antlers() {
    return makeMesh("antlers", [](MeshBuilder& m) {
        m.paint(walnut()).extrude(Vec3(0), {{0, 0}, {0.36f, 0.3f}, {0.36f, 0.85f}, {-0.36f, 0.85f}, {-0.36f, 0.3f}},
                                  0.08f);
        m.paint(bone()).cone({0, 0.7f, 0.14f}, {0, 0.1f, 0.32f}, 0.17f, 0.06f, 6);
        for (float side : bothSides) {
            const MeshBuilder::Points3 beam{{side * 0.08f, 0.68f, 0.15f},
                                            {side * 0.45f, 0.9f, 0.25f},
                                            {side * 0.75f, 1.25f, 0.3f},
                                            {side * 0.72f, 1.7f, 0.4f}};
            m.paint(bone()).tube(beam, 0.05f, 4, 0.015f);
            for (std::size_t i : {1u, 2u})
                m.cone(beam[i], beam[i] + Vec3(-side * 0.22f, 0.36f, 0.15f), 0.035f, 0.008f, 4);
            m.paint(soot()).sphere({side * 0.1f, 0.55f, 0.27f}, 0.045f, 5);
        }
    });
}

Mesh coatHooks() {
    return makeMesh("coat hooks", [](MeshBuilder& m) {
        m.paint(walnut()).box({0, 2.2f, -0.14f}, {2.4f, 0.26f, 0.08f}, 0.02f).paint(brass());
        for (float x : {-0.8f, 0.0f, 0.8f}) m.cylinder({x, 2.15f, -0.12f}, {x, 2.3f, 0.1f}, 0.03f, 5);
        for (float x : {-0.8f, 0.0f}) {
            const Vec3 hook{x, x < 0 ? 0.0f : 0.02f, 0};
            m.paint(cloth(x < 0 ? rgb(0x33353c) : rgb(0x5c4c38)));
            m.loft({oval(hook, 0.42f, 0.17f), oval(hook + Vec3(0, 1.7f, 0), 0.34f, 0.16f),
                    oval(hook + Vec3(0, 1.95f, 0), 0.28f, 0.13f), oval(hook + Vec3(0, 2.2f, 0), 0.06f, 0.06f)});
            for (float side : bothSides)
                m.tube({hook + Vec3(side * 0.24f, 1.88f, 0.06f), hook + Vec3(side * 0.3f, 1.3f, 0.13f),
                        hook + Vec3(side * 0.24f, 0.75f, 0.15f)},
                       0.1f, 5);
        }
        m.paint(cloth(rgb(0x26262a)))
            .cylinder({0.8f, 2.1f, -0.04f}, {0.8f, 2.11f, 0}, 0.36f)
            .cylinder({0.8f, 2.1f, 0}, {0.8f, 2.17f, 0.28f}, 0.2f, 8);
    });
}

}  // namespace art::fixtures
