/*
 * Builds the fixed bodies of drawers, wardrobes and display cabinets, and the drawers themselves.
 * For each carcass a function of the size gives a Hollow, the outer box and the open space inside
 * it, and the mesh is built around that same Hollow, so the space that callers ask for agrees with
 * the one that is drawn. The walls come first, then slabs, crowns and frames placed from the outer
 * box, then contents placed from the inner one. Most pieces overlap slightly, so no gaps show at
 * the joints.
 */
#include "art/mechanisms/cabinets.h"

#include "art/mechanisms/leaves.h"

namespace art {

namespace {

/// Calls `build(x, z)` for the four corners of a footprint, `inset` in from its edges.
template <class Build>
void atCorners(Vec3 size, float inset, Build&& build) {
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) build(x * (size.x / 2 - inset), z * (size.z / 2 - inset));
}

/// A moulded board that overhangs the front and the sides.
void addSlab(MeshBuilder& mesh, Vec3 size, float from, float to, float overhang) {
    // The back gets only 0.005 of overhang, so the piece can still stand close to a wall.
    mesh.boxBetween({-size.x / 2 - overhang, from, -size.z / 2 - 0.005f},
                    {size.x / 2 + overhang, to, size.z / 2 + overhang}, 0.03f);
}

// Takes size.y as the height of the body's top, which holds for a body that starts at 0. The upper
// slab begins 0.01 below the end of the lower one, and the gable is sunk 0.01 into the upper slab.
void addCrown(MeshBuilder& mesh, Vec3 size) {
    addSlab(mesh, size, size.y - 0.16f, size.y - 0.04f, 0.06f);
    addSlab(mesh, size, size.y - 0.05f, size.y + 0.06f, 0.13f);
    const float half = size.x / 2;
    // The points at 0.14 are fixed while their neighbours scale with the width. The outline runs
    // steadily from left to right only if half * 0.22 exceeds 0.14, that is for a body wider than
    // about 1.28.
    mesh.extrude({0, size.y + 0.05f, size.z / 2},
                 {{-half, 0},
                  {-half * 0.55f, 0.12f},
                  {-half * 0.22f, 0.38f},
                  {-0.14f, 0.24f},
                  {0, 0.46f},
                  {0.14f, 0.24f},
                  {half * 0.22f, 0.38f},
                  {half * 0.55f, 0.12f},
                  {half, 0}},
                 0.1f);
}

void addChina(MeshBuilder& mesh, float y, float back) {
    // A plate is a thin cylinder whose axis rises 0.005 over 0.03, so it leans back by about 9
    // degrees. Its centre is one radius above the shelf, which puts the lower rim on it.
    for (float x : {-1.0f, -0.4f, 0.4f, 1.0f}) {
        mesh.paint(paints::china()).cylinder({x, y + 0.25f, back + 0.07f}, {x, y + 0.255f, back + 0.1f}, 0.25f, 10);
        mesh.paint(plain(rgb(0x46608c)))
            .cylinder({x, y + 0.255f, back + 0.1f}, {x, y + 0.256f, back + 0.11f}, 0.13f, 8);
    }
    // The loop leaves the blue paint set, so china has to be chosen again.
    mesh.paint(paints::china());
    mesh.lathe({0.7f, y, back + 0.5f}, {{0.08f, 0}, {0.17f, 0.14f}, {0.06f, 0.34f}, {0.1f, 0.44f}}, 8);
    mesh.lathe({-0.65f, y, back + 0.55f}, {{0.1f, 0}, {0.22f, 0.16f}, {0.12f, 0.27f}, {0, 0.33f}}, 8);
}

void addCoat(MeshBuilder& mesh, Vec3 hook, Color color, float length) {
    mesh.paint(paints::cloth(color));
    // The rings run from the hem up to the hook. The waist lies at half the length and the
    // shoulders 0.28 down, so the length must be more than 0.56. A length of 2.2 from a hook at
    // 3.3 puts the hem at 1.1 and the waist at 2.2.
    mesh.loft({oval(hook - Vec3(0, length, 0), 0.42f, 0.11f, 8), oval(hook - Vec3(0, length / 2, 0), 0.32f, 0.12f, 8),
               oval(hook - Vec3(0, 0.28f, 0), 0.42f, 0.1f, 8), oval(hook, 0.08f, 0.04f, 8)});
}

}  // namespace

Hollow Hollow::within(Vec3 size, float base, float bottom, Vec2 wall, float roof) {
    const Bounds outside{{-size.x / 2, base, -size.z / 2}, {size.x / 2, size.y, size.z / 2}};
    // `bottom` is a height, not a thickness: the floor is bottom - base thick. wall.x is the
    // thickness of the sides and wall.y that of the back; nothing is taken off in front, which
    // leaves it open.
    return {outside, {{outside.min.x + wall.x, bottom, outside.min.z + wall.y}, outside.max - Vec3(wall.x, roof, 0)}};
}

