#pragma once

#include "art/furniture/fixtures.h"
#include "scenes/house/shell/shell.h"

namespace scenes::rooms {

using namespace engine;
using namespace art::fixtures;
using namespace art::paints;
using plan::Spot;
using shell::Ceiling;

/// Lines, furnishes and lights one room. Places are given by world x and z, and by height above the room's floor.
class Decor {
public:
    Decor(Object parent, const plan::Room& room) : root(parent.addChild("Room")), room_(room) {}

    const Object root;

    void line(const shell::Finish& finish) const;

    // Places on the walls, facing into the room, and on the floor.
    Spot north(float x, float up = 0) const { return room_.northWall(x, Vec3(0), up); }
    Spot east(float z, float up = 0) const { return room_.eastWall(z, Vec3(0), up); }
    Spot south(float x, float up = 0) const { return room_.southWall(x, Vec3(0), up); }
    Spot west(float z, float up = 0) const { return room_.westWall(z, Vec3(0), up); }
    Spot floor(float x, float z, float yaw = 0) const { return room_.spot(x, z, yaw); }
    Pose overhead(float x, float z, float yaw = 0) const { return at(room_.point(x, z, room_.height), yaw); }

    /// Something solid. It fills its spot, or if that has no size, takes the room it needs.
    Spot stand(const Spot& spot, Mesh mesh) const;
    /// Something solid with its back against a wall.
    Spot against(const Spot& wall, Mesh mesh) const;
    /// Something on a wall that nobody bumps into; the place is that of its lower edge.
    Spot hang(const Spot& wall, Mesh mesh) const;
    void picture(const Spot& wall, Subject subject, Vec2 size) const;
    /// Something that nobody bumps into.
    void put(const Pose& pose, Mesh mesh) const;
    void put(Vec3 position, Mesh mesh, float yaw = 0) const { put(at(position, yaw), mesh); }

    // Lights, each with the thing that gives it.
    void candle(Vec3 foot) const;
    void candles(Vec3 foot) const;
    void candelabrum(Vec3 foot, float yaw = 0) const;
    void oilLamp(Vec3 foot) const;
    void sconce(const Spot& wall) const;
    void lantern(const Spot& wall) const;
    void chandelier(float x, float z, float drop = 1) const;
    void pendant(float x, float z, float drop = 1.1f, Color color = rgb(0xffd9a4)) const;
    void hangingLantern(float x, float z, float drop = 1.2f) const;
    void grating(float x, float z) const;
    void firelight(Vec3 position, float intensity = 1) const;

    // Decay.
    /// A bare patch about that point of a wall, with its plaster on the floor below.
    void peel(const Spot& wall) const;
    void mark(const Spot& wall, Mark mark, Vec2 size);
    void markFloor(float x, float z, Mark mark, float size);
    /// Hangs from `position` and opens downwards and to the right of someone who looks along `yaw`.
    void web(Vec3 position, float yaw, float size);
    /// Webs across the room's four corners, `up` above the floor.
    void cornerWebs(float up, float size);
    /// Shows all the room's marks, as one mesh.
    void finishMarks() const;

private:
    struct PlacedMark {
        Pose pose;  ///< Seen from its -z side.
        Vec2 size;
        Mark mark;
        bool bothSides = false;
    };

    const plan::Room& room_;
    std::vector<PlacedMark> marks_;
};

}  // namespace scenes::rooms
