#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

/// Rooms and the openings between them decide what is drawn: the camera's room, and whatever shows through a chain of
/// openings. Declare them while the scene is built. A scene without rooms draws everything in view.
namespace engine {

/// A room is one or more boxes that reach to the middle of its walls, floor and ceiling, so that neighbours touch.
/// Where boxes overlap the smallest counts. All space outside every room is one more room, the outdoors.
/// A fixed face belongs to the room that it looks into, so one wall mesh can serve two rooms.
void addRoom(std::string_view name, std::vector<Bounds> boxes, std::optional<Color> ambientLight = {});

/// Every hole that can be seen through needs one: doorway, stairwell, clear window, crawl hole. `hole` is a box that is
/// thinnest in the direction that leads through it; the rooms on its two sides are joined.
void addOpening(const Bounds& hole);

/// Makes `leaf` shut the opening that is nearest to it: nothing is drawn through that opening while the leaf is active
/// and stands as it did when the scene had been built. Only for leaves that start shut and cannot be seen past.
void addDoorLeaf(Object leaf);

/// The name of the room at that point; empty outdoors.
std::string_view roomNameAt(Vec3 point);

}  // namespace engine
