/*
 * Paints the night scene of a house, and the smaller pictures laid over it, in code. parsonage()
 * works from back to front on one canvas, so a later call covers an earlier one and the order of
 * the paint functions is the depth of the scene. Positions are in picture units with y upwards, x
 * from -1.2 to 1.2 and y from -0.5 to 0.5. The constants for the moon, the ground line and the lit
 * window tie the parts together, and watcher() uses the last of them to fit its figure exactly
 * over the pane. A Layer pairs a texture with the rectangle it fills.
 */
#include "art/screen/backdrop.h"

#include <utility>

#include "art/kit/canvas.h"
#include "art/screen/painting.h"
#include "engine/core/random.h"

namespace art::backdrop {
namespace {

const Vec2 moon{0.2f, 0.3f}, litWindow{0.405f, 0.025f}, windowHalf{0.031f, 0.05f};
constexpr float groundLine = -0.27f;
constexpr Color ink = rgb(0x04060a), haze = rgb(0x2c4050), trim = rgb(0x323e4b), lamplight = rgb(0xffb65c);

// Maps picture positions from -2..2 to 0..1, so the whole scene stays inside one span of the
// noise: x = -1.2 becomes 0.2 and 1.2 becomes 0.8. Multiplying cells by 4 undoes the shrinking, so
// cells counts per picture unit.
float noise(Vec2 p, Vec2 cells, int seed, int octaves = 4) {
    return fractalNoise(p / 4.0f + 0.5f, cells * 4.0f, octaves, seed);
}

void paintSky(Painting& canvas) {
    canvas.wash([](Vec2 p) { return blend(rgb(0x22323f), rgb(0x070b14), glm::smoothstep(-0.3f, 0.42f, p.y)); });
    Random random(3);
    for (int star = 0; star < 160; ++star)
        canvas.glow({random.real(-1.2f, 1.2f), random.real(0, 0.5f)}, 0.004f, rgb(0xcfdcf0, random.real(0.2f, 1)));
    canvas.glow(moon, 0.95f, rgb(0x6f93b0, 0.62f));
    canvas.glow({0.7f, 0.1f}, 0.8f, rgb(0x4f7089, 0.6f));
    canvas.glow(moon, 0.22f, rgb(0xdce8ee, 0.8f));
    canvas.ellipse(moon, Vec2(0.072f), [](Vec2 p) {
        return blend(rgb(0xeef0e2), rgb(0xb3bfc0), glm::smoothstep(0.42f, 0.7f, noise(p, {24, 24}, 5)));
    });
    // Clouds: their thin edges catch the moon.
    canvas.wash([](Vec2 p) {
        // Many more cells upwards than across stretch the clouds sideways, and the x term slants
        // them. The second part thins them around the moon: at its centre a noise of 0.6 drops to
        // 0.3, below the 0.44 where clouds begin to show, and beyond 0.2 nothing is taken off.
        const float density = noise({p.x, p.y - 0.08f * p.x}, {2, 9}, 11, 6) -
                              0.3f * clamp01(1 - distance(p, moon + Vec2(0, 0.02f)) / 0.2f);
        // Moonlight fades with distance and is cut off where the cloud is dense, so only thin
        // parts shine.
        const float lit = std::exp(-3.6f * distance(p, moon)) * (1 - glm::smoothstep(0.5f, 0.66f, density));
        Color color = blend(rgb(0x0b111b), rgb(0xb9cad6), lit);
        color.a = 0.88f * glm::smoothstep(0.44f, 0.6f, density) * glm::smoothstep(-0.2f, 0.1f, p.y);
        return color;
    });
}

void paintForest(Painting& canvas, int seed, float height, Color color) {
    Random random{std::uint64_t(seed)};
    const auto brush = [&](Vec2 p) {
        // Trees keep their own colour from 0.12 above the ground line, and turn 55% to haze at
        // their feet.
        return blend(blend(color, haze, 0.55f), color, clamp01((p.y - groundLine) / 0.12f));
    };
    for (float x = -1.22f; x < 1.22f; x += random.real(0.012f, 0.04f)) {
        const float tall = height * random.real(0.6f, 1.1f) * (0.5f + noise({x, 0}, {2, 1}, seed));
        // Twelve triangles from the tip down. Each is 0.2 of the tree's height tall but only 0.09
        // below the last, so they overlap into one ragged outline. The lowest reach under the
        // ground line, where paintGround covers them.
        for (float tier = 0; tier < 1; tier += 0.09f) {
            const float y = groundLine + tall * (1 - tier),
                        half = tall * (0.025f + 0.2f * tier) * random.real(0.7f, 1.2f);
            canvas.polygon({{x, y}, {x + half, y - tall * 0.2f}, {x - half, y - tall * 0.2f}}, brush);
        }
    }
}

// Returns a brush that keeps its own copy of light, as it is used after this call ends. Each lap
// brightens downwards from 0.78 to 1.08 and then drops back, which reads as the shadow under a
// board.
Painting::Brush boards(float light) {
    return [light](Vec2 p) {
        const float lap = 0.78f + 0.3f * glm::fract(-p.y * 85), stains = 0.5f + noise(p, {45, 7}, 21);
        return shade(rgb(0x222b36), light * lap * stains * (0.95f + p.y * 0.9f));
    };
}

Color slates(Vec2 p) {
    const float row = std::floor(p.y * 95);
    // Half a slate of shift per row staggers the joints. The 200 keeps the column positive: int()
    // cuts towards zero, so without it the values from -1 to 1 would share a column and make one
    // slate twice as wide.
    const float slate = hashNoise(int(p.x * 70 + row * 0.5f + 200), int(row) + 200, 4);
    return shade(rgb(0x182230), (0.6f + 0.45f * slate) * (1.15f - 0.4f * glm::fract(p.y * 95)) * (0.75f + 1.6f * p.y));
}

void paintWindow(Painting& canvas, Vec2 center, Vec2 half, bool lit) {
    canvas.box(center - half - 0.006f, center + half + 0.006f, flat(lit ? rgb(0x5a4026) : trim));
    canvas.box(center - half, center + half, [&](Vec2 p) {
        // Runs from -1 to 1 across the pane, whatever the window's size.
        const Vec2 in = (p - center) / half;
        if (!lit) return blend(ink, rgb(0x24384c), clamp01(0.5f * (in.y - in.x)) * (0.3f + noise(p, {60, 60}, 8)));
        // The curtains leave 0.78 of the half width open at the bottom but only 0.48 at the top.
        const bool curtain = std::abs(in.x) > 0.78f - 0.3f * glm::smoothstep(-0.3f, 1.0f, in.y);
        return curtain ? shade(rgb(0x8a3d18), 0.85f + 0.15f * std::sin(in.x * 40))
                       : blend(rgb(0xffdc94), rgb(0xd9812f), length(in) * 0.8f);
    });
    if (!lit) canvas.stroke(center - Vec2(0, half.y), center + Vec2(0, half.y), 0.0014f, flat(trim));
    const float bar = half.y * (lit ? 0.72f : 0.3f);
    canvas.stroke(center + Vec2(-half.x, bar), center + Vec2(half.x, bar), 0.0014f, flat(lit ? rgb(0x3a2412) : trim));
    canvas.box(center - half - Vec2(0.011f, 0.011f), center + Vec2(half.x + 0.011f, -half.y - 0.005f),
               flat(shade(trim, 1.2f)));
}

// Draws a shadow under a gable's slopes, deepest below the peak, then the dark edges over it. Only
// the left slope gets a pale line, since the moon stands to the left of the house; so left must
// really be the left end.
void paintEaves(Painting& canvas, Vec2 left, Vec2 peak, Vec2 right) {
    const Vec2 down(0, -0.022f), inwards(0.02f, 0);
    canvas.polygon({left, peak, right, right - inwards + down * 0.2f, peak + down * 1.6f, left + inwards + down * 0.2f},
                   flat(rgb(0, 0.45f)));
    for (Vec2 end : {left, right}) canvas.stroke(end, peak, 0.0055f, flat(rgb(0x0c121a)));
    canvas.stroke(left + Vec2(0, 0.006f), peak + Vec2(0, 0.006f), 0.0012f, flat(rgb(0x8aa3b8)));
}

void paintWings(Painting& canvas) {
    // The chimneys come first because the roof has to cover their feet: they start near 0.045, and
    // the roof rises to about 0.12.
    for (Vec2 top : {Vec2(0.215f, 0.185f), Vec2(0.735f, 0.19f)}) {
        canvas.box(top - Vec2(0.017f, 0.14f), top + Vec2(0.017f, 0), flat(rgb(0x0d131b)));
        canvas.box(top - Vec2(0.022f, 0.008f), top + Vec2(0.022f, 0.003f), flat(rgb(0x131b26)));
    }
    canvas.box({0.1f, groundLine - 0.03f}, {0.82f, 0}, boards(0.72f));
    canvas.box({0.1f, -0.035f}, {0.82f, 0}, flat(rgb(0, 0.45f)));
    canvas.polygon({{0.075f, -0.015f}, {0.845f, -0.018f}, {0.77f, 0.125f}, {0.45f, 0.118f}, {0.16f, 0.125f}}, slates);
    canvas.stroke({0.075f, -0.015f}, {0.16f, 0.125f}, 0.0012f, flat(rgb(0x7c94a8)));
    canvas.stroke({0.16f, 0.125f}, {0.45f, 0.118f}, 0.0012f, flat(rgb(0x7c94a8)));
    // The wide gap between the middle columns is where the gable and the tower are painted later.
    for (float x : {0.15f, 0.235f, 0.68f, 0.765f})
        for (float y : {-0.08f, -0.2f}) paintWindow(canvas, {x, y}, {0.019f, 0.033f}, false);
}

void paintTower(Painting& canvas) {
    canvas.box({0.51f, groundLine - 0.03f}, {0.625f, 0.2f}, boards(0.8f));
    canvas.box({0.51f, 0.175f}, {0.625f, 0.2f}, flat(rgb(0, 0.45f)));
    canvas.polygon({{0.492f, 0.193f}, {0.643f, 0.193f}, {0.605f, 0.245f}, {0.571f, 0.385f}, {0.531f, 0.245f}}, slates);
    canvas.stroke({0.492f, 0.193f}, {0.531f, 0.245f}, 0.0012f, flat(rgb(0x8aa3b8)));
    canvas.stroke({0.531f, 0.245f}, {0.571f, 0.385f}, 0.0012f, flat(rgb(0x8aa3b8)));
    canvas.stroke({0.571f, 0.38f}, {0.573f, 0.435f}, 0.0015f, flat(ink));
    canvas.polygon({{0.573f, 0.428f}, {0.602f, 0.42f}, {0.573f, 0.412f}}, flat(ink));
    for (float y : {0.12f, -0.02f, -0.17f}) paintWindow(canvas, {0.573f, y}, {0.015f, 0.034f}, false);
}

void paintGable(Painting& canvas) {
    const float x = litWindow.x;
    // A shadow 0.02 wider than the wall on each side sets the gable off from the wings and tower.
    // The foot goes 0.03 below the ground line, so that the uneven edge of the ground, painted
    // later, leaves no gap.
    canvas.box({x - 0.135f, groundLine - 0.03f}, {x + 0.135f, -0.015f}, flat(rgb(0, 0.4f)));
    canvas.polygon({{x - 0.115f, groundLine - 0.03f},
                    {x + 0.115f, groundLine - 0.03f},
                    {x + 0.115f, 0.11f},
                    {x, 0.265f},
                    {x - 0.115f, 0.11f}},
                   boards(1.1f));
    for (float side : {-0.113f, 0.113f})
        canvas.stroke({x + side, groundLine}, {x + side, 0.1f}, 0.003f, flat(shade(trim, 0.85f)));
    paintEaves(canvas, {x - 0.138f, 0.085f}, {x, 0.272f}, {x + 0.138f, 0.085f});
    canvas.ellipse({x, 0.165f}, Vec2(0.021f), flat(trim));
    canvas.ellipse({x, 0.165f}, Vec2(0.016f), flat(ink));
    // The glow goes under the window, or it would wash out the frame and curtains.
    canvas.glow(litWindow, 0.2f, rgb(0xe08a3a, 0.55f));
    paintWindow(canvas, litWindow, windowHalf, true);

    // The porch, and the door that will not open.
    canvas.box({x - 0.06f, groundLine - 0.01f}, {x + 0.06f, -0.13f}, flat(rgb(0x080b10)));
    canvas.box({x - 0.027f, groundLine}, {x + 0.027f, -0.155f}, flat(rgb(0x2a1512)));
    canvas.stroke({x - 0.033f, -0.19f}, {x + 0.033f, -0.215f}, 0.004f, flat(rgb(0x3d3228)));
    canvas.stroke({x - 0.033f, -0.24f}, {x + 0.033f, -0.228f}, 0.004f, flat(rgb(0x3d3228)));
    for (float side : {-0.062f, 0.062f}) canvas.stroke({x + side, groundLine}, {x + side, -0.135f}, 0.004f, flat(trim));
    canvas.polygon({{x - 0.075f, -0.135f}, {x + 0.075f, -0.135f}, {x, -0.08f}}, boards(1.3f));
    paintEaves(canvas, {x - 0.082f, -0.137f}, {x, -0.076f}, {x + 0.082f, -0.137f});
    canvas.glow({x + 0.044f, -0.175f}, 0.09f, rgb(0xe08a3a, 0.5f));
    canvas.ellipse({x + 0.044f, -0.175f}, {0.0035f, 0.0055f}, flat(lamplight));
}

void paintGround(Painting& canvas) {
    // Zero marks the edge of the ground. It lies 0.027 below the ground line and rises with the
    // noise by up to 0.03.
    const auto horizon = [](Vec2 p) {
        return p.y - groundLine + 0.012f - 0.03f * noise({p.x, 0}, {5, 1}, 31, 6) + 0.015f;
    };
    canvas.fill({-1.2f, -0.5f}, {1.2f, -0.2f}, horizon, [](Vec2 p) {
        // Zero at the ground line and 1 at the bottom of the picture, as -0.27 - 0.23 = -0.5. With
        // its square the path swings left from x 0.405 at the door to 0.105, while its half width
        // grows from 0.03 to 0.2.
        const float near = clamp01((groundLine - p.y) / 0.23f);
        const float pathMiddle = litWindow.x - 0.3f * near * near,
                    onPath = 1 - glm::smoothstep(0.7f, 1.1f, std::abs(p.x - pathMiddle) / (0.03f + 0.17f * near));
        const Color earth = blend(rgb(0x16222b), rgb(0x33414d), onPath);
        return shade(earth, (0.45f + noise(p, {30, 130}, 33)) * (1 - 0.7f * near));
    });
}

// Draws a branch joint by joint and calls itself for forks. An angle of 0 points straight up. The
// radius shrinks at every joint and a fork starts with 0.66 of it, so both the loop and the
// recursion end at the limit. All forks draw from the one random sequence.
void paintBranch(Painting& canvas, Random& random, Vec2 at, float angle, float radius) {
    for (int joint = 0; radius > 0.00045f; ++joint) {
        const Vec2 next = at + Vec2(std::sin(angle), std::cos(angle)) * (0.007f + 0.16f * std::sqrt(radius));
        canvas.stroke(std::exchange(at, next), next, radius, flat(ink));
        angle += random.real(-0.24f, 0.24f) * (radius > 0.014f ? 0.5f : 1.2f);
        radius *= 0.935f;
        // No fork at the first joint or while the wood is thick: a trunk of 0.034 gets its first
        // chance after ten joints. The random number is drawn only when the other tests pass, so
        // changing a limit reshapes all that follows.
        if (joint < 1 || radius > 0.018f || random.real() > 0.34f) continue;
        const float fork = random.real(0.45f, 1) * (random.real() < 0.5f ? -1.0f : 1.0f);
        paintBranch(canvas, random, at, angle + fork, radius * 0.66f);
        // The parent bends away from its fork and loses a little more thickness.
        angle -= 0.2f * fork;
        radius *= 0.95f;
    }
}

void paintForeground(Painting& canvas) {
    Random random(12);
    for (float x = -1.2f; x < 1.2f; x += 0.03f) {
        // Leaves the gateway open; its posts are drawn at these same two positions.
        if (x > 0.04f && x < 0.46f) continue;
        const float sag = 0.02f * noise({x, 0}, {3, 1}, 40);
        const Vec2 top(x + random.real(-0.005f, 0.005f), -0.355f + sag + random.real(0, 0.006f));
        canvas.stroke({x, -0.5f}, top, 0.0019f, flat(ink));
        canvas.polygon({top + Vec2(0, 0.02f), top + Vec2(0.0055f, 0), top - Vec2(0, 0.006f), top - Vec2(0.0055f, 0)},
                       flat(ink));
        canvas.stroke({x - 0.016f, -0.385f + sag}, {x + 0.016f, -0.385f + sag}, 0.002f, flat(ink));
    }
    for (float x : {0.04f, 0.46f}) {
        canvas.box({x - 0.021f, -0.5f}, {x + 0.021f, -0.33f}, flat(ink));
        canvas.box({x - 0.028f, -0.335f}, {x + 0.028f, -0.322f}, flat(ink));
        canvas.ellipse({x, -0.306f}, Vec2(0.017f), flat(ink));
    }
    for (int blade = 0; blade < 1500; ++blade) {
        const Vec2 root(random.real(-1.2f, 1.2f), -0.505f);
        // Grass shrinks to nothing at x = 0.2 and has its full height from a third of a unit away,
        // which keeps the view to the house clear.
        const float tall = random.real(0.01f, 0.075f) * clamp01(std::abs(root.x - 0.2f) * 3);
        canvas.polygon({root, root + Vec2(0.006f, 0), root + Vec2(random.real(-0.02f, 0.02f), tall + 0.005f)},
                       flat(ink));
    }
    // The trees go on with the sequence the fence and grass used, so changing the number of blades
    // changes their shape too.
    paintBranch(canvas, random, {0.97f, -0.52f}, -0.05f, 0.034f);
    paintBranch(canvas, random, {-0.98f, -0.52f}, 0.02f, 0.036f);
}

PictureData paintParsonage(const Rect& view) {
    // 2.4 by 1 units at 880 give 2112 by 880 pixels, or 264 by 110 blocks.
    Painting canvas(view, 880);  // whole blocks of 8 pixels each way, or the pack must store it at ten times the size
    paintSky(canvas);
    paintForest(canvas, 1, 0.2f, rgb(0x1a2834));
    paintForest(canvas, 2, 0.13f, rgb(0x101a24));
    paintWings(canvas);
    paintTower(canvas);
    paintGable(canvas);
    paintGround(canvas);
    // Ground haze, densest 0.03 below the ground line and down to a fifth of that 0.1 away. It
    // must come before the foreground, which stays black and sharp.
    canvas.wash([](Vec2 p) {
        return Color{haze.r, haze.g, haze.b,
                     0.6f * std::exp(-std::abs(p.y - groundLine + 0.03f) * 16) * (0.4f + noise(p, {4, 16}, 50))};
    });
    paintForeground(canvas);
    canvas.wash([](Vec2 p) {
        return rgb(0x020306, 0.7f * glm::smoothstep(0.45f, 1.5f, length((p - Vec2(0.25f, 0.05f)) * Vec2(1, 1.3f))));
    });
    return canvas.finish();
}

}  // namespace

Layer parsonage() {
    const Rect place{-1.2f, -0.5f, 2.4f, 1};
    return {Texture::declare("backdrop/parsonage", [place] { return paintParsonage(place); }), place};
}

Layer watcher() {
    const Rect place{litWindow.x - windowHalf.x, litWindow.y - windowHalf.y, 2 * windowHalf.x, 2 * windowHalf.y};
    const auto paint = [] {
        // The figure has its own units, with the pane from -1 to 1 across and -1.6 to 1.6 up,
        // nearly the window's own proportions of 0.062 to 0.1.
        Painting canvas({-1, -1.6f, 2, 3.2f}, 48);
        const auto shadow = flat(rgb(0x140906));
        canvas.polygon({{-0.62f, -1.6f},
                        {-0.56f, -0.4f},
                        {-0.42f, -0.05f},
                        {-0.1f, 0.12f},
                        {0.3f, 0},
                        {0.52f, -0.45f},
                        {0.6f, -1.6f}},
                       shadow);
        canvas.polygon({{-0.2f, 0.5f}, {-0.3f, -0.1f}, {0.42f, -0.3f}, {0.38f, 0.5f}}, shadow);
        canvas.ellipse({0.09f, 0.47f}, {0.3f, 0.37f}, shadow);
        canvas.ellipse({0.11f, 0.39f}, {0.19f, 0.28f}, flat(rgb(0x9c8c78)));
        for (Vec2 eye : {Vec2(0.02f, 0.47f), Vec2(0.2f, 0.44f)}) canvas.ellipse(eye, {0.06f, 0.05f}, shadow);
        return canvas.finish();
    };
    return {Texture::declare("backdrop/watcher", paint), place};
}

Layer mist(int seed) {
    const auto shader = [seed](Vec2 uv) {
        // The sine is zero at the top and bottom edges, so the strip fades out there instead of
        // ending in a line.
        const float band = std::sin(uv.y * pi), wisps = glm::smoothstep(0.35f, 0.8f, fractalNoise(uv, {9, 3}, 4, seed));
        return rgb(0x7d97ab, 0.2f * band * band * wisps);
    };
    // The seed is part of the name because each seed gives a different picture. The strip reaches
    // 0.4 past the scene on both sides.
    return {makeTexture("backdrop/mist " + std::to_string(seed), 384, 48, shader), {-1.6f, -0.5f, 3.2f, 0.34f}};
}

Texture halo(float strength) {
    // The glow reaches zero at 0.5 from the middle, just at the edges, so no border shows.
    return makeTexture("backdrop/halo " + std::to_string(int(strength * 100)), 64, 32, [strength](Vec2 uv) {
        return rgb(0xf0a050, strength * (1 - glm::smoothstep(0.0f, 0.5f, distance(uv, Vec2(0.5f)))));
    });
}

}  // namespace art::backdrop
