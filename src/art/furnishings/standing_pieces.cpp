/*
 * Builds the free-standing furniture and loose objects, one mesh to a function. Turned parts are
 * lathe profiles given as radius and height, soft bodies are lofts through ovals, and repeated
 * parts such as feet, hooks and tassels are modelled once and copied round the upright. The paint
 * set last stays in force for the shapes after it, so the order of the calls decides the
 * materials. Pieces that take a paint, colour or size put it in their name, which keeps the
 * variants apart.
 */
#include "art/furnishings/furnishings.h"
#include "art/paints.h"

namespace art::furnishings {

namespace {

/// Builds something `count` times round the upright.
template <class Build>
void allRound(MeshBuilder& m, int count, Build&& build) {
    // Turns by equal steps in degrees, so a count of 3 gives 0, 120 and 240. `build` is not told
    // which copy it makes, and a paint that it sets carries over into the next copy.
    for (int i = 0; i < count; ++i) m.group(at({0, 0, 0}, 360.0f * float(i) / float(count)), build);
}

// Models one foot towards +z, and `allRound` makes three of it. The tip is centred at 0.7 of the
// thickness and tapers to that same radius, so it just touches the floor at any thickness.
void tripodFeet(MeshBuilder& m, float reach, float height, float thickness) {
    allRound(m, 3, [&] {
        m.tube({{0, height, 0},
                {0, height * 0.85f, reach * 0.45f},
                {0, height * 0.25f, reach * 0.75f},
                {0, thickness * 0.7f, reach}},
               thickness, 5, thickness * 0.7f);
    });
}

}  // namespace

Mesh tripodTable(const Paint& wood) {
    return makeMesh(named("tripod table", wood), [&](MeshBuilder& m) {
        m.paint(wood).lathe(
            {0, 0, 0}, {{0, 0.3f}, {0.1f, 0.34f}, {0.06f, 0.5f}, {0.12f, 0.66f}, {0.05f, 0.95f}, {0.1f, 1.12f}}, 8);
        // The top begins at 1.11, just under the column's end at 1.12, so that the two overlap and
        // leave no gap. Its upper face is at 1.2, where the cloth and then the vase are stacked.
        m.lathe({0, 1.11f, 0}, {{0, 0}, {0.52f, 0}, {0.6f, 0.05f}, {0.6f, 0.09f}, {0, 0.09f}}, 14);
        tripodFeet(m, 0.42f, 0.42f, 0.05f);
        m.paint(paints::linen()).cylinder({0, 1.2f, 0}, {0, 1.21f, 0}, 0.34f, 12);
        // The last profile point is lower than the rim, 0.42 against 0.48, which sinks the mouth
        // and makes the vase look hollow.
        m.paint(paints::china().tinted(rgb(0x8fa3b8)))
            .lathe({0, 1.21f, 0}, {{0.08f, 0}, {0.16f, 0.16f}, {0.13f, 0.3f}, {0.06f, 0.4f}, {0.1f, 0.48f}, {0, 0.42f}},
                   8);
        // Puts the stems' feet at 1.65, between the sunken mouth at 1.63 and the rim at 1.69, so
        // that they seem to come from inside.
        m.group(at({0, 1.65f, 0}), [&] {
            allRound(m, 3, [&] {
                // The green has to be set again in each copy, because the one before ends with the
                // red of the flower.
                m.paint(plain(rgb(0x4c472b)))
                    .tube({{0, 0, 0}, {0, 0.3f, 0.08f}, {0, 0.36f, 0.2f}, {0, 0.26f, 0.28f}}, 0.012f, 3);
                m.paint(plain(rgb(0x6e2a2c))).sphere({0, 0.22f, 0.29f}, 0.055f, 5);
            });
        });
    });
}

Mesh standardLamp(Color shadeColor) {
    return makeMesh(named("standard lamp", shadeColor), [&](MeshBuilder& m) {
        m.paint(paints::walnut())
            .lathe({0, 0, 0},
                   {{0, 0},
                    {0.33f, 0},
                    {0.3f, 0.08f},
                    {0.07f, 0.17f},
                    {0.04f, 0.5f},
                    {0.08f, 1.1f},
                    {0.04f, 1.3f},
                    {0.03f, 2.45f}},
                   8);
        Paint lit = paints::cloth(shadeColor);
        lit.glow = 0.7f;
        // The profile starts on the axis, runs down and out to the lower rim and then climbs the
        // outside, so the shade is closed from below as well.
        m.paint(lit).lathe({0, 2.35f, 0}, {{0, 0.2f}, {0.5f, 0}, {0.33f, 0.3f}, {0.24f, 0.62f}, {0, 0.62f}}, 10);
        m.paint(paints::cloth(shade(shadeColor, 0.55f)));
        // Ten tassels match the ten sides of the shade. They hang at 0.48, just within the rim's
        // 0.5, and start 0.01 above it so that they are joined to it.
        allRound(m, 10, [&] { m.cone({0, 2.36f, 0.48f}, {0, 2.22f, 0.48f}, 0.01f, 0.03f, 4); });
    });
}

Mesh tallCandlestick(const Paint& metal) {
    return makeMesh(named("tall candlestick", metal), [&](MeshBuilder& m) {
        // The dish ends on the axis at 1.74, below its rim at 1.76, and the candle starts at that
        // height.
        m.paint(metal).lathe({0, 0, 0},
                             {{0, 0},
                              {0.3f, 0},
                              {0.24f, 0.08f},
                              {0.06f, 0.24f},
                              {0.04f, 0.6f},
                              {0.1f, 0.72f},
                              {0.04f, 0.84f},
                              {0.035f, 1.4f},
                              {0.08f, 1.5f},
                              {0.04f, 1.62f},
                              {0.2f, 1.76f},
                              {0, 1.74f}},
                             8);
        m.paint(paints::wax())
            .cylinder({0, 1.74f, 0}, {0, 2.12f, 0}, 0.065f, 7)
            .ellipsoid({0.06f, 2, 0.02f}, {0.025f, 0.12f, 0.025f}, 4);
        m.paint(paints::flame()).lathe({0, 2.13f, 0}, {{0, 0}, {0.04f, 0.05f}, {0, 0.2f}}, 5);
    });
}

Mesh ladderBackChair() {
    return makeMesh("ladder-back chair", [](MeshBuilder& m) {
        m.paint(paints::oak());
        for (float x : {-0.36f, 0.36f}) {
            m.cone({x, 0, 0.33f}, {x, 0.8f, 0.33f}, 0.035f, 0.05f, 6);
            // The back posts lean: above the seat they go back 0.12 over a rise of 1.12, which is
            // the 0.107 used to place the slats. Change one and the other must follow.
            m.tube({{x, 0, -0.36f}, {x, 0.8f, -0.32f}, {x, 1.92f, -0.44f}}, 0.045f, 6)
                .sphere({x, 1.96f, -0.44f}, 0.06f, 6);
            m.cylinder({x, 0.3f, -0.34f}, {x, 0.3f, 0.33f}, 0.022f, 4);
        }
        // This rung is at 0.4 and the side rungs at 0.3, so they do not meet in the same spot of
        // the front legs.
        m.cylinder({-0.36f, 0.4f, 0.33f}, {0.36f, 0.4f, 0.33f}, 0.022f, 4);
        for (float y : {1.15f, 1.45f, 1.75f}) m.box({0, y, -0.32f - (y - 0.8f) * 0.107f}, {0.7f, 0.14f, 0.035f});
        m.paint(paints::rope()).box({0, 0.8f, 0}, {0.8f, 0.09f, 0.76f}, 0.03f);
    });
}

Mesh coatStand() {
    return makeMesh("coat stand", [](MeshBuilder& m) {
        m.paint(paints::walnut()).cone({0, 0.3f, 0}, {0, 3.1f, 0}, 0.06f, 0.04f, 6).sphere({0, 3.12f, 0}, 0.07f, 6);
        tripodFeet(m, 0.42f, 0.5f, 0.04f);
        // Four hooks a quarter turn apart point along both axes. The coat below is placed for the
        // one towards +z and the hat for the one towards +x, so neither would hang on anything if
        // the count or the starting angle changed.
        allRound(m, 4, [&] {
            m.tube({{0, 2.6f, 0}, {0, 2.56f, 0.2f}, {0, 2.7f, 0.34f}, {0, 2.88f, 0.36f}}, 0.025f, 4);
        });
        // The rings are all given 8 points, as a loft joins them point to point. The last one
        // shrinks to gather the cloth at the hook.
        m.paint(paints::cloth(rgb(0x4a5048)))
            .loft({oval({0, 1.1f, 0.2f}, 0.34f, 0.15f, 8), oval({0, 1.9f, 0.22f}, 0.28f, 0.14f, 8),
                   oval({0, 2.4f, 0.24f}, 0.3f, 0.13f, 8), oval({0, 2.72f, 0.3f}, 0.06f, 0.05f, 8)});
        m.paint(paints::cloth(rgb(0x2a2624))).group(at({0.36f, 2.8f, 0}, {0, 0, -35}), [&] {
            m.lathe({0, 0, 0}, {{0, 0}, {0.3f, 0.01f}, {0.17f, 0.04f}, {0.15f, 0.18f}, {0, 0.25f}}, 8);
        });
    });
}

Mesh plate() {
    return makeMesh("loose plate", [](MeshBuilder& m) {
        m.paint(paints::china())
            .lathe({0, 0, 0}, {{0, 0}, {0.17f, 0}, {0.3f, 0.07f}, {0.18f, 0.025f}, {0, 0.025f}}, 12);
        // At a radius of 0.275 the sloping rim is about 0.061 high, so the blue ring lies half
        // sunk in it and shows as a painted line.
        m.paint(plain(rgb(0x3f5a8c))).ring({0, 0.062f, 0}, axis::up, 0.275f, 0.01f, 12);
    });
}

Mesh grille() {
    return makeMesh("loose grille", [](MeshBuilder& m) {
        m.paint(paints::rust());
        for (float x : {-0.95f, 0.95f}) m.box({x, 0.95f, 0}, {0.1f, 1.9f, 0.1f});
        // A length of 1.8 fits exactly between the inner faces of the posts at -0.9 and 0.9.
        for (float y : {0.05f, 0.95f, 1.85f}) m.box({0, y, 0}, {1.8f, 0.1f, 0.08f});
        for (int i = -3; i <= 3; ++i) m.cylinder({0.24f * float(i), 0.1f, 0}, {0.24f * float(i), 1.8f, 0}, 0.025f, 4);
    });
}

Mesh teaChest() {
    return makeMesh("upended tea chest", [](MeshBuilder& m) {
        m.paint(paints::planks()).box({0, 0.8f, 0}, {0.68f, 1.56f, 0.68f});
        m.paint(paints::pine());
        // One copy holds a corner post and the trim of one side; a quarter turn at a time, four of
        // them make the whole frame. The battens are 0.52 long, which is the space between the
        // posts' inner faces.
        allRound(m, 4, [&] {
            m.box({0.32f, 0.8f, 0.32f}, {0.12f, 1.6f, 0.12f});
            for (float y : {0.07f, 1.53f}) m.box({0, y, 0.35f}, {0.52f, 0.12f, 0.04f});
            m.beam({-0.24f, 0.14f, 0.345f}, {0.24f, 1.46f, 0.345f}, {0.03f, 0.1f});
        });
    });
}

Mesh bustOnPedestal() {
    return makeMesh("bust on pedestal", [](MeshBuilder& m) {
        m.paint(paints::mahogany())
            .box({0, 0.07f, 0}, {0.56f, 0.14f, 0.56f}, 0.03f)
            .box({0, 1.6f, 0}, {0.56f, 0.1f, 0.56f}, 0.03f);
        m.lathe({0, 0.14f, 0}, {{0.24f, 0}, {0.17f, 0.12f}, {0.14f, 1.28f}, {0.23f, 1.41f}}, 10);
        // The ovals leave their number of points at the default, so the rings match. The head's
        // underside reaches down to 2.08 and covers the open end of the neck at 2.14.
        m.paint(paints::plaster(rgb(0xe0dccf)))
            .loft({oval({0, 1.65f, 0}, 0.15f, 0.13f), oval({0, 1.75f, 0}, 0.1f, 0.09f),
                   oval({0, 1.95f, 0}, 0.33f, 0.17f), oval({0, 2.04f, 0}, 0.09f, 0.09f),
                   oval({0, 2.14f, 0.01f}, 0.075f, 0.08f)});
        m.ellipsoid({0, 2.27f, 0.02f}, {0.14f, 0.19f, 0.16f}).sphere({0, 2.34f, -0.15f}, 0.1f, 6);
        m.cone({0, 2.22f, 0.17f}, {0, 2.32f, 0.16f}, 0.035f, 0.012f, 4);
    });
}

Mesh milkCan() {
    return makeMesh("tall tin can", [](MeshBuilder& m) {
        m.paint(paints::steel())
            .lathe({0, 0, 0},
                   {{0, 0}, {0.27f, 0}, {0.27f, 0.8f}, {0.15f, 1.02f}, {0.15f, 1.14f}, {0.2f, 1.2f}, {0, 1.24f}}, 10);
        m.paint(paints::rust());
        for (float y : {0.06f, 0.78f}) m.ring({0, y, 0}, axis::up, 0.27f, 0.02f, 10);
        // The handles are rings whose inner side cuts into the sloping shoulder, where the can is
        // about 0.18 in radius, so they look fixed to it.
        for (float x : {-0.25f, 0.25f}) m.ring({x, 0.96f, 0}, axis::forward, 0.08f, 0.015f, 6);
    });
}

Mesh mannequinBody() {
    return makeMesh("mannequin body", [](MeshBuilder& m) {
        // The neck ends at `mannequinNeck`, the height for the separate head, whose origin is at
        // its own neck. Use the constant for both or they come apart.
        m.paint(paints::walnut())
            .cylinder({0, 0.3f, 0}, {0, 1.3f, 0}, 0.05f, 6)
            .cylinder({0, 2.4f, 0}, {0, mannequinNeck, 0}, 0.07f, 6);
        tripodFeet(m, 0.45f, 0.42f, 0.045f);
        m.paint(paints::linen())
            .loft({oval({0, 1.3f, 0}, 0.33f, 0.25f), oval({0, 1.7f, 0}, 0.19f, 0.15f),
                   oval({0, 2.08f, 0.04f}, 0.3f, 0.23f), oval({0, 2.33f, 0}, 0.36f, 0.15f),
                   oval({0, 2.45f, 0}, 0.09f, 0.08f)});
        // Half a mourning dress, pinned on and never finished.
        m.paint(paints::velvet(rgb(0x3d3048)))
            .loft({oval({0, 0.62f, 0}, 0.52f, 0.45f, 12), oval({0, 1.3f, 0}, 0.37f, 0.29f, 12),
                   oval({0, 1.72f, 0}, 0.205f, 0.165f, 12)});
        // There is one arm, with a hand at its end; the other shoulder gets just a ball.
        m.paint(paints::pine()).tube({{0.38f, 2.3f, 0}, {0.48f, 1.8f, 0}, {0.4f, 1.5f, 0.34f}}, 0.06f, 6, 0.04f);
        m.ellipsoid({0.38f, 1.44f, 0.42f}, {0.04f, 0.07f, 0.11f}, 6).sphere({-0.37f, 2.3f, 0}, 0.07f, 6);
        // The yellow band goes behind the neck, at z = -0.1, and its two ends hang down the chest
        // to different heights.
        m.paint(plain(rgb(0xc9b25a)))
            .tube({{-0.14f, 1.8f, 0.2f},
                   {-0.13f, 2.1f, 0.27f},
                   {-0.1f, 2.44f, 0.04f},
                   {0, 2.47f, -0.1f},
                   {0.1f, 2.44f, 0.04f},
                   {0.13f, 2.1f, 0.27f},
                   {0.12f, 1.95f, 0.25f}},
                  0.016f, 4);
    });
}

Mesh mannequinHead() {
    return makeMesh("mannequin head", [](MeshBuilder& m) {
        // The underside dips to -0.03, so the head sinks a little over the neck and hides the
        // joint.
        m.paint(paints::linen()).ellipsoid({0, 0.21f, 0}, {0.18f, 0.24f, 0.19f});
        m.paint(paints::soot());
        // Button eyes that do not match, and a stitched mouth.
        m.cylinder({-0.075f, 0.25f, 0.14f}, {-0.085f, 0.25f, 0.18f}, 0.045f, 7)
            .cylinder({0.075f, 0.26f, 0.14f}, {0.085f, 0.26f, 0.178f}, 0.03f, 7);
        // The square of `i` moves the outer stitches back to follow the curve of the face: 0.166
        // in the middle, 0.15 at the ends.
        for (int i = -2; i <= 2; ++i)
            m.box({0.03f * float(i), 0.11f, 0.166f - 0.004f * float(i * i)}, {0.008f, 0.05f, 0.02f});
    });
}

Mesh warpedBoards(Vec2 size) {
    return makeMesh(named("warped boards", size), [&](MeshBuilder& m) {
        // A dark base that shows through the gaps. For a depth of 1.2 the boards lie 0.4 apart and
        // are 0.36 deep, which leaves 0.04 between them.
        m.paint(paints::soot()).box({0, 0, 0}, {size.x, 0.02f, size.y});
        for (int i = -1; i <= 1; ++i) {
            // The outer boards tip opposite ways and the middle one is skewed against both, so
            // that their edges do not line up.
            m.group(at({0, 0.025f, size.y / 3 * float(i)}, {3.0f * float(i), 0, i == 0 ? 1.6f : -0.9f}), [&] {
                m.paint(paints::oak().tinted(rgb(0x9a8264)))
                    .box({0, 0, 0}, {size.x - 0.05f, 0.05f, size.y / 3 - 0.04f});
                m.paint(paints::rust());
                for (float end : {-0.44f, 0.44f}) m.cylinder({size.x * end, 0, 0}, {size.x * end, 0.06f, 0}, 0.025f, 5);
            });
        }
    });
}

}  // namespace art::furnishings
