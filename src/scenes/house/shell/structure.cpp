#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "scenes/house/shell/shell.h"

namespace scenes::shell {

namespace {

using plan::thickness;

void addSlab(Object slab, const plan::Room& room, float face, float otherFace, NavBake bake) {
    const float bottom = std::min(face, otherFace), top = std::max(face, otherFace);
    for (const Patch& piece : cutAround(floorOf(room, thickness), holesAtHeight(face), Cut::fewest))
        slab.add<BoxCollider>(Bounds{{piece.min.x, bottom, piece.min.y}, {piece.max.x, top, piece.max.y}})
            .setNavBake(bake);
}

void addWall(Object parent, const Wall& wall, float height) {
    std::vector<Patch> ways;
    for (const WallHole& hole : wall.holes)
        // A way reaches a little below its sill, so that the floor is what a foot meets there.
        if (hole.kind != WallHole::Kind::window) ways.push_back({hole.min - Vec2(0, 0.05f), hole.max});
    const float reach = wall.length / 2 + thickness;
    const Object object = parent.addChild("Wall", wall.pose);
    for (const Patch& piece : cutAround({{-reach, 0}, {reach, height}}, ways, Cut::fewest))
        object.add<BoxCollider>(Bounds{{piece.min, -thickness}, {piece.max, 0}});
}

}  // namespace

void addStructure(Object parent, const plan::Room& room) {
    const bool gravel = &room == &plan::yard || &room == &plan::lane;
    // Where only a crouching player fits, she has no ground: not even a stray step puts her there.
    addSlab(parent.addChild("Golv").setTag(gravel ? "grus" : "golv"), room, room.floor, room.floor - thickness,
            room.height > plan::crawlHeight ? NavBake::automatic : NavBake::never);
    // It stops just short of the floor above, for the same reason as a way does.
    addSlab(parent.addChild("Ceiling"), room, room.ceiling(), room.ceiling() + thickness - 0.05f, NavBake::never);
    for (const Wall& wall : wallsOf(room)) addWall(parent, wall, room.height);
}

Object addFixed(Object parent, Mesh mesh, const Pose& pose) {
    const Object object = parent.addChild("Fixture", pose);
    object.add<Renderer>(mesh, Mobility::fixed);
    return object;
}

}  // namespace scenes::shell