std::vector<Bounds> Hollow::walls() const {
    const Vec3 low = outside.min, high = outside.max;
    // Floor and roof take the full width and depth, the sides fit between them, and the back fits
    // between the sides, so no two boxes overlap.
    return {{low, {high.x, inside.min.y, high.z}},
            {{low.x, inside.max.y, low.z}, high},
            {{low.x, inside.min.y, low.z}, {inside.min.x, inside.max.y, high.z}},
            {{inside.max.x, inside.min.y, low.z}, {high.x, inside.max.y, high.z}},
            {{inside.min.x, inside.min.y, low.z}, {inside.max.x, inside.max.y, inside.min.z}}};
}

void addWalls(MeshBuilder& mesh, const Hollow& hollow) {
    for (const Bounds& wall : hollow.walls()) mesh.boxBetween(wall.min, wall.max);
}

Hollow drawerHollow(DrawerStyle style, Vec3 size) {
    // A chest is hollow almost down to its feet. The other styles hang a single opening under the
    // top: it ends at size.y - 0.12, so it is 0.54 high whatever the size.
    const float bottom = style == DrawerStyle::chest ? 0.3f : size.y - 0.66f;
    return Hollow::within(size - Vec3(0.16f, 0.04f, 0.1f), bottom - 0.08f, bottom, {0.12f, 0.06f}, 0.08f);
}

Mesh drawerCarcass(DrawerStyle style, Vec3 size, const Paint& wood) {
    return makeMesh(named("drawer carcass", int(style), size, wood), [&](MeshBuilder& mesh) {
        const Hollow hollow = drawerHollow(style, size);
        const Vec3 body = hollow.outside.size();
        const float base = hollow.outside.min.y;
        addWalls(mesh.paint(wood.tinted(shade(wood.tint, 0.85f))), hollow);
        // The body is 0.16 narrower than `size`, and an overhang of 0.08 on each side restores the
        // full width. The bench's thicker top stops 0.005 above the opening.
        addSlab(mesh.paint(wood), body, size.y - (style == DrawerStyle::bench ? 0.115f : 0.09f), size.y, 0.08f);
        atCorners(body, 0.13f, [&](float x, float z) {
            if (style == DrawerStyle::bench) {
                mesh.boxBetween({x - 0.11f, 0, z - 0.11f}, {x + 0.11f, base, z + 0.11f});
            } else {
                mesh.lathe(
                    {x, 0, z},
                    {{0.06f, 0}, {0.08f, base * 0.2f}, {0.13f, base * 0.65f}, {0.07f, base * 0.8f}, {0.11f, base}}, 8);
            }
        });
        if (style != DrawerStyle::chest) mesh.box({0, 0.24f, 0}, {body.x - 0.2f, 0.06f, body.z - 0.2f}, 0.015f);
    });
}

std::vector<Bounds> drawerBoards(Vec3 size) {
    constexpr float board = 0.06f;
    const float half = size.x / 2 - 0.02f, rim = size.y - 0.08f;
    // The order matters to drawerBox, which takes 0 as the front and 1 as the floor. The other
    // three are left, right and back. The front is 0.02 wider than the box on each side.
    return {{{-size.x / 2, 0, -board / 2}, {size.x / 2, size.y, board / 2}},
            {{-half, 0.01f, -size.z}, {half, drawerFloor, -board / 2}},
            {{-half, drawerFloor, -size.z}, {board - half, rim, -board / 2}},
            {{half - board, drawerFloor, -size.z}, {half, rim, -board / 2}},
            {{board - half, drawerFloor, -size.z}, {half - board, rim, board - size.z}}};
}

Mesh drawerBox(Vec3 size, const Paint& wood, const Paint& handles) {
    return makeMesh(named("drawer", size, wood, handles), [&](MeshBuilder& mesh) {
        const auto boards = drawerBoards(size);
        // The floor is drawn 0.02 lower so that the lining can fill the difference and end exactly
        // at drawerFloor.
        for (std::size_t i = 1; i < boards.size(); ++i)
            mesh.paint(paints::pine()).boxBetween(boards[i].min, boards[i].max - axis::up * (i == 1 ? 0.02f : 0));
        // A dark lining shows off what lies on it.
        mesh.paint(paints::cloth(rgb(0x46584a)))
            .boxBetween({boards[1].min.x, drawerFloor - 0.02f, boards[1].min.z}, boards[1].max);
        // Drawn 0.03 thicker towards the viewer than the bounds from drawerBoards say, so the
        // front surface lies at z = 0.06.
        mesh.paint(wood).boxBetween(boards[0].min, boards[0].max + Vec3(0, 0, 0.03f), 0.025f);
        addFrame(mesh.paint(wood.tinted(shade(wood.tint, 0.6f))), {0, size.y / 2, 0.06f}, Vec2(size) - 0.1f, 0.025f,
                 0.012f);
        mesh.paint(handles);
        const float y = size.y * 0.58f;
        for (float x : size.x > 2 ? std::vector{-0.65f, 0.65f} : std::vector{0.0f}) {
            mesh.extrude({x, y, 0.065f},
                         {{-0.24f, 0}, {-0.15f, 0.06f}, {0, 0.09f}, {0.15f, 0.06f}, {0.24f, 0}, {0, -0.06f}}, 0.015f);
            mesh.tube({{x - 0.15f, y, 0.07f},
                       {x - 0.13f, y - 0.11f, 0.12f},
                       {x + 0.13f, y - 0.11f, 0.12f},
                       {x + 0.15f, y, 0.07f}},
                      0.02f, 4);
        }
    });
}

