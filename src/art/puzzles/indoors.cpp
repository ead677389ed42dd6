/*
 * Builds indoor puzzle pieces: a frame for a picture in four parts, a table with a drawing of a
 * gun, a lectern, a secret wall, a broken board and a fan. The wall and the board are sized by
 * their arguments, the frame by the picture piece, and the rest are fixed. The lectern and the
 * wall bear the same ring and star at two sizes, so a change to the sign has to be made in both.
 * The fan's blades are apart from the housing but share its centre, so that they can turn.
 */
#include "art/items/item_kit.h"
#include "art/items/items.h"
#include "art/puzzles/puzzles.h"

namespace art::puzzle {

using namespace finish;

Mesh pictureFrame() {
    return makeMesh("empty picture frame", [](MeshBuilder& mesh) {
        // One piece is a quarter of the picture, so its full size is half of the opening.
        const Vec2 half = item::picturePieceSize;
        mesh.paint(paints::sacking()).box({0, 0, 0.02f}, {2 * half.x + 0.1f, 2 * half.y + 0.1f, 0.04f});
        mesh.paint(paints::walnut())
            .box({0, 0, 0.04f}, {0.025f, 2 * half.y, 0.012f})
            .box({0, 0, 0.04f}, {2 * half.x, 0.025f, 0.016f});
        mesh.paint(brass());
        for (const float side : {-1.0f, 1.0f}) {
            mesh.box({(half.x + 0.07f) * side, 0, 0.06f}, {0.15f, 2 * half.y + 0.2f, 0.12f}, 0.04f);
            // Slightly deeper than the upright bars, 0.124 against 0.12, so the front faces don't
            // flicker where they overlap at the corners.
            mesh.box({0, (half.y + 0.07f) * side, 0.062f}, {2 * half.x + 0.2f, 0.15f, 0.124f}, 0.04f);
            for (const float y : {-half.y - 0.07f, half.y + 0.07f})
                mesh.ellipsoid({(half.x + 0.07f) * side, y, 0.09f}, {0.12f, 0.12f, 0.07f}, 6);
        }
        mesh.extrude({0, half.y + 0.14f, 0.07f}, rosette({0, 0}, 16, {0.2f, 0.13f}), 0.14f);
    });
}

Mesh shotgunTable() {
    return makeMesh("shotgun table", [](MeshBuilder& mesh) {
        mesh.paint(paints::oak())
            .box({0, 1.3f, 0}, {3.8f, 0.16f, 1.6f}, 0.03f)
            .box({0, 0.4f, 0}, {3.4f, 0.07f, 1.2f}, 0.015f);
        mesh.box({0, 1.1f, 0}, {3.4f, 0.26f, 1.24f});
        for (const float x : {-1.65f, 1.65f})
            for (const float z : {-0.58f, 0.58f}) mesh.box({x, 0.61f, z}, {0.2f, 1.22f, 0.2f}, 0.025f);
        mesh.paint(paints::velvet(rgb(0x35603f))).box({0, 1.385f, 0.1f}, {3, 0.03f, 1.05f}, 0.008f);
        mesh.paint(paints::pine()).box({-0.9f, 0.62f, 0}, {0.9f, 0.38f, 0.6f}, 0.02f);
        mesh.paint(paints::copper())
            .lathe({1.68f, 1.38f, -0.4f}, {{0.15f, 0}, {0.15f, 0.1f}, {0.03f, 0.2f}, {0.012f, 0.5f}}, 8);

        // The drawing on the board shows what belongs here: a gun, in three parts.
        mesh.paint(paints::planks()).box({0, 2.2f, -0.76f}, {3.5f, 1.64f, 0.08f});
        mesh.paint(vivid(paints::paper().tinted(rgb(0x35578a)))).box({0, 2.3f, -0.715f}, {2.8f, 1, 0.02f});
        mesh.paint(vivid(0xe4ecf4));
        // The three outlines share this origin, just in front of the paper. They take x from -1.2
        // to -0.1, 0.02 to 0.4 and 0.52 to 1.2, so gaps of 0.12 keep the parts separate.
        const Vec3 sheet{0, 2.38f, -0.7f};
        mesh.extrude(
            sheet, {{-1.2f, 0.12f}, {-0.1f, 0.12f}, {-0.1f, -0.04f}, {-0.62f, -0.04f}, {-0.66f, 0.03f}, {-1.2f, 0.03f}},
            0.012f);
        mesh.extrude(sheet,
                     {{0.02f, 0.12f},
                      {0.18f, 0.12f},
                      {0.28f, 0.2f},
                      {0.26f, 0.09f},
                      {0.4f, 0.06f},
                      {0.4f, -0.07f},
                      {0.33f, -0.18f},
                      {0.19f, -0.17f},
                      {0.15f, -0.05f},
                      {0.02f, -0.04f}},
                     0.012f);
        mesh.extrude(sheet,
                     {{0.52f, 0.05f},
                      {0.7f, -0.01f},
                      {0.78f, 0.02f},
                      {1.2f, 0},
                      {1.2f, -0.3f},
                      {0.75f, -0.13f},
                      {0.67f, -0.15f},
                      {0.52f, -0.07f}},
                     0.012f);
    });
}

Mesh lectern() {
    return makeMesh("lectern", [](MeshBuilder& mesh) {
        mesh.paint(paints::mahogany());
        mesh.lathe(Vec3(0),
                   {{0.48f, 0},
                    {0.48f, 0.1f},
                    {0.3f, 0.2f},
                    {0.12f, 0.32f},
                    {0.18f, 0.55f},
                    {0.1f, 0.85f},
                    {0.1f, 1.1f},
                    {0.17f, 1.2f},
                    {0.1f, 1.3f},
                    {0.2f, 1.45f}},
                   8);
        // Shapes in the group are laid out as if the desk were level. The tilt lowers the +z edge,
        // where the ledge is.
        mesh.group(at({0, 1.52f, 0}, Vec3(28, 0, 0)), [&] {
            mesh.box(Vec3(0), {1.15f, 0.09f, 0.95f}, 0.025f).box({0, 0.08f, 0.43f}, {1.1f, 0.09f, 0.06f}, 0.015f);
            // The book's outline, and its sign.
            mesh.paint(paints::velvet(rgb(0x3a1018))).box({0, 0.05f, 0}, {0.56f, 0.016f, 0.7f});
            mesh.paint(vivid(brass())).ring({0, 0.06f, 0}, axis::up, 0.13f, 0.012f, 12);
            slab(mesh, rosette({0, 0}, 8, {0.11f, 0.035f}), 0.05f, 0.07f);
        });
    });
}

Mesh secretWall(Vec3 size) {
    return makeMesh(named("secret wall", size), [&](MeshBuilder& mesh) {
        mesh.paint(paints::ashlar()).box({0, size.y / 2, 0}, size - Vec3(0.01f, 0, 0.04f));
        // It bears the same sign as the book.
        const Vec3 sign{0, 2.4f, size.z / 2 - 0.02f};
        mesh.paint(vivid(brass()))
            .ring(sign, axis::forward, 0.5f, 0.03f, 16)
            .extrude(sign, rosette({0, 0}, 8, {0.43f, 0.13f}), 0.05f);
    });
}

Mesh weakBoard(Vec3 size) {
    return makeMesh(named("weak board", size), [&](MeshBuilder& mesh) {
        const float x = size.x / 2 - 0.05f, z = size.z / 2 - 0.02f;
        mesh.paint(paints::oldWood().tinted(rgb(0x6c6450)));
        // Both halves follow one jagged crack, and end moves each point to its own side: at x 0
        // they stop at 0.16 and 0.24, which leaves 0.08 open. The crack's z doesn't scale and
        // reaches 0.39, so size.z has to be above 0.82 or the outline crosses itself.
        for (const float end : {-1.0f, 1.0f})
            slab(mesh,
                 {{-x, z * end},
                  {x, z * end},
                  {x, 0.3f + 0.09f * end},
                  {x * 0.4f, -0.15f + 0.07f * end},
                  {0, 0.2f + 0.04f * end},
                  {-x * 0.5f, -0.3f + 0.07f * end},
                  {-x, 0.1f * end}},
                 -size.y / 2, size.y / 2);
        mesh.paint(paints::rust());
        for (const float end : {-z + 0.15f, z - 0.15f})
            for (const float side : {-0.25f, 0.25f}) mesh.box({side, size.y / 2, end}, {0.06f, 0.02f, 0.06f});
    });
}

Mesh fanHousing() {
    return makeMesh("fan housing", [](MeshBuilder& mesh) {
        mesh.paint(paints::rust()).ring(Vec3(0), axis::forward, 1, 0.06f, 16);
        // The signs of corner mirror one plate into the four quarters. Its inner points, such as
        // (0.38, 0.92) and (0.71, 0.71), are about 1 from the centre, so the plate follows the
        // ring, whose thickness covers the straight steps.
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
            mesh.extrude(Vec3(0),
                         {corner * Vec2(1.2f, 1.05f), corner * Vec2(0, 1.05f), corner * Vec2(0.38f, 0.92f),
                          corner * 0.71f, corner * Vec2(0.92f, 0.38f), corner * Vec2(1, 0), corner * Vec2(1.2f, 0)},
                         0.06f);
    });
}

Mesh fanBlades() {
    return makeMesh("fan blades", [](MeshBuilder& mesh) {
        mesh.paint(paints::iron()).ellipsoid(Vec3(0), {0.2f, 0.2f, 0.16f}, 8);
        mesh.paint(vivid(steel()));
        for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f})
            mesh.group({Vec3(0), euler(0, 0, turn) * euler(18, 0, 0)}, [&] {
                // The root at 0.12 is inside the hub, and the tip stays within 0.91 of the centre,
                // clear of the ring's inner edge at 0.94.
                mesh.extrude(
                    Vec3(0),
                    {{0.12f, -0.07f}, {0.7f, -0.3f}, {0.88f, -0.18f}, {0.9f, 0.1f}, {0.72f, 0.26f}, {0.12f, 0.07f}},
                    0.025f);
            });
    });
}

}  // namespace art::puzzle
