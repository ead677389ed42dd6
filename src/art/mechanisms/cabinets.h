#pragma once

#include "art/paints.h"

/// The bodies of furniture that opens. Each stands on its origin and faces +z.
namespace art {

/// A box that is open at the front.
struct Hollow {
    Bounds outside, inside;

    /// `wall` thick all round, and lifted to `bottom` inside.
    static Hollow within(Vec3 size, float base, float bottom, Vec2 wall, float roof);
    /// Its floor, roof, sides and back.
    std::vector<Bounds> walls() const;
    /// The middle of its floor.
    Vec3 floor() const { return {inside.center().x, inside.min.y, inside.center().z}; }
    float front() const { return outside.max.z; }
};
void addWalls(MeshBuilder& mesh, const Hollow& hollow);

enum class DrawerStyle { chest, sideboard, bench };

Hollow drawerHollow(DrawerStyle style, Vec3 size);
Mesh drawerCarcass(DrawerStyle style, Vec3 size, const Paint& wood);
/// A drawer's origin is the middle of its front's lower edge; it reaches back along -z.
std::vector<Bounds> drawerBoards(Vec3 size);
Mesh drawerBox(Vec3 size, const Paint& wood, const Paint& handles);

Hollow wardrobeHollow(Vec3 size);
Mesh wardrobeCarcass(Vec3 size, const Paint& wood);

Hollow displayHollow(Vec3 size);
Mesh displayCarcass(Vec3 size, const Paint& wood);

Paint kitchenPaint();
Hollow counterHollow(Vec3 size);
Mesh kitchenCounter(Vec3 size);
Hollow wallCupboardHollow(Vec3 size);
Mesh wallCupboard(Vec3 size);
Hollow fridgeHollow(Vec3 size);
inline constexpr float fridgeShelf = 1.25f;
Mesh fridgeCarcass(Vec3 size);
Hollow microwaveHollow(Vec3 size);
Mesh microwaveCarcass(Vec3 size);

/// High, so that what lies in a drawer shows over its front.
inline constexpr float drawerFloor = 0.22f;

}  // namespace art
