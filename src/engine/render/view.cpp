/*
 * Works out which rooms a camera can see by walking from the eye's room through the openings. Each
 * opening is projected to a rectangle on the screen and cut down to the window through which its
 * room is seen; what remains is the window of the room beyond. When the walk is done, each window
 * becomes six planes, and boxes are tested against those of the rooms that they touch.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/boxes.h"

namespace engine {
namespace {

using Window = Visibility::Window;

/// An eye this close to an opening may be seeing through it from either side, at any angle.
constexpr float doorstep = 0.3f;

/// The part of the screen that a box covers.
Window windowOf(const Bounds& box, const View& view) {
    // Close to an opening its projection is no guide to what shows through it, so nothing is cut
    // away.
    if (distanceTo(box, view.eye) < doorstep) return Visibility::wholeScreen;
    constexpr float nearest = 0.01f, endless = std::numeric_limits<float>::max();
    // Starts inside out, so that the first point covered sets both corners. If the whole box is
    // behind the eye, it stays that way and counts as empty.
    Window window{Vec2(endless), Vec2(-endless)};
    auto cover = [&](Vec4 point) {
        window = {glm::min(window.low, Vec2(point) / point.w), glm::max(window.high, Vec2(point) / point.w)};
    };
    std::array<Vec4, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = view.toClip * Vec4(cornerOf(box, i), 1);
    for (int i = 0; i < 8; ++i) {
        const Vec4 corner = corners[i];
        if (corner.w < nearest) continue;
        cover(corner);
        for (int edge : {1, 2, 4}) {
            const Vec4 other = corners[i ^ edge];
            // An edge that passes behind the eye is cut where w equals `nearest`, as dividing by a
            // w of zero or less would throw the point to the wrong place. From w = 2 to w = -2 the
            // share is 1.99 / 4 = 0.4975, which lands on w = 0.01.
            if (other.w < nearest) cover(glm::mix(corner, other, (corner.w - nearest) / (corner.w - other.w)));
        }
    }
    return window;
}

// The two sides overlap. For a hole from 2.0 to 2.2 along its axis, an eye at 2.4 is on the low
// side (below 2.5) and on the high side (above 1.7) at once.
bool isOnSide(Vec3 eye, const RoomMap::Opening& opening, bool lowSide) {
    const int axis = opening.axis;
    return lowSide ? eye[axis] < opening.hole.max[axis] + doorstep : eye[axis] > opening.hole.min[axis] - doorstep;
}

// A point is inside a plane if its dot product with (point, 1) is not negative. The first plane,
// for instance, asks for x >= low.x * w, which is the window's left edge without the division.
std::array<Vec4, 6> planesOf(Window window, const View& view) {
    const Vec4 x = glm::row(view.toClip, 0), y = glm::row(view.toClip, 1), w = glm::row(view.toClip, 3);
    return {x - w * window.low.x,
            w * window.high.x - x,
            y - w * window.low.y,
            w * window.high.y - y,
            w,
            Vec4(0, 0, 0, view.farPlane) - w};
}

}  // namespace

const Window Visibility::wholeScreen{Vec2(-1), Vec2(1)};

View::View(const Camera& camera, Vec3 eye)
    : eye(eye), rotation(camera.object().rotation()), nearPlane(camera.nearPlane), farPlane(camera.farPlane) {
    toClip = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), camera.aspect(), nearPlane, farPlane) *
             glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);
}

bool Visibility::SeenRoom::shows(const Bounds& box) const {
    const Vec3 center = box.center(), half = box.max - center;
    // Tests the corner that lies farthest along the plane's normal; only the sign counts, so the
    // planes need no unit length. A box outside the view but not wholly behind one single plane
    // still passes.
    for (const Vec4& plane : planes)
        if (glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w < 0) return false;
    return true;
}

void Visibility::look(const View& view, const RoomMap& map) {
    seen_.clear();
    enter(map.roomAt(view.eye), wholeScreen, view, map);
    // Left until the walk is over, because a window may be widened after its room was first
    // entered.
    for (SeenRoom& room : seen_) room.planes = planesOf(room.window, view);
}

void Visibility::enter(RoomId room, Window window, const View& view, const RoomMap& map) {
    const auto known = std::find_if(seen_.begin(), seen_.end(), [&](const SeenRoom& seen) { return seen.id == room; });
    if (known == seen_.end()) {
        seen_.push_back({room, window});
    } else {
        // A room is entered again only to widen its window, which is what ends the walk round a loop of rooms.
        window = {glm::min(window.low, known->window.low), glm::max(window.high, known->window.high)};
        if (window.low == known->window.low && window.high == known->window.high) return;
        known->window = window;
    }
    // The window is by now the merged one, so the rooms beyond are widened along with this one.
    for (std::size_t index : map.rooms()[room].openings) {
        const RoomMap::Opening& opening = map.openings()[index];
        const bool fromLowSide = opening.sides[0] == room;
        // The far plane limits depth, and a point off to the side is farther from the eye than it
        // is deep, hence the margin: with a far plane at 100, openings up to 150 away are
        // followed.
        if (!isOnSide(view.eye, opening, fromLowSide) || distanceTo(opening.hole, view.eye) > view.farPlane * 1.5f)
            continue;
        if (opening.isShut() && distanceTo(opening.hole, view.eye) > doorstep) continue;
        const Window hole = windowOf(opening.hole, view);
        // The overlap of the two: a window from -0.5 to 1 and a hole from 0.2 to 1.4 leave 0.2 to
        // 1.
        const Window through{glm::max(window.low, hole.low), glm::min(window.high, hole.high)};
        if (!through.isEmpty()) enter(opening.sides[fromLowSide ? 1 : 0], through, view, map);
    }
}

bool Visibility::shows(const Bounds& box, const RoomSet& rooms) const {
    return std::any_of(seen_.begin(), seen_.end(),
                       [&](const SeenRoom& room) { return rooms[room.id] && room.shows(box); });
}

}  // namespace engine
