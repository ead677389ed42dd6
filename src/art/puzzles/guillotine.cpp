/*
 * Builds a guillotine as two meshes: the frame with its bench and rope, and the blade apart, so
 * that it can move. guillotineBench, the height of the bench top, also places the neck board, the
 * stain and the rope's lower end. The blade's half-width of 0.73 only just reaches into the posts,
 * whose inner faces are at 0.72.
 */
#include "art/items/item_kit.h"
#include "art/puzzles/puzzles.h"

namespace art::puzzle {

using namespace finish;

Mesh guillotine() {
    return makeMesh("guillotine", [](MeshBuilder& mesh) {
        const Paint timber = paints::paintedWood(rgb(0x7c3c30));
        mesh.paint(paints::oldWood())
            .boxBetween({-0.95f, guillotineBench - 0.16f, -1.6f}, {0.95f, guillotineBench, 1.3f}, 0.03f);
        for (const float side : {-1.0f, 1.0f}) {
            mesh.paint(timber)
                .box({0.85f * side, 2.5f, 0}, {0.26f, 5, 0.32f}, 0.03f)
                .box({0.85f * side, 0.11f, -0.15f}, {0.32f, 0.22f, 3.1f}, 0.04f);
            for (const float z : {-1.4f, 1.1f}) mesh.box({0.8f * side, 0.55f, z}, {0.2f, 0.8f, 0.2f}, 0.02f);
            mesh.beam({0.85f * side, guillotineBench - 0.05f, -1.4f}, {0.85f * side, 3.2f, -0.05f}, {0.16f, 0.16f},
                      0.02f);
        }
        mesh.box({0, 5, 0}, {2.3f, 0.34f, 0.44f}, 0.05f);
        mesh.extrude({0, guillotineBench, -0.45f},
                     {{-0.75f, 0},
                      {0.75f, 0},
                      {0.75f, 0.5f},
                      {0.34f, 0.5f},
                      {0.26f, 0.24f},
                      {0, 0.13f},
                      {-0.26f, 0.24f},
                      {-0.34f, 0.5f},
                      {-0.75f, 0.5f}},
                     0.12f);
        mesh.paint(paints::oldWood().tinted(rgb(0x5a2620)));
        // Starts just under the bench top and rises 0.008 above it, a thin stain that doesn't
        // share the wood's plane.
        slab(mesh, rosette({0, 0.1f}, 14, {0.5f, 0.42f, 0.55f, 0.36f, 0.47f}), guillotineBench - 0.01f,
             guillotineBench + 0.008f);

        mesh.paint(paints::iron()).cylinder({-1.05f, 4.75f, -0.06f}, {-1.05f, 4.75f, 0.06f}, 0.18f);
        mesh.box({-1.12f, guillotineBench - 0.1f, 0.7f}, {0.36f, 0.3f, 0.45f}, 0.05f);
        // The rope bends over the pulley, which has its centre at (-1.05, 4.75) and a radius of
        // 0.18: the second point is just above its top and the third on its outer rim.
        mesh.paint(paints::rope())
            .tube({{0, 4.8f, 0}, {-1.05f, 4.94f, 0}, {-1.23f, 4.75f, 0}, {-1.18f, guillotineBench, 0.52f}}, 0.028f, 5);
    });
}

Mesh guillotineBlade() {
    return makeMesh("guillotine blade", [](MeshBuilder& mesh) {
        // y 0 is the lowest point of the edge, which climbs 0.42 towards +x, so the mesh's height
        // is that of its first cut.
        mesh.paint(vivid(metal(0xe4e8ee)))
            .extrude(Vec3(0), {{-0.73f, 0}, {0.73f, 0.42f}, {0.73f, 0.56f}, {-0.73f, 0.14f}}, 0.02f);
        mesh.paint(vivid(metal(0x8c939c)))
            .extrude(Vec3(0), {{-0.73f, 0.14f}, {0.73f, 0.56f}, {0.73f, 0.9f}, {-0.73f, 0.9f}}, 0.05f);
        mesh.paint(paints::iron()).box({0, 1, 0}, {1.46f, 0.34f, 0.2f}, 0.03f);
        mesh.paint(brass());
        for (const float x : {-0.5f, 0.0f, 0.5f}) mesh.sphere({x, 1, 0.1f}, 0.05f, 6);
    });
}

}  // namespace art::puzzle
