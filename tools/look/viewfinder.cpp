/*
 * Finds objects by name and places a temporary camera for the tool's pictures. The three ways of
 * aiming all end in stand, which sets the pose and the lens: frame derives them from an object's
 * bounds, and survey from a room's box. The rooms come from the stage's setting, so a scene must
 * be loaded first.
 */
#include "look/viewfinder.h"

#include "engine/core/boxes.h"
#include "engine/physics/raycast.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"

namespace tools {
namespace {

constexpr float eyeHeight = 2.6f;

Bounds shownBounds(Object object) {
    Bounds bounds = emptyBox();
    object.forEachInTree([&](Object part) {
        const auto* renderer = part.get<Renderer>();
        if (renderer && renderer->isRunning()) include(bounds, renderer->worldBounds());
    });
    // With nothing to be seen the box is still inverted, and a cube two units wide about the
    // object's position stands in for it.
    return bounds.min.x <= bounds.max.x ? bounds : Bounds{object.position() - 1.0f, object.position() + 1.0f};
}

const RoomMap::Room& roomNamed(std::string_view name) {
    std::string known;
    for (const RoomMap::Room& room : stage().setting.rooms.rooms()) {
        // survey takes a room's first box, so a room without one can be neither chosen nor listed.
        if (room.boxes.empty()) continue;
        if (room.name == name) return room;
        known += " '" + room.name + "'";
    }
    throw std::runtime_error(fmt::format("There is no room '{}', only{}", name, known));
}

// Whether the first three units towards the target are clear. The line is cast both ways, and a
// hit either way counts.
bool isRoomy(Vec3 eye, Vec3 towards) {
    const Vec3 ahead = eye + glm::normalize(towards - eye) * 3.0f;
    return !linecast(ahead, eye) && !linecast(eye, ahead);
}

}  // namespace

Object objectNamed(std::string_view name) {
    if (const Object active = findNamed(name)) return active;
    // This search walks the trees from their roots, so that it also finds objects that are
    // switched off.
    for (Object root : world().roots())
        if (const Object found = root.name() == name ? root : root.descendant(name)) return found;
    throw std::runtime_error(fmt::format("There is no object '{}'", name));
}

void reveal(Object object) {
    for (; object; object = object.parent()) object.switchOn();
}

Viewfinder::Viewfinder() : camera_(Object::create("Viewfinder").add<Camera>()) { camera_->priority = 1000; }

Viewfinder::~Viewfinder() { camera_.switchOff().destroy(); }

void Viewfinder::stand(Vec3 eye, float yaw, float pitch, float fieldOfView) {
    camera_.moveTo(at(eye, {pitch, yaw, 0}));
    camera_->fieldOfView = fieldOfView;
}

void Viewfinder::frame(Object object, float yaw, float pitch, float zoom) {
    const Bounds bounds = shownBounds(object);
    // Half the box's diagonal. A zoom of 2 halves it, which brings the camera closer.
    const float radius = glm::length(bounds.size()) / 2 / zoom;
    // The half turn makes the camera face the object's front. `back` then leads from the object to
    // the camera.
    const float heading = object.angles().y + 180 + yaw;
    const Vec3 back = euler(pitch, heading, 0) * axis::back;
    // Come closer, with a wider lens, rather than leave the object's room.
    const auto roomAt = [&](float distance) { return stage().setting.rooms.roomAt(bounds.center() + back * distance); };
    // At 2.6 radii the lens comes to about 42 degrees, and at one radius it would be 90. The 0.6
    // added in the loop keeps some space between the camera and the room's edge.
    float distance = std::max(radius * 2.6f, 0.5f);
    while (distance > radius && roomAt(distance + 0.6f) != roomAt(radius / 2)) distance -= 0.1f;
    stand(bounds.center() + back * distance, heading, pitch, glm::degrees(2 * std::atan(radius / distance)));
}

void Viewfinder::survey(std::string_view room, int corner) {
    survey(grown(roomNamed(room).boxes.front(), -0.25f), corner);
}

void Viewfinder::survey(const Bounds& box, int corner) {
    // A room 3 units high puts the eye at 1.8 above the floor, and one 5 units high at the full
    // 2.6.
    const float height = box.min.y + std::min(eyeHeight, box.size().y * 0.6f);
    const Vec3 center{box.center().x, height, box.center().z};
    // The lowest bit of the corner chooses the side in x and the next bit the side in z: corner 1
    // is at the greatest x and the least z. Corner 4 would be corner 0 again.
    const Vec3 outermost{corner % 2 ? box.max.x : box.min.x, height, corner / 2 % 2 ? box.max.z : box.min.z};
    Vec3 eye = moveTowards(outermost, center, 1.2f);
    // Each step covers a tenth of the way that is left, so after eight the eye is still 43% of the
    // distance from the centre. That spot is used even if it is cramped.
    for (int step = 0; step < 8 && !isRoomy(eye, center); ++step) eye = glm::mix(eye, center, 0.1f);
    stand(eye, toEuler(lookRotation(center - eye)).y, 6);
}

}  // namespace tools
