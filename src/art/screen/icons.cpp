/*
 * Turns an Icon value into a texture: a size is chosen, a Sketch is filled with strokes, and each
 * texel asks that sketch how far away the nearest stroke is. The drawing helpers add to the sketch
 * they are given, with y pointing up. The pen width belongs to the sketch and holds until the next
 * pen call, so the order of calls in a chain decides how thick each stroke is.
 */
#include "art/screen/icons.h"

#include "art/kit/canvas.h"
#include "art/screen/sketch.h"
#include "engine/ui/screen_element.h"

// Icons are drawn from -1 to 1, and keep within 0.87 to leave room for the distance field.
namespace art {
namespace {

void drawHand(Sketch& s) {
    // The curve runs round thumb and palm and ends at (0.61, 0.38), just where the arc of the last
    // finger comes down: its x is 0.39 + 0.22 and its tip is 0.38.
    s.curve({{-0.27f, -0.05f},
             {-0.5f, 0.13f},
             {-0.66f, 0.05f},
             {-0.5f, -0.3f},
             {-0.22f, -0.66f},
             {0.15f, -0.76f},
             {0.5f, -0.6f},
             {0.61f, -0.15f},
             {0.61f, 0.38f}});
    const std::array<float, 4> tips = {0.55f, 0.68f, 0.6f, 0.38f};
    for (std::size_t finger = 0; finger < tips.size(); ++finger) {
        // The step of 0.22 is twice the arc's radius, so neighbouring fingers share a side: the
        // first ends at x = -0.05, where the second begins.
        const float x = -0.27f + 0.22f * float(finger), tip = tips[finger];
        s.line({{x, finger ? 0.08f : -0.12f}, {x, tip}}).arc({x + 0.11f, tip}, 0.11f, 0, 180);
        s.line({{x + 0.22f, tip}, {x + 0.22f, 0.08f}});
    }
}

void drawDoor(Sketch& s) {
    s.line({{0.22f, -0.6f}, {0.5f, -0.6f}, {0.5f, 0.66f}, {-0.48f, 0.66f}});
    s.outline({{-0.48f, 0.66f}, {0.2f, 0.45f}, {0.2f, -0.8f}, {-0.48f, -0.6f}}).dot({0.02f, -0.15f}, 0.07f);
}

void drawCrossbow(Sketch& s) {
    s.arrow({0, -0.4f}, {0, 0.78f}, 0.15f).arc({0, -0.5f}, 0.92f, 35, 145);
    // The string is tied to the ends of the bow's arc: 0.92 * cos 35° is about 0.75, and 0.92 *
    // sin 35° - 0.5 about 0.03. Change the arc and these points must follow.
    s.pen(0.03f).line({{-0.75f, 0.03f}, {0, -0.3f}, {0.75f, 0.03f}}).pen(0.09f).line({{0, -0.35f}, {0, -0.72f}});
}

void drawShotgun(Sketch& s) {
    s.circle({0, 0}, 0.55f).dot({0, 0}, 0.09f);
    for (Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) s.line({way * 0.34f, way * 0.78f});
}

void drawStanding(Sketch& s) {
    s.dot({0, 0.64f}, 0.16f)
        .pen(0.065f)
        .line({{0, 0.36f}, {0, -0.15f}, {-0.2f, -0.76f}})
        .line({{0, -0.15f}, {0.2f, -0.76f}});
    s.line({{-0.32f, -0.1f}, {-0.18f, 0.32f}, {0.18f, 0.32f}, {0.32f, -0.1f}});
}

void drawCrouching(Sketch& s) {
    s.dot({0.22f, 0.36f}, 0.16f).pen(0.065f).line({{0.04f, 0.12f}, {0.26f, -0.1f}, {0.54f, -0.04f}});
    s.line({{0.04f, 0.12f}, {-0.34f, -0.34f}, {0.16f, -0.36f}, {-0.1f, -0.68f}, {0.16f, -0.68f}});
}

Sketch& drawEye(Sketch& s) {
    // Two shallow arcs, centered 0.5 below and above the eye, meet in its corners: 0.92 * sin 33°
    // is about 0.5, which puts both ends at y = 0 and x = ±0.77.
    return s.arc({0, -0.5f}, 0.92f, 33, 147).arc({0, 0.5f}, 0.92f, 213, 327).circle({0, 0}, 0.22f);
}

Sketch& drawCar(Sketch& s) {
    s.line({{-0.6f, -0.5f},
            {-0.78f, -0.5f},
            {-0.75f, -0.18f},
            {-0.5f, -0.12f},
            {-0.36f, 0.18f},
            {0.16f, 0.18f},
            {0.34f, -0.12f},
            {0.72f, -0.2f},
            {0.78f, -0.5f},
            {0.6f, -0.5f}});
    // The sill spans only -0.24 to 0.24 and the body stops at 0.6 on either side, which leaves
    // gaps for the wheels round ±0.42.
    return s.line({{-0.24f, -0.5f}, {0.24f, -0.5f}}).circle({-0.42f, -0.52f}, 0.16f).circle({0.42f, -0.52f}, 0.16f);
}

void drawIgnition(Sketch& s) {
    s.circle({-0.45f, 0}, 0.3f).line({{-0.15f, 0}, {0.75f, 0}, {0.75f, -0.28f}}).line({{0.48f, 0}, {0.48f, -0.22f}});
}

void drawChevrons(Sketch& s, float way) {
    // With a way of 1 the two points lie at y = 0.5 and y = 0 and aim up; -1 mirrors every y, so
    // they aim down.
    for (float y : {0.05f, -0.45f}) s.pen(0.07f).line({{-0.5f, y * way}, {0, (y + 0.45f) * way}, {0.5f, y * way}});
}

void drawTrap(Sketch& s) {
    for (float side : {-1.0f, 1.0f}) {
        s.curve({{0.08f * side, -0.5f}, {0.55f * side, -0.3f}, {0.74f * side, 0.1f}, {0.6f * side, 0.58f}});
        s.line({{0.6f * side, 0.58f},
                {0.36f * side, 0.32f},
                {0.68f * side, 0.2f},
                {0.32f * side, 0},
                {0.58f * side, -0.2f},
                {0.22f * side, -0.24f},
                {0.3f * side, -0.42f}});
    }
    s.line({{-0.6f, -0.64f}, {0.6f, -0.64f}});
}

void drawCrank(Sketch& s) {
    // The arc runs from 80 to 370 degrees, leaving a gap at the upper right. The arrowhead sits at
    // its start, so the turn reads as clockwise.
    s.arc({0, 0}, 0.68f, 80, 370).arrow({0, 0.68f}, {0.16f, 0.67f}, 0.15f);
    s.dot({0, 0}, 0.12f).line({{0, 0}, {0.3f, 0.28f}}).dot({0.3f, 0.28f}, 0.1f);
}

void drawFuel(Sketch& s) {
    s.outline({{-0.5f, -0.72f}, {0.5f, -0.72f}, {0.5f, 0.62f}, {-0.14f, 0.62f}, {-0.5f, 0.22f}});
    s.line({{0.02f, 0.4f}, {0.28f, 0.4f}})
        .line({{-0.24f, -0.48f}, {0.24f, 0.05f}})
        .line({{0.24f, -0.48f}, {-0.24f, 0.05f}});
    s.pen(0.08f).line({{-0.36f, 0.46f}, {-0.52f, 0.62f}});
}

void drawRing(Sketch& s) {
    s.pen(0.012f).circle({0, 0}, 0.86f).pen(0.016f);
    for (Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // Swapping x and y gives a direction at right angles to each of these four axes.
        const Vec2 side = Vec2(way.y, way.x) * 0.09f;
        s.line({way * 0.62f + side, way * 0.71f, way * 0.62f - side});
    }
}

void drawFlourish(Sketch& s) {
    s.pen(0.006f).outline({{-0.04f, 0}, {0, 0.04f}, {0.04f, 0}, {0, -0.04f}});
    for (float side : {-1.0f, 1.0f}) s.dot({0.09f * side, 0}, 0.012f).line({{0.14f * side, 0}, {0.86f * side, 0}});
}

Sketch drawn(Icon which) {
    Sketch s;
    // There is no default: an icon without a case here would keep an empty sketch, whose distance
    // of 1e9 gives a texture that is clear throughout.
    switch (which) {
        case Icon::hand: drawHand(s); break;
        case Icon::door: drawDoor(s); break;
        case Icon::drop:
            s.arrow({0, 0.68f}, {0, -0.25f}, 0.3f)
                .line({{-0.6f, -0.35f}, {-0.6f, -0.62f}, {0.6f, -0.62f}, {0.6f, -0.35f}});
            break;
        case Icon::place:
            s.arrow({0, 0.72f}, {0, 0.1f}).box({-0.7f, -0.34f}, {0.7f, -0.12f});
            for (float side : {-1.0f, 1.0f})
                s.line({{0.78f * side, -0.52f}, {0.42f * side, -0.52f}, {0.42f * side, -0.75f}});
            break;
        case Icon::crossbow: drawCrossbow(s); break;
        case Icon::shotgun: drawShotgun(s); break;
        case Icon::standing: drawStanding(s); break;
        case Icon::crouching: drawCrouching(s); break;
        case Icon::hide: drawEye(s).line({{-0.58f, -0.62f}, {0.58f, 0.62f}}); break;
        case Icon::unhide: drawEye(s); break;
        case Icon::enterCar: drawCar(s).arrow({-0.1f, 0.8f}, {-0.1f, 0.38f}, 0.16f); break;
        case Icon::leaveCar: drawCar(s).arrow({-0.1f, 0.38f}, {-0.1f, 0.8f}, 0.16f); break;
        case Icon::ignition: drawIgnition(s); break;
        case Icon::forward: drawChevrons(s, 1); break;
        case Icon::reverse: drawChevrons(s, -1); break;
        case Icon::trap: drawTrap(s); break;
        case Icon::crank: drawCrank(s); break;
        case Icon::fuel: drawFuel(s); break;
        case Icon::pause:
            s.pen(0.11f).line({{-0.26f, -0.45f}, {-0.26f, 0.45f}}).line({{0.26f, -0.45f}, {0.26f, 0.45f}});
            break;
        case Icon::knob: s.dot({0, 0}, 0.33f); break;
        case Icon::ring: drawRing(s); break;
        case Icon::boxEmpty: s.box({-0.6f, -0.6f}, {0.6f, 0.6f}); break;
        case Icon::boxTicked:
            s.box({-0.6f, -0.6f}, {0.6f, 0.6f}).pen(0.1f).line({{-0.32f, 0}, {-0.08f, -0.26f}, {0.34f, 0.28f}});
            break;
        case Icon::flourish: drawFlourish(s); break;
        case Icon::chevron: s.pen(0.09f).line({{-0.5f, 0.25f}, {0, -0.25f}, {0.5f, 0.25f}}); break;
        case Icon::look: s.arrow({0.25f, 0}, {0.78f, 0}).arrow({-0.25f, 0}, {-0.78f, 0}).dot({0, 0}, 0.13f); break;
    }
    return s;
}

}  // namespace

Texture icon(Icon which) {
    // Hairlines need finer texels, and the flourish is only a strip.
    const int width = which == Icon::flourish ? 512 : which == Icon::ring ? 256 : 128;
    const int height = which == Icon::flourish ? width / 4 : width;
    // Keeps the units square on the strip: x still runs from -1 to 1, but the flourish has only
    // -0.25 to 0.25 for y.
    const Vec2 extent(1, float(height) / float(width));
    // The sketch is built once and held by the lambda, not rebuilt for each texel. The name
    // carries the enum's number, so reordering Icon renames the textures.
    return makeTexture("icon/" + std::to_string(int(which)), width, height, [sketch = drawn(which), extent](Vec2 uv) {
        // The picture is 2 units wide, so halving a distance turns it into a share of the width.
        const float inWidths = sketch.distanceTo((uv * 2.0f - 1.0f) * extent) / 2;
        // The outline lies at alpha 0.5. Alpha reaches 1 at shapeSpread inside a stroke and 0 at
        // shapeSpread outside it.
        return Color{1, 1, 1, clamp01(0.5f - inWidths / (2 * ScreenElement::shapeSpread))};
    });
}

}  // namespace art
