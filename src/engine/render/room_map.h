#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/render_types.h"
#include "engine/scene/object.h"

namespace engine {

/// A scene's rooms and the openings that join them. See rooms.h.
class RoomMap {
public:
    struct Room {
        std::string name;
        std::vector<Bounds> boxes;
        std::optional<Color> ambientLight;
        std::vector<std::size_t> openings;
    };

    struct Leaf {
        Object object;
        Pose shut;
    };

    struct Opening {
        Bounds hole;
        int axis = 0;                   ///< The axis that leads through it.
        std::array<RoomId, 2> sides{};  ///< At its low and at its high end.
        std::vector<Leaf> leaves;

        bool isShut() const;
    };

    void addRoom(Room room);
    void addOpening(const Bounds& hole) { openings_.push_back({hole}); }
    void addLeaf(Object leaf) { looseLeaves_.push_back(leaf); }
    /// Works out what each opening joins, and which leaves shut it, once everything stands in its place.
    void connect();

    RoomId roomAt(Vec3 point) const;
    RoomSet roomsTouching(const Bounds& box) const;
    const std::vector<Room>& rooms() const { return rooms_; }
    const std::vector<Opening>& openings() const { return openings_; }

private:
    struct Box {
        Bounds bounds;
        RoomId room;
    };

    void hang(Object leaf);

    std::vector<Room> rooms_{1};
    std::vector<Box> boxes_;  ///< Smallest first.
    std::vector<Opening> openings_;
    std::vector<Object> looseLeaves_;
};

}  // namespace engine
