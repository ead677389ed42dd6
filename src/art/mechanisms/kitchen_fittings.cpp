/*
 * Builds the bodies of the kitchen's counter, wall cupboard, fridge and microwave, without their
 * doors. For each, one function turns the outer size into a Hollow and another draws walls from
 * that same Hollow, then adds trim and contents. Callers can ask for the Hollow too, so a change
 * to it moves the cavity for them and for the mesh alike. Heights count up from y = 0 at the base.
 */
#include "art/mechanisms/cabinets.h"
#include "art/mechanisms/leaves.h"

namespace art {

namespace {

/// Upright boards that part a hollow into so many bays.
void addDividers(MeshBuilder& mesh, const Hollow& hollow, int bays) {
    const Bounds& inside = hollow.inside;
    // Starts at 1 because the outer walls close the first and last bays: two bays get one board,
    // in the middle.
    for (int i = 1; i < bays; ++i)
        mesh.box({inside.min.x + inside.size().x * float(i) / float(bays), inside.center().y, inside.center().z},
                 {0.08f, inside.size().y, inside.size().z});
}

void addJar(MeshBuilder& mesh, Vec3 base, Color color, float height) {
    mesh.paint(plain(color)).lathe(base, {{0.12f, 0}, {0.13f, height * 0.75f}, {0.08f, height * 0.9f}}, 7);
    // The lid starts a little below the glass's upper end, so no gap shows. Steel stays in force
    // afterwards, so the caller must set its own paint next.
    mesh.paint(paints::steel()).cylinder(base + Vec3(0, height * 0.88f, 0), base + Vec3(0, height, 0), 0.095f, 7);
}

}  // namespace

Paint kitchenPaint() { return paints::paintedWood(rgb(0x93a58c)); }

Hollow counterHollow(Vec3 size) {
    return Hollow::within(size - Vec3(0.1f, 0.04f, 0.1f), 0, 0.22f, {0.08f, 0.06f}, 0.12f);
}

Mesh kitchenCounter(Vec3 size) {
    return makeMesh(named("kitchen counter", size), [&](MeshBuilder& mesh) {
        const Hollow hollow = counterHollow(size);
        addWalls(mesh.paint(kitchenPaint().tinted(rgb(0x7f9079))), hollow);
        addDividers(mesh, hollow, 2);
        // The worktop's upper face lies exactly at size.y, where the jars and bowl stand. It is
        // flush at the back and juts out 0.06 at the front.
        mesh.paint(paints::pine()).box({0, size.y - 0.055f, 0.03f}, {size.x, 0.11f, size.z + 0.06f}, 0.025f);
        mesh.box({0, size.y + 0.1f, 0.03f - size.z / 2}, {size.x, 0.2f, 0.06f}, 0.015f);
        // The jars' places don't scale with the counter: this one reaches x = -2.23, so the
        // counter must be wider than 4.46.
        addJar(mesh, {-2.1f, size.y, -0.3f}, rgb(0xb59a6a), 0.45f);
        addJar(mesh, {-1.78f, size.y, -0.34f}, rgb(0x7c4638), 0.34f);
        // The outline climbs the outside to the rim, then comes back down to the axis, which gives
        // the bowl an inner face.
        mesh.paint(paints::enamel())
            .lathe({-0.3f, size.y, 0},
                   {{0.2f, 0}, {0.38f, 0.22f}, {0.41f, 0.23f}, {0.35f, 0.22f}, {0.18f, 0.04f}, {0, 0.04f}});
    });
}

Hollow wallCupboardHollow(Vec3 size) { return Hollow::within(size, 0, 0.07f, {0.08f, 0.04f}, 0.1f); }

Mesh wallCupboard(Vec3 size) {
    return makeMesh(named("wall cupboard", size), [&](MeshBuilder& mesh) {
        addWalls(mesh.paint(kitchenPaint().tinted(rgb(0x7f9079))), wallCupboardHollow(size));
        mesh.paint(kitchenPaint()).box({0, size.y + 0.03f, 0.06f}, {size.x + 0.2f, 0.12f, size.z + 0.11f}, 0.04f);
        for (float x : {0.15f - size.x / 2, size.x / 2 - 0.15f})
            mesh.group(at({x, 0, -size.z / 2}, -90), [&] {
                // The turn of -90 points the outline's x away from the wall, so the bracket runs
                // 0.6 forward under the cupboard and 0.45 down the wall.
                mesh.extrude(Vec3(0), {{0, 0}, {0.6f, 0}, {0.2f, -0.15f}, {0, -0.45f}}, 0.08f);
            });
    });
}

Hollow fridgeHollow(Vec3 size) {
    return Hollow::within(size - Vec3(0.04f, 0.15f, 0.3f), 0.14f, 0.5f, {0.14f, 0.2f}, 0.12f);
}

Mesh fridgeCarcass(Vec3 size) {
    return makeMesh(named("fridge", size), [&](MeshBuilder& mesh) {
        const Hollow hollow = fridgeHollow(size);
        const Vec3 body = hollow.outside.size(), shelf = hollow.inside.size() * Vec3(1, 0, 0.85f) + Vec3(0, 0.04f, 0);
        addWalls(mesh.paint(paints::enamel()), hollow);
        mesh.box({0, size.y - 0.13f, 0}, {body.x + 0.02f, 0.26f, body.z + 0.02f}, 0.11f);
        mesh.paint(paints::steel());
        // Lowered by half the shelf's thickness of 0.04, so y is the height of its upper face and
        // a jar can stand at the same number.
        for (float y : {fridgeShelf, 2.15f}) mesh.box({0, y - 0.02f, hollow.floor().z - 0.06f}, shelf);
        addJar(mesh, {-0.35f, 2.15f, 0}, rgb(0x6f7a3a), 0.36f);
        addJar(mesh, {0.3f, 0.5f, 0.1f}, rgb(0xd8d2bc), 0.55f);
        mesh.paint(paints::soot());
        for (float y : {0.22f, 0.29f, 0.36f}) mesh.box({0, y, body.z / 2}, {body.x - 0.4f, 0.03f, 0.02f});
        mesh.box({0, 0.07f, 0}, {body.x - 0.2f, 0.14f, body.z - 0.2f});
    });
}

Hollow microwaveHollow(Vec3 size) {
    Hollow hollow = Hollow::within(size - Vec3(0, 0, 0.08f), 0.04f, 0.1f, {0.04f, 0.05f}, 0.06f);
    // Only the -x wall grows, by 0.22, to give the knobs and the lit display a front to sit on.
    hollow.inside.min.x += 0.22f;
    return hollow;
}

Mesh microwaveCarcass(Vec3 size) {
    return makeMesh(named("microwave", size), [&](MeshBuilder& mesh) {
        const Hollow hollow = microwaveHollow(size);
        addWalls(mesh.paint(paints::enamel(rgb(0xc9bfa2))), hollow);
        mesh.paint(paints::rubber()).box({0, 0.02f, 0}, {size.x - 0.15f, 0.04f, size.z - 0.2f});
        for (float y : {0.25f, 0.42f}) addKnob(mesh, {0.13f - size.x / 2, y, hollow.front()}, 0.05f);
        mesh.paint(glowing(rgb(0x79c08a))).box({0.13f - size.x / 2, 0.59f, hollow.front()}, {0.15f, 0.06f, 0.02f});
    });
}

}  // namespace art
