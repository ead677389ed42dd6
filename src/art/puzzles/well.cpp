/*
 * Builds the well, its windlass, crank, bucket and rope, and the water butt with its water, as
 * separate meshes, so that the moving parts can turn or stretch and the water can be shown apart.
 * Bucket and butt share addCask, and both waters share one ripple pattern. The sizes that other
 * code needs to line things up come from the header. Turned profiles run upwards on outer walls,
 * and downwards or inwards on surfaces seen from inside or above; keep that order.
 */
#include "art/items/item_kit.h"
#include "art/kit/canvas.h"
#include "art/puzzles/puzzles.h"

namespace art::puzzle {
namespace {

using namespace finish;

Paint water(unsigned color, float repeat) {
    // The pattern is grey, from 0.55 to 1, and depends on neither argument, so the same name can
    // serve every colour.
    const Texture ripples = makeSurface("ripples", [](Vec2 uv) {
        const float level = 0.55f + 0.45f * glm::smoothstep(0.4f, 0.75f, fractalNoise(uv, {6, 6}, 3, 91));
        return Color{level, level, level, 1};
    });
    return {ripples, rgb(color), repeat, 0.25f};
}

/// Staves and hoops, open at the top, with a bottom `filled` up.
void addCask(MeshBuilder& mesh, float foot, float rim, float height, float filled) {
    const float belly = std::max(foot, rim) + height * 0.04f;
    mesh.paint(paints::planks(rgb(0x8a7558)));
    // The outline goes from the middle of the foot up the outside, over a rim 0.06 thick and down
    // to the inner bottom. The caller must keep filled below height.
    mesh.lathe(Vec3(0), {{0, 0},
                         {foot, 0},
                         {belly, height * 0.55f},
                         {rim, height},
                         {rim - 0.06f, height},
                         {rim - 0.06f, filled},
                         {0, filled}});
    // The blend factors keep the hoops on the staves, whose widest point is at 0.55 of the height:
    // 0.2 / 0.55 is about 0.36, and (0.85 - 0.55) / 0.45 about 0.67. Change the 0.55 and these
    // must follow.
    mesh.paint(paints::iron()).ring({0, height * 0.2f, 0}, axis::up, blend(foot, belly, 0.36f), 0.03f, 12);
    mesh.ring({0, height * 0.85f, 0}, axis::up, blend(belly, rim, 0.67f), 0.03f, 12);
}

}  // namespace

Mesh well() {
    return makeMesh("well", [](MeshBuilder& mesh) {
        mesh.paint(paints::rubble())
            .lathe(Vec3(0), {{wellRadius - 0.05f, 0}, {wellRadius - 0.1f, wellRim - 0.15f}}, 16);
        mesh.lathe(Vec3(0), {{1.08f, wellRim - 0.15f}, {1.08f, -4.5f}}, 16);
        // The coping's underside is left open between 1.2 and 1.5, where the gap is hidden between
        // the shaft at 1.08 and the outer wall at 1.6. It reaches 0.02 below their tops, so no
        // seam shows.
        mesh.paint(paints::stone())
            .lathe(Vec3(0),
                   {{1.5f, wellRim - 0.17f},
                    {wellRadius, wellRim - 0.17f},
                    {wellRadius, wellRim - 0.04f},
                    {wellRadius - 0.05f, wellRim},
                    {1.04f, wellRim},
                    {1.04f, wellRim - 0.17f},
                    {1.2f, wellRim - 0.17f}},
                   16);
        mesh.paint(paints::soot()).lathe(Vec3(0), {{1.1f, -4.4f}, {0, -4.4f}}, 16);
        for (const float side : {-1.0f, 1.0f}) {
            mesh.paint(paints::oldWood()).box({1.38f * side, 2.8f, 0}, {0.24f, 3.2f, 0.28f}, 0.03f);
            mesh.box({1.38f * side, 3.72f, 0}, {0.16f, 0.16f, 2.1f}, 0.02f);
            // Tilted by 33 degrees, the two slabs meet near z = 0 at a height of about 4.54, where
            // the ridge beam covers the joint. Their widths differ by 0.02 so that the ends do not
            // coincide there.
            mesh.paint(paints::slates()).group(at({0, 4.1f, 0.66f * side}, Vec3(33 * side, 0, 0)), [&] {
                mesh.box(Vec3(0), {3.5f + 0.01f * side, 0.09f, 1.62f}, 0.02f);
            });
        }
        mesh.paint(paints::oldWood()).box({0, 4.53f, 0}, {3.6f, 0.16f, 0.2f}, 0.04f);
    });
}

Mesh windlass() {
    return makeMesh("windlass", [](MeshBuilder& mesh) {
        // The barrel stops short of the well's posts, whose inner faces are 1.26 from the middle,
        // while the axle at 1.58 passes right through them.
        mesh.paint(paints::oak()).cylinder({0, 0, -1.2f}, {0, 0, 1.2f}, 0.17f, 8);
        mesh.paint(paints::rope());
        for (int coil = -3; coil <= 3; ++coil) mesh.ring({0, 0, 0.1f * float(coil)}, axis::forward, 0.19f, 0.05f, 8);
        mesh.paint(paints::iron()).cylinder({0, 0, -1.58f}, {0, 0, 1.58f}, 0.05f, 6);
        mesh.paint(vivid(metal(0x8c939c))).box({0, 0, 1.64f}, {0.1f, 0.1f, 0.24f});
        mesh.group(at({0, 0, 1.12f}), [&] { addCogwheel(mesh, 0.4f, 12, 0.06f); });
    });
}

Mesh fittedCrank() {
    return makeMesh("fitted crank", [](MeshBuilder& mesh) {
        // The socket is 0.14 wide and so encloses the windlass's square end of 0.1.
        mesh.paint(vivid(metal(0x8c939c))).box({0, 0, -0.1f}, {0.14f, 0.14f, 0.18f}, 0.015f);
        mesh.tube({Vec3(0), {0, -0.04f, 0.06f}, {0, -0.42f, 0.06f}, {0, -0.47f, 0.11f}, {0, -0.47f, 0.46f}}, 0.036f);
        mesh.paint(vivid(wood(0xc9553a))).cone({0, -0.47f, 0.15f}, {0, -0.47f, 0.47f}, 0.052f, 0.065f, 8);
    });
}

Mesh bucket() {
    return makeMesh("bucket", [](MeshBuilder& mesh) {
        addCask(mesh, 0.44f, 0.56f, 0.45f, 0.33f);
        mesh.tube({{-0.56f, 0.38f, 0}, {-0.48f, 0.8f, 0}, {0, bucketHandle, 0}, {0.48f, 0.8f, 0}, {0.56f, 0.38f, 0}},
                  0.022f, 5);
    });
}

Mesh wellRope() {
    return makeMesh("well rope", [](MeshBuilder& mesh) {
        mesh.paint(paints::rope()).cylinder(Vec3(0), {0, -1, 0}, 0.04f, 6);
    });
}

Mesh waterButt() {
    return makeMesh("water butt", [](MeshBuilder& mesh) {
        addCask(mesh, 0.64f, 0.68f, 1.6f, 1.2f);
        mesh.paint(paints::rust())
            .tube({{0, 11.5f, -0.66f}, {0, 2.9f, -0.66f}, {0, 2.65f, -0.55f}, {0, 2.45f, -0.2f}}, 0.11f, 8);
        mesh.paint(paints::iron());
        for (const float y : {3.3f, 6.5f, 9.7f}) mesh.box({0, y, -0.68f}, {0.3f, 0.08f, 0.28f});
    });
}

Mesh buttWater() {
    return makeMesh("butt water", [](MeshBuilder& mesh) {
        // The surface lies above the butt's inner bottom at 1.2 and hides it. Its radius of 0.65
        // exceeds the inner 0.62, so the edge is buried in the staves.
        mesh.paint(water(0x3c5a78, 1)).lathe(Vec3(0), {{0.65f, 1.45f}, {0, 1.45f}});
    });
}

Mesh runningWater() {
    return makeMesh("running water", [](MeshBuilder& mesh) {
        // The stream starts 0.01 under the surface at 1.45 and ends inside the mouth of the butt's
        // pipe.
        mesh.paint(water(0x9cbcd8, 0.8f))
            .tube({{0, 1.44f, -0.03f}, {0, 2, -0.06f}, {0, 2.3f, -0.13f}, {0, 2.42f, -0.24f}}, 0.018f, 5, 0.04f);
    });
}

}  // namespace art::puzzle
