/*
 * Paints small pictures in code and sets them in frames. A picture is a function from a canvas
 * point to a colour: it starts from a background and lays shapes over it with a brush, so later
 * shapes hide earlier ones and the order of the calls is the depth of the scene. The subject picks
 * the function, the texture step adds wobble, varnish and cracks, and the mesh step puts the
 * result on a panel between four rails.
 */
#include "art/furnishings/furnishings.h"
#include "art/kit/canvas.h"
#include "art/paints.h"

namespace art::furnishings {

namespace {

/// Lays colours one over the other at one point of a canvas.
struct Brush {
    Color color;

    // `distance` is signed: negative inside a shape and positive outside. Taking a constant off it
    // therefore fattens the shape, which is how the thin segments below get their width.
    void fill(float distance, Color with, float softness = 0.012f) {
        color = blend(color, with, coverage(distance, softness));
    }
};

// `headY` is the height on the canvas of the point that the face is drawn around, and a larger
// `scale` gives a larger figure. `veiled` puts a big oval of the hair colour behind the shoulders,
// which serves as a veil for one sitter and as long hair for another.
struct Sitter {
    Color clothes, hair;
    float headY, scale;
    bool veiled;
};

Color portrait(Vec2 uv, const Sitter& sitter) {
    Brush brush{blend(rgb(0x55573f), rgb(0x1b1c15), clamp01(glm::distance(uv, {0.4f, 0.65f}) * 1.6f))};
    // From here on the head is at the origin, and the two sides are alike but for the light.
    const Vec2 p = (uv - Vec2(0.5f, sitter.headY)) / sitter.scale, half{std::abs(p.x), p.y};
    // The light falls from the left: at p.x = -0.1 the factor is 1.03, at 0.1 it is 0.67.
    const Color skin = shade(rgb(0xe0c8a6), 0.85f - p.x * 1.8f);
    if (sitter.veiled) brush.fill(toEllipse(p, {0, -0.14f}, {0.23f, 0.36f}), sitter.hair);
    brush.fill(toEllipse(p, {0, -0.56f}, {0.38f, 0.38f}), shade(sitter.clothes, 1 - p.x));
    // The face is painted over this oval later and sits lower and narrower, so what remains is a
    // cap of hair about 0.06 high on top and thin strips at the sides.
    brush.fill(toEllipse(p, {0, 0.04f}, {0.155f, 0.16f}), sitter.hair);
    brush.fill(toBox(p, {0, -0.16f}, {0.05f, 0.06f}), shade(skin, 0.7f));
    // Shapes measured with `half` are drawn once and appear on both sides; those measured with `p`
    // appear once.
    brush.fill(toPolygon(half, {{0.004f, -0.2f}, {0.075f, -0.18f}, {0.085f, -0.3f}, {0.02f, -0.31f}}), rgb(0xd6d0bc));
    brush.fill(toEllipse(p, {0, -0.015f}, {0.118f, 0.152f}), skin);
    brush.fill(toEllipse(half, {0.05f, 0.008f}, {0.034f, 0.02f}), shade(skin, 0.5f), 0.04f);
    brush.fill(toCircle(half, {0.05f, 0.006f}, 0.012f), rgb(0x14100c));
    brush.fill(toSegment(half, {0.025f, 0.036f}, {0.085f, 0.048f}) - 0.003f, shade(skin, 0.35f));
    // Uses `p` and not `half`, so that the nose throws its shadow to one side, away from the
    // light.
    brush.fill(toSegment(p, {0.01f, 0}, {0.016f, -0.056f}) - 0.005f, shade(skin, 0.65f), 0.02f);
    brush.fill(toSegment(half, {0, -0.096f}, {0.036f, -0.103f}) - 0.003f, rgb(0x5e342c));
    return brush.color;
}

Color nightScene(Vec2 uv, bool withChurch) {
    const Color ink = rgb(0x12161a);
    const Vec2 moon = withChurch ? Vec2(0.72f, 0.76f) : Vec2(0.36f, 0.56f);
    Brush brush{blend(rgb(withChurch ? 0x7f93a3 : 0xb8874e), rgb(0x232c3c), clamp01(glm::distance(uv, moon) * 1.7f))};
    brush.fill(toCircle(uv, moon, 0.08f), rgb(0xeee6c4));
    // Clouds darken whatever is already there, the moon included, so they must follow it and come
    // before the hills. They start to show where the noise nears 0.62.
    brush.fill(0.62f - fractalNoise(uv, {2, 9}), shade(brush.color, 0.6f), 0.2f);
    brush.fill(uv.y - 0.3f - 0.14f * smoothNoise(uv, {3, 1}), rgb(0x2b3438));
    brush.fill(uv.y - 0.2f - 0.08f * smoothNoise(uv, {2, 1}, 1), ink);
    if (withChurch) {
        // The foot of the church is at 0.2, the base height of the near ground, and both are in
        // the same ink, so they merge into one outline.
        brush.fill(toPolygon(uv, {{0.22f, 0.2f},
                                  {0.22f, 0.55f},
                                  {0.3f, 0.82f},
                                  {0.38f, 0.55f},
                                  {0.38f, 0.46f},
                                  {0.6f, 0.46f},
                                  {0.68f, 0.37f},
                                  {0.68f, 0.2f}}),
                   ink);
        for (float x : {0.45f, 0.56f}) brush.fill(toBox(uv, {x, 0.33f}, {0.016f, 0.035f}, 0.015f), rgb(0xe2a444));
        return brush.color;
    }
    // Start x and y, end x and y, then half the thickness. The first entry is the trunk; the
    // others are branches that thin out.
    static constexpr float limbs[][5] = {{0.62f, 0.2f, 0.6f, 0.55f, 0.028f},  {0.6f, 0.52f, 0.4f, 0.72f, 0.012f},
                                         {0.6f, 0.55f, 0.74f, 0.8f, 0.013f},  {0.5f, 0.62f, 0.52f, 0.84f, 0.005f},
                                         {0.67f, 0.67f, 0.88f, 0.7f, 0.005f}, {0.4f, 0.72f, 0.22f, 0.75f, 0.004f}};
    for (const auto& limb : limbs) brush.fill(toSegment(uv, {limb[0], limb[1]}, {limb[2], limb[3]}) - limb[4], ink);
    return brush.color;
}

Color stillLife(Vec2 uv) {
    Brush brush{blend(rgb(0x4a3c28), rgb(0x17130e), uv.x)};
    // Shades a round thing from a highlight at its upper left. Offsets are divided by the radii,
    // so flat and tall ovals are lit alike: the factor is 1.15 at the highlight and about 0.45 at
    // the opposite edge.
    const auto round = [&](Vec2 center, Vec2 radii, Color color) {
        brush.fill(toEllipse(uv, center, radii),
                   shade(color, 1.15f - 0.45f * glm::length((uv - center) / radii - Vec2(-0.4f, 0.4f))));
    };
    brush.fill(uv.y - 0.3f, shade(rgb(0xa89c80), 0.6f + 0.4f * smoothNoise(uv, {9, 1})));
    round({0.66f, 0.68f}, {0.05f, 0.17f}, rgb(0x46614c));
    round({0.66f, 0.45f}, {0.14f, 0.19f}, rgb(0x46614c));
    round({0.26f, 0.42f}, {0.05f, 0.08f}, rgb(0xb9a443));
    round({0.26f, 0.33f}, {0.09f, 0.075f}, rgb(0xb9a443));
    round({0.45f, 0.29f}, {0.09f, 0.075f}, rgb(0xb0402e));
    return brush.color;
}

Color paintingAt(Subject subject, Vec2 uv) {
    switch (subject) {
        case Subject::parson: return portrait(uv, {rgb(0x1a1a1e), rgb(0x8e8a80), 0.64f, 1.05f, false});
        case Subject::widow: return portrait(uv, {rgb(0x2c2233), rgb(0x131116), 0.63f, 1, true});
        case Subject::child: return portrait(uv, {rgb(0x6f8496), rgb(0x7a4d26), 0.55f, 1.15f, true});
        case Subject::moonlitChurch: return nightScene(uv, true);
        case Subject::deadTree: return nightScene(uv, false);
        case Subject::fruit: break;
    }
    return stillLife(uv);
}

Texture painting(Subject subject) {
    return makeSurface(named("oil painting", int(subject)), [subject](Vec2 uv) {
        // Shifts the lookup by up to about 0.004 either way, so that outlines waver as if drawn by
        // hand.
        const Vec2 unsteady = Vec2(smoothNoise(uv, {24, 24}), smoothNoise(uv, {24, 24}, 1)) * 0.008f - 0.004f;
        const float varnish = 0.85f + 0.3f * fractalNoise(uv, {6, 6}),
                    crack = coverage(cellNoise(uv, 14).toEdge - 0.012f, 0.03f);
        return shade(paintingAt(subject, uv + unsteady), varnish * (1 - 0.15f * crack));
    });
}

}  // namespace

Mesh framedPicture(Subject subject, Vec2 size) {
    return makeMesh(named("framed picture", int(subject), size), [&](MeshBuilder& m) {
        const float rail = size.x * 0.1f;
        // The rails are centred half a rail inside the edge, so the outside measures `size`. For a
        // width of 1 the rail is 0.1 wide and centred at 0.45, where the picture also ends: its
        // border is tucked under the frame.
        const Vec2 middle = (size - rail) / 2.0f;
        m.paint(paints::pine()).box({0, 0, -0.02f}, {size - rail, 0.03f});
        m.paint({painting(subject)}).group(at({0, 0, 0.01f}, 180), [&] { m.panel({0, 0, 0}, size - rail); });
        m.paint(size.x > 1 ? paints::brass() : paints::walnut());
        for (float side : {-1.0f, 1.0f}) {
            m.box({side * middle.x, 0, 0}, {rail, size.y, 0.1f}, 0.03f);
            // The level rails run into the upright ones. Being slightly shallower, they do not
            // share a front face with them, which would flicker.
            m.box({0, side * middle.y, 0}, {size.x - rail, rail * 0.98f, 0.094f}, 0.03f);
        }
    });
}

}  // namespace art::furnishings
