/*
 * Turns calls that name a place in one room into meshes, colliders and lights. Solid things go
 * through stand(), which gives them a box collider, while hang() and put() leave that out. Apart
 * from firelight(), the lighting methods pair a fitting with one or two lights near its flames.
 * Marks and webs take another path: they are only gathered in marks_, and finishMarks() has to run
 * after the last of them to build one transparent mesh.
 */
#include "scenes/house/rooms/decor.h"

#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/render/rooms.h"

namespace scenes::rooms {

namespace {

constexpr Color candlelight = rgb(0xffcf9c), lamplight = rgb(0xffd8a8);

void shine(Vec3 position, Color color, float intensity, float range, float softness = 0.25f) {
    addLight({.position = position, .color = color, .intensity = intensity, .range = range, .softness = softness});
}

void shineDown(Vec3 position, Color color, float intensity, float coneDegrees) {
    addLight({.kind = Light::Kind::spot,
              .position = position,
              .color = color,
              .intensity = intensity,
              .range = 13,
              .softness = 0.2f,
              .coneDegrees = coneDegrees});
}

/// A light's fitting would throw huge shadows, being so near it.
void addFitting(Object root, const Pose& pose, Mesh mesh) {
    shell::addFixed(root, mesh, pose).get<Renderer>()->castsShadow = false;
}

}  // namespace

void Decor::line(const shell::Finish& finish) const {
    shell::addLining(root, room_, finish);
    // A room open to the sky gets its lining but no addRoom() entry, so its ambient is not passed
    // on here.
    if (finish.shape == Ceiling::sky) return;
    const Bounds inside = room_.inside();
    addRoom(room_.name, {{inside.min - plan::thickness / 2, inside.max + plan::thickness / 2}}, finish.ambient);
}

Spot Decor::stand(const Spot& spot, Mesh mesh) const {
    // The collider sits in the object's own frame, so the spot's size is turned into a box at the
    // origin with no yaw.
    const bool sized = spot.size != Vec3(0);
    const Bounds box = sized ? Spot{Vec3(0), 0, spot.size}.bounds() : mesh.data().bounds;
    shell::addFixed(root, mesh, spot).add<BoxCollider>(box);
    // The height is box.max.y, counted from the spot: a mesh from y = 0.2 to 1 gives 1, not 0.8,
    // which is what things set on top need.
    return {spot.position, spot.yaw, {box.size().x, box.max.y, box.size().z}};
}

Spot Decor::against(const Spot& wall, Mesh mesh) const {
    // A mesh whose back is at z = -0.6 moves 0.6 into the room, so that it touches the wall
    // instead of sinking into it.
    return stand({wall.point(0, 0, -mesh.data().bounds.min.z), wall.yaw}, mesh);
}

Spot Decor::hang(const Spot& wall, Mesh mesh) const {
    const Bounds shape = mesh.data().bounds;
    const Spot spot{wall.point(0, -shape.min.y, -shape.min.z), wall.yaw, shape.size()};
    put(spot, mesh);
    return spot;
}

void Decor::picture(const Spot& wall, Subject subject, Vec2 size) const {
    // The tilt comes from the place, so a picture keeps the same one on each run, within 4.5
    // degrees either way; mirrors hang straight.
    const float crooked = subject == Subject::mirror ? 0 : 4.5f * std::sin(wall.position.x * 5 + wall.position.z * 3);
    put(wall.pose() * at({0, size.y / 2 + 0.1f, 0}, {0, 0, crooked}), framed(subject, size));
}

void Decor::peel(const Spot& wall) const {
    // One seed from 0 to 4 serves both meshes: x = -3.2 and z = 9.9 give 6.7, cut to 6, so 1.
    // abs() keeps the remainder from going negative.
    const int seed = int(std::abs(wall.position.x + wall.position.z)) % 5;
    shell::addFixed(root, peeling(seed), wall).get<Renderer>()->castsShadow = false;
    put({wall.position.x, room_.floor, wall.position.z}, fallenPlaster(seed), wall.yaw);
}

void Decor::put(const Pose& pose, Mesh mesh) const { shell::addFixed(root, mesh, pose); }

void Decor::candle(Vec3 foot) const {
    addFitting(root, at(foot), art::fixtures::candle());
    shine(foot + axis::up * candleFlame, candlelight, 1.3f, 6.5f, 0.12f);
}

void Decor::candles(Vec3 foot) const {
    addFitting(root, at(foot), candleCluster());
    shine(foot + axis::up * candleFlame, candlelight, 1.5f, 7, 0.18f);
}

void Decor::candelabrum(Vec3 foot, float yaw) const {
    addFitting(root, at(foot, yaw), art::fixtures::candelabrum());
    shine(foot + axis::up, candlelight, 1.4f, 8, 0.18f);
}

void Decor::oilLamp(Vec3 foot) const {
    addFitting(root, at(foot), art::fixtures::oilLamp());
    shine(foot + axis::up * lampFlame, lamplight, 1.7f, 9.5f, 0.18f);
}

void Decor::sconce(const Spot& wall) const {
    addFitting(root, wall, art::fixtures::sconce());
    shine(wall.point(0, 0.7f, 0.6f), candlelight, 1.35f, 8);
}

void Decor::lantern(const Spot& wall) const {
    addFitting(root, wall, wallLantern());
    shine(wall.point(0, 0.3f, 0.7f), candlelight, 1.5f, 9, 0.18f);
}

void Decor::chandelier(float x, float z, float drop) const {
    addFitting(root, overhead(x, z), art::fixtures::chandelier(drop));
    // Below the ceiling by the drop and 0.2 more. The weak light reaches all round, the stronger
    // cone lights what lies beneath.
    const Vec3 flames = room_.point(x, z, room_.height - drop - 0.2f);
    shine(flames, candlelight, 0.62f, 11, 0.5f);
    shineDown(flames, candlelight, 1.1f, 150);
}

void Decor::pendant(float x, float z, float drop, Color color) const {
    addFitting(root, overhead(x, z), art::fixtures::pendant(drop, enamel(rgb(0x46604e))));
    const Vec3 bulb = room_.point(x, z, room_.height - drop);
    shineDown(bulb, color, 1.7f, 140);
    shine(bulb, color, 0.16f, 9);
}

void Decor::hangingLantern(float x, float z, float drop) const {
    addFitting(root, overhead(x, z), art::fixtures::hangingLantern(drop));
    shine(room_.point(x, z, room_.height - drop), candlelight, 1.4f, 10.5f, 0.18f);
}

void Decor::grating(float x, float z) const {
    addFitting(root, overhead(x, z), art::fixtures::grating());
    const Vec3 below = room_.point(x, z, room_.height - 0.4f);
    shineDown(below, shell::moonlight, 3, 75);
    shine(below - axis::up, shell::moonlight, 0.6f, 10, 0.5f);
}

void Decor::firelight(Vec3 position, float intensity) const {
    shine(position, rgb(0xff9450), intensity * 1.3f, 8.5f, 0.3f);
}

void Decor::mark(const Spot& wall, Mark mark, Vec2 size) {
    // Raised by half its height, so that the wall spot is the lower edge, and held 0.025 off the
    // wall, since in the same plane the two would flicker. The half turn points the panel's
    // visible -z side into the room.
    marks_.push_back({at(wall.point(0, size.y / 2, 0.025f), wall.yaw + 180), size, mark});
}

void Decor::markFloor(float x, float z, Mark mark, float size) {
    // Pitch 90 lays the panel flat. The yaw varies with the place: x = 20 and z = 23.9 give 2356
    // degrees, which is 196.
    marks_.push_back({at(room_.point(x, z, 0.035f), {90, x * 70 + z * 40, 0}), Vec2(size), mark});
}

void Decor::web(Vec3 position, float yaw, float size) {
    marks_.push_back({at(position, yaw) * at({size / 2, -size / 2, 0}), Vec2(size), Mark::cobweb, true});
}

void Decor::cornerWebs(float up, float size) {
    web(room_.point(room_.westX(), room_.northZ(), up), 25, size);
    web(room_.point(room_.eastX(), room_.northZ(), up), 155, size * 0.8f);
    web(room_.point(room_.eastX(), room_.southZ(), up), 205, size);
    web(room_.point(room_.westX(), room_.southZ(), up), 300, size * 0.7f);
}

void Decor::finishMarks() const {
    if (marks_.empty()) return;
    const Vec3 origin = room_.middle(1);
    const Mesh mesh = art::makeMesh(art::named("marks", room_.name), [&](art::MeshBuilder& m) {
        for (const PlacedMark& placed : marks_) {
            // Vertices are stored relative to the middle of the room, and the child placed there
            // puts them back in world space.
            m.paint({art::fixtures::mark(placed.mark), {}}).group(at(-origin) * placed.pose, [&] {
                m.panel(Vec3(0), placed.size);
                if (placed.bothSides) m.group({.scale = {1, 1, -1}}, [&] { m.panel(Vec3(0), placed.size); });
            });
        }
    });
    root.addChild("Marks", at(origin)).add<Renderer>(mesh).material.shader = Shading::transparent;
}

}  // namespace scenes::rooms
