/*
 * Builds shelving and fills it with goods. Shelves and wallShelf make the woodwork and call stock
 * for a board, which walks from left to right, asking addOne to draw a thing at the current
 * position and moving on by the width it returns. An index drives the random choices, so the same
 * size, wood and goods give the same arrangement again.
 */
#include "art/furniture/fixtures.h"
#include "art/furniture/joinery.h"

namespace art::fixtures {

using namespace paints;

namespace {

constexpr Color bindings[]{rgb(0x6e2c28), rgb(0x34503c), rgb(0x33405c), rgb(0x80633c), rgb(0x4a3226), rgb(0x9a8a68)};

/// Stands one thing with its left side at `foot`, and returns how much of the shelf it takes.
float addOne(MeshBuilder& m, Goods goods, Vec3 foot, int index) {
    const Color color = bindings[int(vary(index, 1, 0, 5.99f))];
    const auto right = [&](float by, float up = 0) { return foot + Vec3(by, up, 0); };
    switch (goods) {
        case Goods::books: {
            const float width = vary(index, 2, 0.12f, 0.24f), height = vary(index, 3, 0.44f, 0.66f);
            // The book is drawn 0.012 narrower than the width returned, which leaves a dark gap
            // before its neighbour. The varying z makes the spines stand unevenly.
            const float x = foot.x, far = x + width - 0.012f, top = foot.y + height,
                        z = foot.z + vary(index, 4, 0.18f, 0.24f);
            m.paint(leather(color)).boxBetween({x, foot.y, z - 0.42f}, {far, top, z});
            m.paint(brass()).face({{x, top - 0.14f, z + 0.01f},
                                   {far, top - 0.14f, z + 0.01f},
                                   {far, top - 0.1f, z + 0.01f},
                                   {x, top - 0.1f, z + 0.01f}});
            return width;
        }
        case Goods::jars: addJar(m, right(0.2f), index); return 0.46f;
        case Goods::bottles: addBottle(m, right(0.14f), index); return 0.32f;
        case Goods::tins: {
            const float radius = vary(index, 2, 0.15f, 0.24f), height = vary(index, 3, 0.3f, 0.55f);
            m.paint(index % 3 ? steel() : rust()).cylinder(right(radius), right(radius, height), radius, 7);
            // The band is 0.012 wider than the tin, so it covers the metal between a fifth and
            // four fifths of the height.
            m.paint(enamel(color))
                .lathe(right(radius), {{radius + 0.012f, height * 0.2f}, {radius + 0.012f, height * 0.8f}}, 7);
            return radius * 2 + 0.1f;
        }
        case Goods::linen:
            // Two to four folds, depending on the index; odd ones are 0.03 shallower, so the front
            // edges step in and out.
            for (int fold = 0; fold < 2 + index % 3; ++fold)
                m.paint(cloth(blend(linen().tint, color, vary(index, fold, 0, 0.5f))))
                    .box(right(0.36f + vary(fold, index, -0.03f, 0.03f), 0.06f + 0.125f * float(fold)),
                         {0.66f, 0.125f, 0.55f - 0.03f * float(fold % 2)});
            return 0.78f;
        case Goods::bolts:
            m.paint(cloth(shade(color, 1.5f)))
                .cylinder(right(0.21f, 0.2f) - Vec3(0, 0, 0.25f), right(0.21f, 0.2f) + Vec3(0, 0, 0.34f), 0.2f, 7);
            return 0.42f;
        case Goods::skulls: addSkull(m, at(right(0.24f), vary(index, 2, -30, 30))); return 0.55f;
        case Goods::plates:
            // The far end of the axis is 0.008 higher over a depth of 0.03, which tips the plate
            // back by about 15 degrees. The blue disc follows nearly the same slope and ends 0.012
            // further forward, so it shows.
            m.paint(china()).cylinder(right(0.28f, 0.27f) - Vec3(0, 0, 0.1f), right(0.28f, 0.278f) - Vec3(0, 0, 0.07f),
                                      0.27f);
            m.paint(plain(rgb(0x5870a0)))
                .cylinder(right(0.28f, 0.27f) - Vec3(0, 0, 0.1f), right(0.28f, 0.281f) - Vec3(0, 0, 0.058f), 0.14f, 8);
            return 0.6f;
    }
    // Goods without a case draw nothing but still take up room, so the loop in stock moves on and
    // ends.
    return 1;
}

void stock(MeshBuilder& m, Goods goods, float width, float y, int seed) {
    // Room that has to be left before another thing is begun. For books it is the widest possible
    // book; for linen it is the furthest a shifted fold reaches, 0.36 + 0.03 + 0.33.
    const float widest = goods == Goods::linen ? 0.72f : goods == Goods::books ? 0.24f : 0.5f;
    // Indices start 40 apart for neighbouring seeds, so boards holding fewer than 40 things share
    // none. About one step in seven leaves a gap of 0.3 instead of a thing.
    float x = -width / 2;
    for (int index = seed * 40; x + widest < width / 2; ++index)
        x += vary(index, 9, 0, 1) < 0.14f ? 0.3f : addOne(m, goods, {x, y, 0}, index);
}

}  // namespace

Mesh shelves(Vec3 size, const Paint& wood, Goods goods) {
    return makeMesh(named("fixed shelves", size, wood, double(goods)), [&](MeshBuilder& m) {
        const int count = int(size.y / 0.85f);
        m.paint(wood.tinted(shade(wood.tint, 0.55f)))
            .box({0, size.y / 2 - 0.05f, 0.06f - size.z / 2}, {size.x - 0.3f, size.y - 0.1f, 0.06f});
        m.paint(wood).box({0, size.y - 0.08f, 0}, {size.x, 0.16f, size.z}, 0.04f);
        m.box({0, 0.1f, -0.03f}, {size.x - 0.2f, 0.2f, size.z - 0.14f});
        for (float side : bothSides)
            m.box({side * (size.x / 2 - 0.11f), size.y / 2 - 0.05f, -0.02f}, {0.12f, size.y - 0.1f, size.z - 0.06f});
        for (int i = 0; i < count; ++i) {
            // Dividing by count, not count - 1, leaves space for goods above the top board. A
            // height of 2.6 gives three boards, at about 0.28, 1.03 and 1.77; a height under 0.85
            // gives none.
            const float y = 0.28f + (size.y - 0.36f) * float(i) / float(count);
            m.paint(wood).box({0, y - 0.04f, -0.03f}, {size.x - 0.3f, 0.08f, size.z - 0.1f});
            stock(m, goods, size.x - 0.4f, y, i + int(size.x * 10));
        }
    });
}

Mesh wallShelf(float width, Goods goods) {
    return makeMesh(named("wall shelf", width, double(goods)), [&](MeshBuilder& m) {
        m.paint(oak()).box({0, 0.4f, 0}, {width, 0.08f, 0.5f}, 0.02f);
        for (float side : bothSides)
            m.beam({side * (width / 2 - 0.3f), 0.03f, -0.21f}, {side * (width / 2 - 0.3f), 0.37f, 0.15f},
                   {0.08f, 0.08f});
        // The board is 0.08 thick around 0.4, so its upper face, where the goods stand, is at
        // 0.44.
        stock(m, goods, width - 0.1f, 0.44f, int(width * 10));
    });
}

}  // namespace art::fixtures
