/*
 * Builds hand tools and machine parts, laid out mostly along x and lying flat. Recipes passed to
 * makeMesh mix solids placed directly, flat outlines given to slab between a lower and an upper
 * height, and groups drawn in a simpler pose and then turned into place. Where a recipe has a
 * constant y, it is the height of the tool's main axis, and parts meant to line up must go on
 * using it. Paint carries over from one solid to the next, so moving a call can change its colour.
 */
#include "art/items/item_kit.h"
#include "art/items/items.h"

namespace art::item {

using namespace finish;

Mesh wireCutter() {
    return makeMesh("wire cutter", [](MeshBuilder& mesh) {
        // Both halves come from one set of numbers, with side mirroring them across the x axis.
        // The steel paint is set inside the loop because the handle of the first half leaves the
        // paint red.
        for (const float side : {-1.0f, 1.0f}) {
            mesh.paint(vivid(steel()));
            // The halves lie one above the other, at 0.012 to 0.042 and 0.04 to 0.07, so that the
            // blades can cross without filling the same space.
            slab(mesh,
                 {{0.02f, -0.075f * side},
                  {0.05f, -0.11f * side},
                  {0.15f, -0.02f * side},
                  {0.22f, 0.008f * side},
                  {0.38f, 0.035f * side},
                  {0.34f, 0.085f * side},
                  {0.22f, 0.1f * side},
                  {0.13f, 0.04f * side}},
                 side > 0 ? 0.04f : 0.012f, side > 0 ? 0.07f : 0.042f);
            mesh.paint(vivid(0xd42f26))
                .tube({{0.06f, 0.04f, 0.08f * side},
                       {-0.06f, 0.04f, 0.135f * side},
                       {-0.22f, 0.04f, 0.155f * side},
                       {-0.38f, 0.04f, 0.125f * side}},
                      0.038f);
        }
        // The pivot runs from 0 to 0.085 and so passes through both layers and shows above the
        // upper one.
        mesh.paint(vivid(iron())).cylinder({0.17f, 0, 0}, {0.17f, 0.085f, 0}, 0.035f, 8);
    });
}

Mesh hammer() {
    return makeMesh("hammer", [](MeshBuilder& mesh) {
        constexpr float y = 0.07f;
        // The shaft ends at x = 0.41, while the head spans 0.265 to 0.395, so 0.015 of wood shows
        // beyond the head.
        mesh.paint(vivid(wood(0xd9a35e))).cone({-0.2f, y, 0}, {0.41f, y, 0}, 0.042f, 0.032f, 8);
        mesh.paint(vivid(cloth(0x5c3423))).cone({-0.42f, y, 0}, {-0.16f, y, 0}, 0.055f, 0.047f, 8);
        mesh.paint(vivid(steel())).box({0.33f, y, 0}, {0.13f, 0.12f, 0.16f}, 0.015f);
        mesh.cylinder({0.33f, y, 0.07f}, {0.33f, y, 0.15f}, 0.045f, 8)
            .cylinder({0.33f, y, 0.14f}, {0.33f, y, 0.22f}, 0.068f, 8);
        // Two equal prongs at 0.02 to 0.06 and 0.08 to 0.12 leave a gap of 0.02, which makes the
        // split in the claw.
        for (const float bottom : {0.02f, 0.08f})
            slab(mesh,
                 {{0.39f, -0.07f}, {0.37f, -0.16f}, {0.3f, -0.24f}, {0.21f, -0.27f}, {0.28f, -0.17f}, {0.28f, -0.07f}},
                 bottom, bottom + 0.04f);
    });
}

Mesh screwdriver() {
    return makeMesh("screwdriver", [](MeshBuilder& mesh) {
        constexpr float y = 0.066f;
        // Inside the group the handle stands on its own origin and grows along y. After the turn,
        // its height of 0 to 0.32 covers x from -0.38 to -0.06, so the shaft, which starts at
        // -0.07, begins 0.01 inside it.
        mesh.group(at({-0.38f, y, 0}, Vec3(0, 0, -90)), [&] {
            mesh.paint(vivid(0xf0b41e))
                .lathe(Vec3(0),
                       {{0, 0},
                        {0.045f, 0.01f},
                        {0.066f, 0.06f},
                        {0.062f, 0.22f},
                        {0.04f, 0.26f},
                        {0.056f, 0.31f},
                        {0, 0.32f}},
                       8);
            mesh.paint(vivid(0x26262a)).cylinder({0, 0.1f, 0}, {0, 0.17f, 0}, 0.068f, 8);
        });
        mesh.paint(vivid(steel())).cylinder({-0.07f, y, 0}, {0.3f, y, 0}, 0.018f, 6);
        slab(mesh,
             {{0.26f, 0.016f}, {0.32f, 0.038f}, {0.39f, 0.026f}, {0.39f, -0.026f}, {0.32f, -0.038f}, {0.26f, -0.016f}},
             y - 0.01f, y + 0.01f);
    });
}

Mesh wrench() {
    return makeMesh("wrench", [](MeshBuilder& mesh) {
        mesh.paint(vivid(steel())).box({-0.02f, 0.028f, 0}, {0.5f, 0.04f, 0.085f}, 0.012f);
        // The corner at (0.27, 0) lies behind the two tips at x = 0.42 and cuts the open mouth.
        // This makes the outline concave, so the order of its corners matters.
        slab(mesh,
             {{0.17f, 0.045f},
              {0.24f, 0.115f},
              {0.33f, 0.125f},
              {0.42f, 0.07f},
              {0.3f, 0.055f},
              {0.27f, 0},
              {0.3f, -0.055f},
              {0.42f, -0.07f},
              {0.33f, -0.125f},
              {0.24f, -0.115f},
              {0.17f, -0.045f}},
             0, 0.056f);
        // The profile ends on its first point, which closes the ring and gives the hole its inner
        // wall. The hole's radius of 0.055 reaches x = -0.265, and the shaft stops at -0.27,
        // within the band of metal, so it does not show in the hole.
        mesh.lathe({-0.32f, 0, 0}, {{0.055f, 0}, {0.1f, 0}, {0.1f, 0.056f}, {0.055f, 0.056f}, {0.055f, 0}}, 10);
        mesh.paint(vivid(0x2f6fb0)).box({-0.03f, 0.03f, 0}, {0.28f, 0.044f, 0.04f});
    });
}

Mesh plank() {
    return makeMesh("plank", [](MeshBuilder& mesh) {
        constexpr float end = plankLength / 2;
        // Drawn upright and then laid down, so that the grain runs along it.
        mesh.paint(wood(0xb89468)).group(at({0, 0.05f, 0}, Vec3(90, 90, 0)), [&] {
            // The broken ends are fixed offsets from end, so a change of plankLength moves them
            // without stretching the splinters.
            mesh.extrude(Vec3(0),
                         {{-0.33f, -end},
                          {-0.33f, end - 0.06f},
                          {-0.05f, end},
                          {0, end - 0.2f},
                          {0.06f, end},
                          {0.33f, end - 0.03f},
                          {0.33f, 0.05f - end},
                          {0.1f, -end}},
                         0.1f);
        });
        mesh.paint(iron());
        // The nails are set from the ends as well, so they follow the length. They start at 0.09,
        // inside wood whose top is at 0.1, and stand 0.025 above it.
        for (const float x : {0.3f - end, end - 0.35f})
            for (const float z : {-0.18f, 0.18f}) mesh.cylinder({x, 0.09f, z}, {x, 0.125f, z}, 0.035f, 6);
    });
}

Mesh crank() {
    return makeMesh("crank", [](MeshBuilder& mesh) {
        constexpr float y = 0.065f;
        mesh.paint(vivid(metal(0x8c939c)));
        mesh.tube({{0.3f, y, 0.22f},
                   {0.08f, y, 0.22f},
                   {0.03f, y, 0.17f},
                   {0.03f, y, -0.17f},
                   {-0.02f, y, -0.22f},
                   {-0.4f, y, -0.22f}},
                  0.034f);
        mesh.box({0.31f, y, 0.22f}, {0.16f, 0.12f, 0.12f}, 0.015f);
        // The grip is the thickest part, and its radius of 0.065 equals y, so it touches the
        // ground. It starts at x = -0.38 and leaves the last 0.02 of the rod showing.
        mesh.paint(vivid(wood(0xc9553a))).cone({-0.38f, y, -0.22f}, {-0.07f, y, -0.22f}, 0.065f, 0.052f, 8);
    });
}

Mesh cogwheel(int number) {
    // The number is part of the name because it changes the colour: without it, two different
    // wheels would ask for one name.
    return makeMesh(named("cogwheel", number), [&](MeshBuilder& mesh) {
        mesh.paint(vivid(metal(number == 1 ? 0xffd45c : 0xb8d0d8)));
        mesh.group(lyingAt({0, 0.056f, 0}), [&] { addCogwheel(mesh, 0.32f, 12, 0.08f); });
    });
}

}  // namespace art::item