Hollow wardrobeHollow(Vec3 size) {
    return Hollow::within(size - Vec3(0.2f, 0.1f, 0.1f), 0, 0.12f, {0.28f, 0.1f}, 0.42f);
}

Mesh wardrobeCarcass(Vec3 size, const Paint& wood) {
    return makeMesh(named("wardrobe", size, wood), [&](MeshBuilder& mesh) {
        const Hollow hollow = wardrobeHollow(size);
        const Vec3 body = hollow.outside.size();
        addWalls(mesh.paint(wood.tinted(shade(wood.tint, 0.88f))), hollow);
        addCrown(mesh.paint(wood), body);
        for (float side : {-1.0f, 1.0f}) {
            // The columns stand half out of the front. With a radius of 0.13 they end 0.03 short
            // of the opening, whose sides are 0.28 thick. Their height is fixed at 3.95 and does
            // not follow `size`.
            const float x = side * (body.x / 2 - 0.12f);
            mesh.lathe({x, 0, body.z / 2},
                       {{0.13f, 0},
                        {0.13f, 0.35f},
                        {0.07f, 0.45f},
                        {0.09f, 1.5f},
                        {0.06f, 3.5f},
                        {0.12f, 3.7f},
                        {0.12f, 3.95f}},
                       8);
            // After the quarter turn, the frame's width runs along the depth of the body. It spans
            // 0.005 to body.y - 0.165, just under the crown's lower slab.
            mesh.group(at({side * body.x / 2, body.y / 2 - 0.08f, 0}, 90), [&] {
                addFrame(mesh, Vec3(0), {body.z - 0.02f, body.y - 0.17f}, 0.25f, 0.08f);
                mesh.box(Vec3(0), {body.z - 0.52f, 0.25f, 0.07f});
            });
        }
        // The coats are at most 0.12 deep either way from the hook, so at this distance they just
        // touch the back.
        const float back = hollow.inside.min.z + 0.12f;
        addCoat(mesh, {-0.5f, 3.3f, back}, rgb(0x4a4440), 2.2f);
        addCoat(mesh, {0.45f, 3.3f, back}, rgb(0x6b3a3c), 1.8f);
    });
}

Hollow displayHollow(Vec3 size) { return Hollow::within(size - Vec3(0.2f, 0.1f, 0.1f), 0, 1.2f, {0.1f, 0.06f}, 0.22f); }

Mesh displayCarcass(Vec3 size, const Paint& wood) {
    return makeMesh(named("display cabinet", size, wood), [&](MeshBuilder& mesh) {
        const Hollow hollow = displayHollow(size);
        const Vec3 body = hollow.outside.size();
        const Bounds& inside = hollow.inside;
        addWalls(mesh.paint(wood.tinted(shade(wood.tint, 0.88f))), hollow);
        addCrown(mesh.paint(wood), body);
        addSlab(mesh, body, 0, 0.2f, 0.06f);
        addSlab(mesh, body, 1.06f, 1.18f, 0.1f);
        // The panels reach from 0.32 to 0.94, between the plinth and the ledge, and out to 1.27 on
        // each side, so the body must be at least 2.54 wide.
        for (float x : {-0.9f, 0.0f, 0.9f}) addFrame(mesh, {x, 0.63f, body.z / 2}, {0.74f, 0.62f}, 0.06f, 0.07f);
        mesh.boxBetween({inside.min.x, 2.35f, inside.min.z}, {inside.max.x, 2.4f, inside.max.z - 0.1f});
        mesh.paint(paints::velvet(rgb(0x5d7566)))
            .boxBetween(inside.min, {inside.max.x, inside.max.y, inside.min.z + 0.02f});
        // The shelf's upper face is at 2.4. The leaning plates come to about 0.03 from the back at
        // their top edge, clear of the 0.02 of velvet.
        addChina(mesh, 2.4f, inside.min.z);
    });
}

}  // namespace art
