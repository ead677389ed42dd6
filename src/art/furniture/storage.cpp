/*
 * Builds containers and piles. Barrel and cask share addBarrel, which makes an upright barrel that
 * the cask then lays on its side. Crate and trunk layer boxes whose sizes differ by a few
 * hundredths, so that trim stands proud of what it covers and faces do not coincide. Woodpile and
 * heap scatter many small pieces by index, and dustSheet lofts a skin through a stack of rings.
 */
#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

namespace {

void addBarrel(MeshBuilder& m, const Paint& staves, float radius, float height) {
    // Takes a fraction of the height, not a height: 0.82 of the radius at both ends and the full
    // radius halfway up. The hoops use it too, so they follow the bulge.
    const auto girth = [&](float t) { return radius * (0.82f + 0.18f * std::sin(t * pi)); };
    MeshBuilder::Points2 profile{{0, 0}};
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) profile.push_back({girth(t), t * height});
    // Turns in over the rim and down 0.06, so the lid sits sunk between the staves.
    profile.insert(profile.end(),
                   {{girth(1) - 0.07f, height}, {girth(1) - 0.07f, height - 0.06f}, {0, height - 0.06f}});
    m.paint(staves).lathe(Vec3(0), profile, 10).paint(iron());
    for (float t : {0.04f, 0.26f, 0.67f, 0.89f})
        m.lathe(Vec3(0), {{girth(t) + 0.02f, t * height}, {girth(t + 0.07f) + 0.02f, (t + 0.07f) * height}}, 10);
}

}  // namespace

Mesh crate(Vec3 size) {
    return makeMesh(named("fixed crate", size), [&](MeshBuilder& m) {
        const Vec3 half = size / 2.0f;
        // The core is 0.05 short on each side, which lets the posts and rails stand out from it.
        m.paint(planks(rgb(0x9c8058))).box({0, half.y, 0}, size - Vec3(0.1f, 0, 0.1f));
        m.paint(pine().tinted(rgb(0xa88a5c)));
        atCorners(half.x - 0.08f, half.z - 0.08f, [&](Vec3 foot) {
            m.box(foot + Vec3(0, half.y - 0.01f, 0), {0.17f, size.y - 0.02f, 0.17f});
        });
        for (float y : {0.09f, size.y - 0.12f}) m.box({0, y, 0}, {size.x - 0.02f, 0.17f, size.z - 0.02f});
        m.beam({0.1f - half.x, 0.15f, half.z - 0.05f}, {half.x - 0.1f, size.y - 0.18f, half.z - 0.05f}, {0.05f, 0.16f});
    });
}

Mesh trunk(Vec3 size, const Paint& cover) {
    return makeMesh(named("fixed trunk", size, cover), [&](MeshBuilder& m) {
        const float seam = size.y * 0.7f;
        m.paint(cover).box({0, seam / 2, 0}, {size.x - 0.08f, seam, size.z - 0.08f}, 0.04f);
        // The lid is 0.02 wider on each side than the body, and the two meet at the seam, 0.7 of
        // the way up.
        m.box({0, (seam + size.y) / 2, 0}, {size.x - 0.04f, size.y - seam, size.z - 0.04f}, 0.09f);
        m.paint(leather(rgb(0x3a281c)));
        for (float side : bothSides)
            m.box({side * size.x * 0.3f, size.y / 2 + 0.008f, 0}, {0.14f, size.y + 0.016f, size.z}, 0.06f);
        m.paint(brass());
        atCorners(size.x / 2 - 0.1f, size.z / 2 - 0.1f,
                  [&](Vec3 foot) { m.box(foot + Vec3(0, 0.09f, 0), Vec3(0.18f)); });
        for (float side : bothSides) m.box({side * size.x * 0.3f, seam, size.z / 2}, {0.18f, 0.14f, 0.03f});
    });
}

Mesh barrel(const Paint& staves) {
    return makeMesh(named("fixed barrel", staves), [&](MeshBuilder& m) { addBarrel(m, staves, 0.62f, 1.55f); });
}

Mesh cask() {
    return makeMesh("cask", [](MeshBuilder& m) {
        // Turning by 90 degrees lays the barrel along z, from -0.9 to 0.9, with its axis at height
        // 1.3.
        m.group(at({0, 1.3f, -0.9f}, {90, 0, 0}), [&] { addBarrel(m, planks(), 0.95f, 1.8f); });
        m.paint(oldWood());
        // At these places the cask's underside is at about 0.42, a little below the notch at 0.45,
        // so it rests in the cradle without a gap.
        for (float z : {-0.55f, 0.55f})
            m.extrude({0, 0, z}, {{-0.9f, 0}, {0.9f, 0}, {0.75f, 0.8f}, {0, 0.45f}, {-0.75f, 0.8f}}, 0.2f);
        m.paint(brass()).tube({{0, 0.85f, 0.8f}, {0, 0.85f, 1.02f}, {0, 0.7f, 1.06f}}, 0.05f, 5);
    });
}

