#pragma once

#include <optional>

#include "art/paints.h"
#include "engine/scene/object.h"
#include "scenes/house/shell/holes.h"

/// Floors, walls, ceilings and stairs, all worked out from the plan.
namespace scenes::shell {

enum class Ceiling { plain, beamed, pitched, vaulted, sky };

/// What a room is lined with.
struct Finish {
    art::Paint walls;
    std::optional<art::Paint> dado = {};  ///< The lower part of the walls, under a rail.
    art::Paint floor;
    art::Paint ceiling = art::paints::plaster(rgb(0x8e8c84));
    Ceiling shape = Ceiling::plain;
    art::Paint trim = art::paints::walnut();  ///< Frames, mouldings, beams and ribs.
    bool mouldings = true;                    ///< Skirting and cornice.
    std::optional<art::Paint> curtains = {};
    Color ambient = rgb(0x424e64);
};

inline constexpr Color moonlight = rgb(0x94b8f4);
inline constexpr Vec3 towardsMoon{-0.4f, 0.62f, -0.675f};

/// How high the walls of a place under the sky are.
inline constexpr float gardenWallHeight = 5.2f;

/// The colliders of the room's floor, walls and ceiling.
void addStructure(Object parent, const plan::Room& room);
/// What one sees of them, with its windows and the light that falls through those.
void addLining(Object parent, const plan::Room& room, const Finish& finish);
void addStairs(Object parent);

/// Covers a wall between two heights, leaving its holes open.
void coverWall(art::MeshBuilder& mesh, const Wall& wall, float from, float to);
/// Lines and frames the holes whose sills lie between two heights.
void frameHoles(art::MeshBuilder& mesh, const Wall& wall, float from, float to);
/// Puts sashes into those holes' windows, as they look from out of doors.
void glazeFromOutside(Object parent, const Wall& wall, float from, float to);
/// Puts sashes and curtains into the wall's windows, and lets the night in.
void glazeFromInside(Object parent, const Wall& wall, const std::optional<art::Paint>& curtains);

/// Adds a child that shows a mesh which never moves.
Object addFixed(Object parent, Mesh mesh, const Pose& pose = {});

}  // namespace scenes::shell
