/*
 * Makes what goes in and around a window: glazing bars, boards and curtains as meshes, and the
 * pictures seen through the glass as textures. A sash takes its picture as an argument, so the
 * views are painted independently of it. Boards and night views reduce their variant to a small
 * seed before naming the result, so variants with the same remainder share both name and look.
 */
#include "art/building/windows.h"

#include "art/kit/canvas.h"

namespace art {

namespace {

struct Bough {
    Vec2 from, to;
    float radius;
};

// Adds a bough and then, from its end, two thinner ones, depth first. Each is 0.64 as thick as its
// parent, so from 0.03 the seventh level falls below 0.003 and ends the recursion, after 127
// boughs. The noise depends on the tree's size so far, so changing the order of the calls changes
// the tree.
void grow(std::vector<Bough>& tree, Vec2 from, float lean, float length, float radius, int seed) {
    const Vec2 to = from + length * Vec2(std::sin(lean), std::cos(lean) * 0.72f);
    tree.push_back({from, to, radius});
    if (radius < 0.003f) return;
    for (int side : {-1, 1}) {
        const float chance = hashNoise(int(tree.size()), side, seed);
        grow(tree, to, lean * 0.8f + float(side) * (0.2f + 0.55f * chance), length * (0.86f - 0.3f * chance),
             radius * 0.64f, seed);
    }
}

}  // namespace

Mesh sash(Vec2 size, Texture view) {
    return makeMesh(named("sash", size, view.name()), [&](MeshBuilder& m) {
        m.paint({view, {}, 1, 1}).group(at({0, 0, -0.22f}, 180), [&] { m.panel(Vec3(0), size); });
        m.paint(paints::paintedWood(rgb(0x9a968a)));
        for (float x : {-1.0f, 0.0f, 1.0f}) m.box({x * (size.x / 2 - 0.05f), 0, -0.16f}, {0.12f, size.y, 0.12f});
        // A height of 2.2 gives 3 rows and 4 bars, of which the first and last, where `i % rows`
        // is 0, are thicker. The height must be at least 0.7, since `rows` is a divisor.
        const int rows = int(size.y / 0.7f);
        for (int i = 0; i <= rows; ++i) {
            const float y = (float(i) / float(rows) - 0.5f) * (size.y - 0.1f);
            m.box({0, y, -0.17f}, {size.x, i % rows ? 0.07f : 0.12f, 0.09f});
        }
    });
}

Mesh nailedBoards(Vec2 windowSize, int variant) {
    const int seed = variant % 4;
    return makeMesh(named("nailed boards", windowSize, seed), [&](MeshBuilder& m) {
        for (int i = 0; i < 3; ++i) {
            // Each board lies 0.012 further out than the one before, so that boards which cross do
            // not share a surface.
            const Vec3 middle{0, (0.26f * float(i) - 0.32f) * windowSize.y, 0.125f + 0.012f * float(i)};
            m.paint(paints::oldWood()).group(at(middle, {0, 0, 78 + 24 * hashNoise(i, seed)}), [&] {
                m.box(Vec3(0), {0.34f, windowSize.x + 0.6f, 0.07f}).paint(paints::iron());
                for (float end : {-1.0f, 1.0f}) m.box({0, end * (windowSize.x / 2 + 0.14f), 0.03f}, Vec3(0.06f));
            });
        }
    });
}

Mesh curtains(Vec2 windowSize, const Paint& cloth) {
    return makeMesh(named("curtains", windowSize, cloth), [&](MeshBuilder& m) {
        const float outer = windowSize.x / 2 + 0.55f, top = windowSize.y / 2 + 0.5f, drop = windowSize.y + 0.68f;
        m.paint(paints::brass()).cylinder({-outer - 0.1f, top, 0.3f}, {outer + 0.1f, top, 0.3f}, 0.05f, 6);
        // How far down each row is, and how wide the cloth is there.
        constexpr Vec2 rowShapes[]{{0, 1.25f},     {0.3f, 1.05f},  {0.52f, 0.72f},
                                   {0.66f, 0.36f}, {0.78f, 0.52f}, {1, 0.6f}};
        for (float side : {-1.0f, 1.0f}) {
            std::vector<MeshBuilder::Points3> rows;
            for (Vec2 shape : rowShapes) {
                MeshBuilder::Points3& row = rows.emplace_back();
                for (int fold = 0; fold <= 6; ++fold)
                    row.push_back(
                        {side * (outer - shape.y * float(fold) / 6), top - shape.x * drop, fold % 2 ? 0.42f : 0.24f});
            }
            m.paint(cloth).sheet(rows);
            m.paint(paints::brass()).sphere({side * (outer + 0.15f), top, 0.3f}, 0.1f, 6);
            // The tie sits at the row where the cloth is narrowest, 0.66 of the way down, with its
            // middle half of that row's 0.36 in from the outer edge. Move the two together.
            m.paint(paints::rope()).box({side * (outer - 0.18f), top - 0.66f * drop, 0.23f}, {0.44f, 0.09f, 0.46f});
        }
    });
}

Texture nightView(int variant) {
    const int seed = variant % 3;
    std::vector<Bough> tree;
    grow(tree, {0.2f + 0.28f * float(seed), 0}, 0.12f - 0.1f * float(seed), 0.42f, 0.03f, seed);
    return makeSurface(named("night view", seed), [seed, tree](Vec2 uv) {
        const float cloud = glm::smoothstep(0.4f, 0.75f, fractalNoise(uv, {2, 7}, 4, seed));
        Color color = blend(blend(rgb(0x526c98), rgb(0x15223f), uv.y), rgb(0x667ea6), cloud * 0.4f);
        const float firs =
            0.26f + 0.1f * smoothNoise({uv.x, 0}, {3, 1}, seed) + 0.06f * smoothNoise({uv.x, 0}, {40, 1}, seed);
        color = blend(color, blend(rgb(0x364a6a), rgb(0x18233a), uv.y * 2.8f), coverage(uv.y - firs, 0.01f));
        float toTree = uv.y - 0.05f - 0.04f * smoothNoise({uv.x, 0}, {4, 1}, seed);
        // Taking the least distance to the ground and to each bough joins them into one
        // silhouette.
        for (const Bough& bough : tree) toTree = std::min(toTree, toSegment(uv, bough.from, bough.to) - bough.radius);
        return blend(color, rgb(0x0d1424), coverage(toTree, 0.006f));
    });
}

Texture roomView(bool lit) {
    return makeSurface(named("room view", lit), [lit](Vec2 uv) {
        const Color room = lit ? blend(rgb(0xd09a4e), rgb(0x4a2a16), clamp01(glm::distance(uv, {0.45f, 0.25f}) * 1.3f))
                               : blend(rgb(0x121826), rgb(0x35466a), uv.y * smoothNoise(uv + uv.y * 0.5f, {4, 1}));
        // Half the gap between the curtains: 0.42 up to a height of 0.3, closing to 0.08 at the
        // top.
        const float parting = 0.42f - 0.34f * glm::smoothstep(0.3f, 1.0f, uv.y);
        const float folds = 0.4f + 0.12f * std::sin(uv.x * 70);
        return shade(room, blend(folds, 1, coverage(std::abs(uv.x - 0.5f) - parting, 0.02f)));
    });
}

}  // namespace art