Mesh sacks() {
    return makeMesh("sacks", [](MeshBuilder& m) {
        // Sacking is set again for the second sack because the first one ends with the leather
        // tie.
        for (const Pose& pose : {at({-0.4f, 0, -0.05f}, {-6, 0, 4}), at({0.42f, 0.02f, 0.05f}, {4, 70, -9})})
            m.paint(sacking()).group(pose, [&] {
                m.lathe(Vec3(0),
                        {{0.3f, -0.04f},
                         {0.46f, 0.15f},
                         {0.44f, 0.6f},
                         {0.3f, 0.95f},
                         {0.09f, 1.1f},
                         {0.2f, 1.3f},
                         {0, 1.24f}},
                        8);
                m.paint(leather()).lathe(Vec3(0), {{0.14f, 1.07f}, {0.12f, 1.14f}}, 8);
            });
    });
}

Mesh woodpile(Vec2 size) {
    return makeMesh(named("woodpile", size), [&](MeshBuilder& m) {
        constexpr float pitch = 0.42f;
        const int columns = int(size.x / pitch), rows = int(size.y / (pitch * 0.85f));
        for (int row = 0; row < rows; ++row) {
            // Each row is one log shorter than the row below and starts half a pitch further in,
            // so logs lie in the hollows. Five columns give rows of 5, 4 and 3; once row reaches
            // columns, nothing is drawn.
            for (int column = row / 2; column < columns - (row + 1) / 2; ++column) {
                const float radius = vary(column, row, 0.16f, 0.25f), reach = vary(row, column, 0.42f, 0.56f);
                const Vec3 middle{(float(column) + (row % 2 ? 1 : 0.5f)) * pitch - size.x / 2,
                                  0.2f + float(row) * pitch * 0.85f, 0};
                // The first turn lays the log along z and the second spins it about its own axis,
                // so the seven flat sides do not line up across the pile.
                m.group(at(middle, {90, 0, 0}) * at(Vec3(0), vary(column, row + 5, 0, 50)), [&] {
                    m.paint(oak().tinted(rgb(0x5a4936)))
                        .lathe(Vec3(0), {{0, -0.5f}, {radius, -0.5f}, {radius, reach}}, 7);
                    m.paint(pine().tinted(shade(pine().tint, vary(column, row + 9, 0.7f, 1.05f))))
                        .lathe(Vec3(0), {{radius, reach}, {0, reach}}, 7);
                });
            }
        }
    });
}

Mesh heap(float radius, const Paint& stuff) {
    return makeMesh(named("heap", radius, stuff), [&](MeshBuilder& m) {
        m.paint(stuff).lathe(
            Vec3(0),
            {{radius, 0}, {radius * 0.6f, radius * 0.42f}, {radius * 0.2f, radius * 0.7f}, {0, radius * 0.73f}}, 9);
        for (int i = 0; i < 26; ++i) {
            // A step of 2.4 radians is close to the golden angle, so the lumps spread around the
            // heap without forming spokes.
            const float out = vary(i, 1, 0.1f, 0.95f), angle = float(i) * 2.4f;
            // Height falls as out grows, roughly along the slope of the lathed mound: 0.71 of the
            // radius at out 0.1, and 0.04 at 0.95. The lumps themselves do not scale with the
            // radius.
            const Vec3 place = radius * Vec3(out * std::sin(angle), 0.9f * (1 - out) - 0.12f * (1 - out) * (1 - out),
                                             out * std::cos(angle));
            m.group(at(place, {vary(i, 2, 0, 90), vary(i, 3, 0, 90), 0}),
                    [&] { m.box(Vec3(0), Vec3(vary(i, 4, 0.15f, 0.3f))); });
        }
    });
}

Mesh dustSheet(Vec3 size) {
    return makeMesh(named("dust sheet", size), [&](MeshBuilder& m) {
        // From the hem up: height, width, depth, and how deep the folds are.
        constexpr Vec4 levels[]{{0.005f, 1, 1, 0.3f},         {0.42f, 0.9f, 0.88f, 0.1f},  {0.5f, 0.88f, 0.8f, 0.02f},
                                {0.62f, 0.84f, 0.48f, 0.22f}, {0.93f, 0.76f, 0.3f, 0.03f}, {1, 0.55f, 0.18f, 0}};
        std::vector<MeshBuilder::Points3> rings;
        for (Vec4 level : levels) {
            // The reference is good only until the next emplace_back, which may move the rings.
            // The even count of 20 lets pulled-in and full points alternate right round.
            MeshBuilder::Points3& ring = rings.emplace_back(oval(Vec3(0), 1, 1, 20));
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const Vec3 squared =
                    glm::sign(ring[i]) * glm::sqrt(glm::abs(ring[i])) * (i % 2 ? 1 - level.w : 1) / 2.0f;
                // Shallower levels are also shifted back, so the rear stays nearly upright while
                // the front steps in, as over a seat with a back.
                ring[i] = size * Vec3(squared.x * level.y, level.x, squared.z * level.z - (1 - level.z) * 0.42f);
            }
        }
        m.paint(cloth(rgb(0xb8b4a6))).loft(rings);
    });
}

}  // namespace art::fixtures
