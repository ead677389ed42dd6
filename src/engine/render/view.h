#pragma once

#include "engine/render/camera.h"
#include "engine/render/room_map.h"

namespace engine {

/// Where a camera stands and what it takes in, for one frame.
struct View {
    View(const Camera& camera, Vec3 eye);

    Vec3 eye;
    Quat rotation;
    float nearPlane, farPlane;
    Mat4 toClip;  ///< From the world to clip space, where w is the depth in front of the camera.
};

/// Finds the rooms that a view reaches, and the part of the screen through which each of them shows.
class Visibility {
public:
    /// A part of the screen, from -1 to 1 each way.
    struct Window {
        Vec2 low{1}, high{-1};

        bool isWholeScreen() const { return low == Vec2(-1) && high == Vec2(1); }
        bool isEmpty() const { return low.x >= high.x || low.y >= high.y; }
    };

    static const Window wholeScreen;

    struct SeenRoom {
        RoomId id;
        Window window;
        std::array<Vec4, 6> planes;

        bool shows(const Bounds& box) const;
    };

    Visibility() { seen_.reserve(mostRooms); }

    void look(const View& view, const RoomMap& map);
    /// The eye's own room comes first.
    const std::vector<SeenRoom>& seenRooms() const { return seen_; }
    /// Whether a box that touches those rooms may be in sight.
    bool shows(const Bounds& box, const RoomSet& rooms) const;

private:
    void enter(RoomId room, Window window, const View& view, const RoomMap& map);

    std::vector<SeenRoom> seen_;
};

}  // namespace engine
