#pragma once

#include <array>

#include "engine/scene/template.h"
#include "game/interaction/item.h"

namespace scenes {

using namespace engine;

struct House;

/// The things to carry, and the locks and puzzles that take them.
struct Items {
    /// The template of an item that is set free to fall. The teddy's is named "Teddy". See `declareItems`.
    Template loose(game::Item item) const { return looseItems[std::size_t(item)]; }
    std::array<Template, game::itemCount> looseItems;

    /// Each is off at first, and lays out all the items of its layout when it is switched on.
    std::array<Object, 5> layouts{Object::create("Layout1"), Object::create("Layout2"), Object::create("Layout3"),
                                  Object::create("Layout4"), Object::create("Layout5")};
    /// The same for the pieces of the picture.
    std::array<Object, 3> picturePieceSpots{Object::create("PicturePieces1"), Object::create("PicturePieces2"),
                                            Object::create("PicturePieces3")};
    Object pictureFrame = Object::create("PictureFrame");  ///< Off at first.
    Object teddyHome = Object::create("TeddyHome");        ///< A point: a "Teddy" starts the game there.

    Object exitDoor = Object::create("ExitDoor");
    Object guillotine = Object::create("Guillotine");  ///< Has "giljotinOn".
    Object playhouseDoor = Object::create("PlayhouseDoor");
};

/// Fills in `Items::looseItems`. Call it before any area is built.
void declareItems(House& house);
/// Builds the hand, the items, the exit door and the puzzles, and gives the player `pickUp`.
void buildItems(House& house);

}  // namespace scenes
