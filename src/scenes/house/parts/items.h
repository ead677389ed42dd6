#pragma once

#include <array>
#include <vector>

#include "engine/scene/template.h"
#include "game/interaction/item.h"

namespace scenes {

using namespace engine;

struct House;

/// The things to carry, and the locks and puzzles that take them.
struct Items {
    /// The template of an item that is set free to fall. The teddy's is named "Teddy".
    Template loose(game::Item item) const { return looseItems[std::size_t(item)]; }
    std::vector<Template> looseItems = nameLooseItems();

    /// Each is off at first, and lays out all the items of its layout when it is switched on.
    std::array<Object, 5> layouts{Object::create("Layout1"), Object::create("Layout2"), Object::create("Layout3"),
                                  Object::create("Layout4"), Object::create("Layout5")};
    /// The same for the last piece of the picture; the other three come with the frame.
    std::array<Object, 3> picturePieceSpots{Object::create("PicturePieces1"), Object::create("PicturePieces2"),
                                            Object::create("PicturePieces3")};
    Object pictureFrame = Object::create("PictureFrame");  ///< Off at first.
    Object teddyHome = Object::create("TeddyHome");        ///< A point: a "Teddy" starts the game there.

    /// Three of the four planks across the eaves. The fourth is never switched off, so one is always to be had.
    std::array<Object, 3> atticPlanks{Object::create("PlankaVind"), Object::create("PlankaVind2"),
                                      Object::create("PlankaVind3")};

    Object exitDoor = Object::create("ExitDoor");
    Object guillotine = Object::create("Guillotine");  ///< Has "giljotinOn".
    Object playhouseDoor = Object::create("PlayhouseDoor");

private:
    static std::vector<Template> nameLooseItems();
};

/// Builds the hand, the items, the exit door and the puzzles, and gives the player `pickUp`.
void buildItems(House& house);

}  // namespace scenes
