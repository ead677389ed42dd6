/*
 * Answers which room a point or box is in, and which rooms each opening joins. Rooms, openings and
 * leaves are only collected at first; `connect` then links them, and has to run after all rooms
 * are added and while the doors stand shut, since it records each leaf's pose as the shut one.
 * Lookups walk one list of boxes sorted by volume.
 */
#include "engine/render/room_map.h"

#include <algorithm>

#include "engine/core/boxes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

float volumeOf(const Bounds& box) { return box.size().x * box.size().y * box.size().z; }

int thinnestAxis(Vec3 size) { return size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2; }

bool standsAt(Object object, const Pose& pose) {
    // The turn that is left between the two poses. The length of its vector part is the sine of
    // half the angle, so 0.002 allows about 0.23 degrees.
    const Quat turn = object.rotation() * glm::conjugate(pose.rotation);
    return glm::distance(object.position(), pose.position) < 0.01f &&
           glm::length(Vec3(turn.x, turn.y, turn.z)) < 0.002f;
}

}  // namespace

bool RoomMap::Opening::isShut() const {
    // An opening without leaves is never shut, though all_of would answer true for it. One leaf
    // that is moved or inactive opens it.
    return !leaves.empty() && std::all_of(leaves.begin(), leaves.end(), [](const Leaf& leaf) {
        return leaf.object.isActive() && standsAt(leaf.object, leaf.shut);
    });
}

void RoomMap::addRoom(Room room) {
    if (rooms_.size() == mostRooms) return reportLoadFault("There are too many rooms to add \"" + room.name + '"');
    // The id is the index that the room gets from the push_back below. Index 0 is taken from the
    // start by the outdoors.
    for (const Bounds& bounds : room.boxes) boxes_.push_back({bounds, RoomId(rooms_.size())});
    // Smallest first lets roomAt stop at its first hit. Equal volumes keep the order of
    // declaration.
    std::stable_sort(boxes_.begin(), boxes_.end(),
                     [](const Box& a, const Box& b) { return volumeOf(a.bounds) < volumeOf(b.bounds); });
    rooms_.push_back(std::move(room));
}

void RoomMap::connect() {
    for (Room& room : rooms_) room.openings.clear();
    for (std::size_t i = 0; i < openings_.size(); ++i) {
        Opening& opening = openings_[i];
        opening.axis = thinnestAxis(opening.hole.size());
        Vec3 step{0};
        // Looks just past each face of the hole: one 0.2 thick is tested 0.2 to either side of its
        // centre.
        step[opening.axis] = opening.hole.size()[opening.axis] / 2 + 0.1f;
        opening.sides = {roomAt(opening.hole.center() - step), roomAt(opening.hole.center() + step)};
        // With the same room on both sides there is nothing to join, so no room lists it.
        if (opening.sides[0] == opening.sides[1]) continue;
        for (RoomId side : opening.sides) rooms_[side].openings.push_back(i);
    }
    for (Object leaf : std::exchange(looseLeaves_, {})) hang(leaf);
}

void RoomMap::hang(Object leaf) {
    // A leaf's origin is at its hinge or its middle. One that is farther off stands in no opening: it is inside a room.
    float nearest = 0.75f;
    Opening* found = nullptr;
    for (Opening& opening : openings_) {
        // Measured half a unit above the leaf's origin. On a tie the opening that was added first
        // keeps the leaf.
        const float distance = distanceTo(opening.hole, leaf.position() + axis::up * 0.5f);
        if (distance >= nearest) continue;
        nearest = distance;
        found = &opening;
    }
    if (found) found->leaves.push_back({leaf, leaf.pose()});
}

RoomId RoomMap::roomAt(Vec3 point) const {
    for (const Box& box : boxes_)
        if (box.bounds.contains(point)) return box.room;
    return outdoors;
}

RoomSet RoomMap::roomsTouching(const Bounds& bounds) const {
    RoomSet touched;
    for (const Box& box : boxes_) {
        if (!overlap(box.bounds, bounds)) continue;
        touched[box.room] = true;
        // A box that holds the bounds entirely settles it: the larger boxes after it are not
        // added, nor can the outdoors be touched.
        if (box.bounds.contains(bounds.min) && box.bounds.contains(bounds.max)) return touched;
    }
    // The outdoors has no box to overlap, so it is found by a corner that lies in no room.
    for (int corner = 0; corner < 8 && !touched[outdoors]; ++corner)
        touched[outdoors] = roomAt(cornerOf(bounds, corner)) == outdoors;
    return touched;
}

}  // namespace engine
