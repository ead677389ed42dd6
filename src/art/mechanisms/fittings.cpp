/*
 * Builds the movable and fixed parts of various mechanisms: a sliding bookshelf, a portrait on a
 * lever, bell and sauna controls, a hatch with its rails, hinges, a wall box and screws. Each
 * function declares one named mesh, with the size in the name where the shape varies. Parts that
 * turn are modelled about their pivot, and small details are sunk a little into what carries them,
 * so that their surfaces do not coincide. Noise varies the books, and the portrait's picture is
 * computed point by point.
 */
#include "art/mechanisms/fittings.h"

#include "art/kit/canvas.h"
#include "art/mechanisms/leaves.h"

namespace art {

namespace {

void addBooks(MeshBuilder& mesh, const Bounds& shelf, int row) {
    constexpr unsigned bindings[] = {0x6e2f2a, 0x3d5040, 0x35425c, 0x8a6c40, 0x4e3526, 0x9c8c6a};
    float x = shelf.min.x + 0.02f;
    // With noise from 0 to 1 a book is at most 0.23 wide, so stopping 0.25 before the end leaves
    // at least 0.02, as at the start.
    for (int i = 0; x < shelf.max.x - 0.25f; ++i) {
        // The last argument differs for each trait, so a wide book need not be a tall one. The
        // greatest height, 0.67, fits under the next board, which leaves 0.72.
        const float width = 0.13f + 0.1f * hashNoise(i, row, 1), height = 0.45f + 0.22f * hashNoise(i, row, 2);
        const float spine = shelf.max.z - 0.08f - 0.08f * hashNoise(i, row, 3), y = shelf.min.y;
        // Low noise leaves the place empty, but x still advances by the width, so a gap is as wide
        // as the missing book.
        if (hashNoise(i, row, 4) > 0.12f) {
            // 5.99 rather than 6 keeps the index at 5 or below even when the noise is 1.
            mesh.paint(paints::leather(rgb(bindings[int(hashNoise(i, row, 5) * 5.99f)])));
            mesh.boxBetween({x, y, spine - 0.45f}, {x + width - 0.01f, y + height, spine});
            // A panel is seen from -z, so it is turned by 180 degrees to face out of the shelf,
            // and held 0.006 off the spine.
            mesh.paint(paints::brass()).group(at({x + width / 2, y + height * 0.75f, spine + 0.006f}, 180), [&] {
                mesh.panel(Vec3(0), {width * 0.7f, 0.04f});
            });
        }
        x += width;
    }
}

/// A parson whose eyes are turned towards the bookshelf.
Color parson(Vec2 p) {
    Color color = blend(rgb(0x4a4a34), rgb(0x1c1e18), clamp01(glm::distance(p, Vec2(0.5f, 0.6f)) * 1.7f));
    // Paints one shape over what is there, with a soft edge. Later calls cover earlier ones, so
    // the order runs from the coat and the hair to the face and its features.
    const auto draw = [&](unsigned hex, float distance) { color = blend(color, rgb(hex), coverage(distance, 0.012f)); };
    draw(0x121216, toEllipse(p, {0.5f, 0}, {0.42f, 0.42f}));
    draw(0x8f8c84, toEllipse(p, {0.5f, 0.63f}, {0.19f, 0.17f}));
    draw(0xc9ad8c, toEllipse(p, {0.5f, 0.6f}, {0.145f, 0.18f}));
    // Subtracting 0.005 from the distance to a segment gives the line that much thickness on
    // either side.
    draw(
        0x7d5c48,
        std::min(toSegment(p, {0.45f, 0.5f}, {0.55f, 0.495f}), toSegment(p, {0.5f, 0.62f}, {0.515f, 0.555f})) - 0.005f);
    for (float side : {-1.0f, 1.0f}) {
        draw(0xe4dfd0, toBox(p, {0.5f + side * 0.04f, 0.34f}, {0.03f, 0.075f}));
        draw(0xe4dfd0, toEllipse(p, {0.5f + side * 0.06f, 0.63f}, {0.032f, 0.014f}));
        // Both pupils are shifted by 0.017 in the same direction, which makes the sideways look.
        // With their radius of 0.013 they reach 0.030, still inside the 0.032 of the white.
        draw(0x15110e, toCircle(p, {0.517f + side * 0.06f, 0.63f}, 0.013f));
        draw(0x4a4038, toSegment(p, {0.5f + side * 0.025f, 0.655f}, {0.5f + side * 0.1f, 0.672f}) - 0.006f);
    }
    return shade(color, 0.85f + 0.25f * fractalNoise(p, {12, 12}));
}

}  // namespace

Mesh bookshelf(Vec3 size) {
    return makeMesh(named("sliding bookshelf", size), [&](MeshBuilder& mesh) {
        const Hollow hollow = Hollow::within(size - Vec3(0.16f, 0.05f, 0.1f), 0.02f, 0.3f, {0.12f, 0.06f}, 0.2f);
        addWalls(mesh.paint(paints::walnut()), hollow);
        mesh.box({0, size.y - 0.08f, 0.02f}, {size.x, 0.16f, size.z - 0.04f}, 0.05f);
        // Its back shows from the oratory.
        const float back = hollow.inside.min.z - 0.06f;
        mesh.paint(paints::planks(rgb(0x937553))).box({0, size.y / 2, back}, {size.x - 0.3f, size.y - 0.3f, 0.04f});
        for (const float y : {0.7f, 2.0f, 3.3f})
            mesh.paint(paints::walnut()).box({0, y, back - 0.02f}, {size.x - 0.4f, 0.26f, 0.06f});
        Bounds shelf = hollow.inside;
        // Rows stand 0.79 apart, from the hollow's floor at 0.3 up to 3.46. The first uses that
        // floor; for the others the board hangs 0.07 below shelf.min.y, so the books stand on its
        // upper face.
        for (int row = 0; row < 5; ++row, shelf.min.y += 0.79f) {
            if (row > 0)
                mesh.paint(paints::walnut())
                    .boxBetween(shelf.min, {shelf.max.x, shelf.min.y - 0.07f, shelf.max.z - 0.02f});
            addBooks(mesh, shelf, row);
        }
    });
}

Mesh leverPortrait(Vec2 size) {
    return makeMesh(named("lever portrait", size), [&](MeshBuilder& mesh) {
        // The origin is at the top edge and the picture hangs below it, so a turn about the origin
        // swings the whole portrait.
        const Vec3 middle{0, -size.y / 2, 0.1f};
        addFrame(mesh.paint(paints::brass()), middle, size, 0.13f, 0.12f);
        mesh.paint(paints::iron()).cylinder({0, -0.07f, 0}, {0, -0.07f, 0.19f}, 0.06f, 6);
        mesh.paint({makeSurface("parson", parson)}).group(at(middle, 180), [&] { mesh.panel(Vec3(0), size - 0.2f); });
    });
}

Mesh bellPush() {
    return makeMesh("bell push", [](MeshBuilder& mesh) {
        mesh.paint(paints::walnut()).box({0, 0, 0.02f}, {0.42f, 0.42f, 0.05f}, 0.02f);
        mesh.paint(paints::brass()).cone({0, 0, 0.04f}, {0, 0, 0.09f}, 0.17f, 0.11f);
        // The button runs right through the brass and stands 0.07 out of it.
        mesh.paint(glowing(rgb(0xe6dcc0), 0.25f)).cylinder({0, 0, 0}, {0, 0, 0.16f}, 0.07f);
    });
}

Mesh saunaDial() {
    return makeMesh("sauna dial", [](MeshBuilder& mesh) {
        mesh.paint(paints::enamel(rgb(0x5f6a66))).box({0, 0, 0.08f}, {0.6f, 0.95f, 0.16f}, 0.04f);
        // The slot is a dark bar half sunk into the face. It ends at 0.25 either way, between the
        // flame above and the blue mark below.
        mesh.paint(paints::soot()).box({0, 0, 0.16f}, {0.1f, 0.5f, 0.02f});
        mesh.paint(glowing(rgb(0xd9552c), 0.4f))
            .extrude({0, 0.28f, 0.16f},
                     {{-0.09f, 0.03f}, {0, 0}, {0.09f, 0.03f}, {0.02f, 0.16f}, {-0.03f, 0.08f}, {-0.06f, 0.11f}},
                     0.02f);
        mesh.paint(glowing(rgb(0x6f9cc9), 0.3f)).cylinder({0, -0.35f, 0.15f}, {0, -0.35f, 0.17f}, 0.055f, 6);
        mesh.paint(paints::copper()).cylinder({0, 0.45f, 0.07f}, {0, 3.3f, 0.07f}, 0.045f, 6);
    });
}

Mesh saunaHandle() {
    return makeMesh("sauna handle", [](MeshBuilder& mesh) {
        mesh.paint(paints::steel()).cylinder(Vec3(0), {0, 0, 0.45f}, 0.03f, 6);
        // The ball reaches back to 0.39 and so swallows the end of the stem.
        mesh.paint(plain(rgb(0xa8322a))).sphere({0, 0, 0.48f}, 0.09f, 8);
    });
}

Mesh saunaBar(float length) {
    return makeMesh(named("sauna bar", length), [&](MeshBuilder& mesh) {
        // The bar runs from -0.2 to length - 0.2, so the pivot at the origin lies 0.2 above its
        // lower end.
        mesh.paint(paints::oak()).box({0, length / 2 - 0.2f, 0}, {0.28f, length, 0.14f}, 0.03f);
        mesh.paint(paints::iron()).cylinder({0, 0, -0.2f}, {0, 0, 0.11f}, 0.07f, 6);
        for (float y : {0.25f, length - 0.45f}) mesh.box({0, y, 0}, {0.3f, 0.1f, 0.16f});
    });
}

Mesh barBracket() {
    return makeMesh("bar bracket", [](MeshBuilder& mesh) {
        // The arm's upper face is at -0.145. A sauna bar lying level at the bracket's height
        // reaches 0.14 down, so it clears the arm by 0.005, and the upright in front holds it in.
        mesh.paint(paints::iron()).box({0, -0.17f, 0.19f}, {0.14f, 0.05f, 0.38f});
        mesh.box({0, -0.03f, 0.4f}, {0.14f, 0.33f, 0.04f});
    });
}

Mesh hatchGrate(Vec2 size) {
    return makeMesh(named("hatch grate", size), [&](MeshBuilder& mesh) {
        addFrame(mesh.paint(paints::rust()), Vec3(0), size, 0.16f, 0.1f);
        mesh.paint(paints::planks(rgb(0x6f6252))).box(Vec3(0), {size - 0.3f, 0.06f});
        mesh.paint(paints::iron()).ring({0, size.y / 2 + 0.08f, 0}, axis::forward, 0.1f, 0.025f, 8);
        // The two values of `way` mirror the x of one diagonal. A 2 by 2 hatch gets bars from
        // (-0.85, -0.85) to (0.85, 0.85) and from (0.85, -0.85) to (-0.85, 0.85). Their sections
        // differ, as they cross at the same depth.
        for (float way : {-1.0f, 1.0f})
            mesh.beam(Vec3((0.15f - size / 2.0f) * Vec2(way, 1), 0.04f),
                      Vec3((size / 2.0f - 0.15f) * Vec2(way, 1), 0.04f), {0.03f + 0.01f * way, 0.1f});
    });
}

Mesh hatchRails(Vec2 size) {
    return makeMesh(named("hatch rails", size), [&](MeshBuilder& mesh) {
        mesh.paint(paints::iron());
        // The rails are twice the hatch's height, one for the opening and one to slide into. Their
        // inner faces overlap the hatch's edge by 0.03.
        for (float side : {-1.0f, 1.0f})
            mesh.box({side * (size.x / 2 + 0.04f), size.y, 0.16f}, {0.14f, 2 * size.y, 0.32f});
        mesh.cylinder({0, 2 * size.y + 0.12f, 0}, {0, 2 * size.y + 0.12f, 0.3f}, 0.04f, 6);
    });
}

Mesh hatchTarget() {
    return makeMesh("hatch target", [](MeshBuilder& mesh) {
        mesh.paint(paints::iron()).box({0, 0, 0.04f}, {0.85f, 0.85f, 0.08f}, 0.02f);
        // Each disc is 0.115 narrower and 0.04 longer than the last, so all three show as steps,
        // with the pale one between the red ones.
        for (int i = 0; i < 3; ++i)
            mesh.paint(glowing(rgb(i == 1 ? 0xd8d0bc : 0xb8342a), 0.3f))
                .cylinder({0, 0, 0.05f}, {0, 0, 0.11f + 0.04f * float(i)}, 0.36f - 0.115f * float(i), 12);
    });
}

Mesh hingePin() {
    return makeMesh("hinge pin", [](MeshBuilder& mesh) {
        mesh.paint(glowing(rgb(0xcfa650), 0.25f)).cone({0, -0.36f, 0}, {0, 0.26f, 0}, 0.11f, 0.13f, 8);
        // The head starts at 0.2, just above the top of the hinge knuckle at 0.18.
        mesh.lathe({0, 0.2f, 0}, {{0.21f, 0}, {0.21f, 0.06f}, {0.13f, 0.1f}, {0.18f, 0.2f}, {0, 0.3f}}, 8);
    });
}

Mesh hingeKnuckle() {
    return makeMesh("hinge knuckle", [](MeshBuilder& mesh) {
        for (float y : {-0.2f, 0.0f}) mesh.paint(paints::rust()).cylinder({0, y, 0}, {0, y + 0.18f, 0}, 0.17f, 8);
    });
}

Hollow wallBoxHollow(Vec3 size) { return Hollow::within(size, 0, 0.08f, {0.08f, 0.04f}, 0.08f); }

Mesh wallBox(Vec3 size) {
    return makeMesh(named("wall box", size), [&](MeshBuilder& mesh) {
        addWalls(mesh.paint(paints::enamel(rgb(0x6d746c))), wallBoxHollow(size));
        // The lid is flush with the back and overhangs the front by 0.08, so the box can sit
        // against a wall.
        mesh.paint(paints::iron()).box({0, size.y + 0.02f, 0.04f}, {size.x + 0.1f, 0.05f, size.z + 0.08f});
        mesh.cylinder({size.x / 4, 0, 0.08f - size.z / 2}, {size.x / 4, -1.45f, 0.08f - size.z / 2}, 0.06f, 6);
    });
}

Mesh coverPlate(Vec2 size) {
    return makeMesh(named("cover plate", size), [&](MeshBuilder& mesh) {
        mesh.paint(paints::enamel(rgb(0x8e978c))).box(Vec3(0), {size, 0.06f}, 0.02f);
        for (float y : {-0.24f, -0.08f, 0.08f, 0.24f}) {
            // The dark strip reaches 0.03 below the slat that covers its upper part, and so reads
            // as the opening under a louvre.
            mesh.paint(paints::soot()).box({0, y - 0.035f, 0.03f}, {size.x * 0.42f, 0.04f, 0.01f});
            mesh.paint(paints::rust()).box({0, y, 0.04f}, {size.x * 0.45f, 0.05f, 0.04f});
        }
    });
}

Mesh slottedScrew() {
    return makeMesh("slotted screw", [](MeshBuilder& mesh) {
        mesh.paint(paints::brass()).cone({0, 0, 0}, {0, 0, 0.05f}, 0.11f, 0.085f);
        mesh.cylinder({0, 0, -0.22f}, Vec3(0), 0.035f, 6);
        // The slot is a dark bar, not a cut. Its length of 0.165 stays within the head's 0.17
        // across.
        mesh.paint(paints::soot()).box({0, 0, 0.05f}, {0.165f, 0.028f, 0.01f});
    });
}

}  // namespace art
