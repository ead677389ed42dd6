#pragma once

#include "scenes/house/plan/rooms.h"

namespace scenes::plan {

/// What fills an opening. The shell cuts the hole and frames it; leaves, bars and hatches are their owners'.
enum class Leaf { none, inner, small, special };

/// A hole through a wall. The origin is the middle of its sill, halfway through the wall. A leaf swings towards local
/// +z, and the floor there is kept free for it.
struct Doorway : Spot {
    Leaf leaf = Leaf::none;
    float hingeSide = -1;  ///< The hinge is at local x = hingeSide * size.x / 2.

    constexpr Vec3 hinge() const { return point(hingeSide * size.x / 2, 0, 0); }
    /// The leaf's turn about its hinge from shut to open.
    constexpr float openYaw() const { return hingeSide * 90; }
};

inline constexpr Vec3 doorSize{2.4f, 4, thickness};
inline constexpr Vec3 archSize{3.4f, 4.3f, thickness};
inline constexpr Vec3 crawlSize{2.4f, crawlHeight, thickness};

// Inner doors.
inline constexpr Doorway bedroomDoor{{{-6, upperY, 11}, west, doorSize}, Leaf::inner, 1};
inline constexpr Doorway guestRoomDoor{{{-6, groundY, 24}, west, doorSize}, Leaf::inner, 1};
inline constexpr Doorway yardDoor{{{10, groundY, 0}, north, doorSize}, Leaf::inner, -1};
inline constexpr Doorway cellarDoor{{{18, groundY, 10}, west, doorSize}, Leaf::inner, 1};
/// Between the head of the attic stairs and the cell. It shuts and locks itself; the crawl space is the way round. It
/// hangs on its north jamb, so that the open leaf lies along the wall, out of her way to the cage.
inline constexpr Doorway atticDoor{{{7, atticY, 24}, east, doorSize}, Leaf::inner, -1};
inline constexpr std::array innerDoors{bedroomDoor, guestRoomDoor, yardDoor, cellarDoor, atticDoor};

// Small doors: plain boarded ones, in holes of the same size.
inline constexpr Doorway secondBedroomDoor{{{-3.8f, upperY, 9}, south, doorSize}, Leaf::small, 1};
inline constexpr Doorway sewingRoomDoor{{{-15.5f, upperY, 13}, north, doorSize}, Leaf::small, -1};
inline constexpr Doorway bathroomDoor{{{11.2f, upperY, 9}, south, doorSize}, Leaf::small, 1};
inline constexpr std::array smallDoors{secondBedroomDoor, sewingRoomDoor, bathroomDoor};

// Doors of their own kind.
/// Faces into the hall, and never opens: the shell closes the hole behind it.
inline constexpr Doorway exitDoor{{{1.5f, groundY, 26}, south, {2.8f, 4.4f, thickness}}, Leaf::special};
inline constexpr Doorway saunaDoor{{{15, cellarY, 11}, north, doorSize}, Leaf::special, -1};
inline constexpr Doorway secretDoor{{{-18, upperY, 21}, west, doorSize}, Leaf::special, 1};
inline constexpr Doorway spiderLoftDoor{{{-6, atticY, 14}, west, doorSize}, Leaf::special, -1};
inline constexpr Doorway oldDoor{{{-1.5f, cellarY, -2.5f}, south, doorSize}, Leaf::special, 1};
inline constexpr Doorway leftOldDoor{{{8, cellarY, -4.75f}, west, doorSize}, Leaf::special, 1};
/// Faces into the garage.
inline constexpr Doorway garageDoor{{{-15, cellarY, 26}, south, {6, 4.4f, thickness}}, Leaf::special};
/// Faces the garage. Nothing else stands between the garage mouth and the lane.
inline constexpr Doorway brickWall{{{-15, cellarY, 28.5f}, south, {6.5f, 4.6f, thickness}}, Leaf::special};
/// Faces the tunnel. A leaf 4 wide and thinner than the wall slides west into the wall.
inline constexpr Doorway slidingDoor{{{20.60735f, cellarY, -2.5f}, south, {3.6f, 4, thickness}}, Leaf::special};
/// Faces the study, where the bookshelf hides it.
inline constexpr Doorway bookshelfGap{{{-25.5f, groundY, 18}, south, doorSize}, Leaf::special};
/// Faces the oratory. The piece of wall that fills it can sink into the floor.
inline constexpr Doorway secretWall{{{-24.5f, groundY, 24}, south, doorSize}, Leaf::special};
/// Faces the loft. The hatch drops from above.
inline constexpr Doorway spiderHatch{{{-18, atticY, 22}, east, {2.6f, 1.7f, thickness}}, Leaf::special};
/// Faces into the parlour; the yard is behind it.
inline constexpr Doorway climbingWindow{{{-12, groundY + 1.3f, 0}, north, {2.4f, 3, thickness}}, Leaf::special};

// Open ways.
inline constexpr Doorway eavesGap{{{0, atticY, 11}, north, doorSize}};  ///< Faces the box room; planks bar it.
inline constexpr Doorway hoistTop{{{-4, atticY, 26}, south, doorSize}};
inline constexpr Doorway hoistBottom{{{-4, cellarY, 26}, south, doorSize}};
inline constexpr Doorway ductMouth{{{15, atticY, 11}, north, crawlSize}};  ///< Faces into the cage.
inline constexpr Doorway crawlHoleWest{{{5, upperY, 4}, west, crawlSize}};
inline constexpr Doorway crawlHoleEast{{{9, upperY, 4}, east, crawlSize}};
inline constexpr Doorway tunnelMouth{{{-1.5f, cellarY, 6}, north, {3, 4, thickness}}};  ///< Faces the wine cellar.
inline constexpr Doorway shedDoorway{{{14, groundY, -11}, west, archSize}};
inline constexpr Doorway laneGateway{{{-15, cellarY, lane.toZ}, south, {7, 4.6f, thickness}}};
inline constexpr std::array openWays{
    laneGateway,
    eavesGap,
    hoistTop,
    hoistBottom,
    ductMouth,
    crawlHoleWest,
    crawlHoleEast,
    tunnelMouth,
    shedDoorway,
    Doorway{{{1.5f, groundY, 12}, north, archSize}},               // hall, dining room
    Doorway{{{7, groundY, 15}, east, doorSize}},                   // hall, scullery
    Doorway{{{10.5f, groundY, 12}, north, doorSize}},              // scullery, kitchen
    Doorway{{{5, groundY, 5}, east, doorSize}},                    // dining room, kitchen
    Doorway{{{-6, groundY, 9}, east, archSize}},                   // parlour, dining room
    Doorway{{{-18, groundY, 7.5f}, east, doorSize}},               // study, parlour
    Doorway{{{-18, groundY, 14.5f}, east, doorSize}},              // study, guest room
    Doorway{{{-6, upperY, 24}, east, doorSize}},                   // sewing room, landing
    Doorway{{{7, upperY, 11}, east, doorSize}},                    // landing, back landing
    Doorway{{{7, upperY, 24}, east, doorSize}},                    // the same, behind the attic stairs
    Doorway{{{5, atticY, 26}, south, crawlSize}},                  // box room, crawl space
    Doorway{{{10.6f, atticY, 26}, south, crawlSize}},              // cell, crawl space
    Doorway{{{18, cellarY, 24}, east, doorSize}},                  // boiler room, cellar stairs
    Doorway{{{5, cellarY, 21}, east, doorSize}},                   // workshop, boiler room
    Doorway{{{5, cellarY, 13}, east, doorSize}},                   // wine cellar, boiler room
    Doorway{{{-8, cellarY, 19}, east, doorSize}},                  // garage, workshop
    Doorway{{{-8, cellarY, 10}, east, doorSize}},                  // garage, wine cellar
    Doorway{{{24, cellarY, -7}, north, {2.8f, 4.5f, thickness}}},  // tunnel, woodshed stairs
};

inline constexpr std::array specialDoors{exitDoor,    saunaDoor,   secretDoor,    spiderLoftDoor, oldDoor,
                                         leftOldDoor, garageDoor,  brickWall,     slidingDoor,    bookshelfGap,
                                         secretWall,  spiderHatch, climbingWindow};

/// Windows that never open, given like doorways and facing indoors.
inline constexpr Vec3 windowSize{2, 2.8f, thickness}, lowWindowSize{2, 1.2f, thickness},
    gableWindowSize{1.6f, 2.2f, thickness};
inline constexpr float groundSill = groundY + 1.7f, upperSill = upperY + 1.7f, atticSill = atticY + 2,
                       cellarSill = cellarY + 3.6f;
inline constexpr std::array windows{
    Spot{{-8.3f, groundSill, 0}, north, windowSize},  // parlour
    Spot{{-18, groundSill, 2.9f}, east, windowSize},
    Spot{{-3, groundSill, 0}, north, windowSize},  // dining room
    Spot{{1.6f, groundSill, 0}, north, windowSize},
    Spot{{7, groundSill, 0}, north, windowSize},    // kitchen
    Spot{{10, groundSill, 26}, south, windowSize},  // scullery
    Spot{{15.5f, groundSill, 26}, south, windowSize},
    Spot{{-12.5f, groundSill, 26}, south, windowSize},      // guest room
    Spot{{-23, groundSill, 5}, north, windowSize},          // study
    Spot{{-28, groundSill, 20.5f}, east, gableWindowSize},  // oratory
    Spot{{-14, upperSill, 0}, north, windowSize},           // bedroom
    Spot{{-9.3f, upperSill, 0}, north, windowSize},
    Spot{{2.6f, upperSill, 0}, north, windowSize},    // second bedroom
    Spot{{12, upperSill, 0}, north, windowSize},      // bathroom
    Spot{{0.5f, upperSill, 26}, south, windowSize},   // landing
    Spot{{12.5f, upperSill, 26}, south, windowSize},  // back landing
    Spot{{18, upperSill, 11}, west, windowSize},
    Spot{{-13, upperSill, 26}, south, windowSize},         // sewing room
    Spot{{-23, upperSill, 14}, north, windowSize},         // nursery
    Spot{{0.5f, atticSill, 26}, south, gableWindowSize},   // box room
    Spot{{0, atticSill, 0}, north, gableWindowSize},       // eaves
    Spot{{14.6f, atticSill, 26}, south, gableWindowSize},  // cell
    Spot{{-12, atticSill, 26}, south, gableWindowSize},    // spider loft
    Spot{{20, groundSill, -20}, north, gableWindowSize},   // woodshed
    Spot{{14, cellarSill, 26}, south, lowWindowSize},      // boiler room
    Spot{{-21, cellarSill, 11}, east, lowWindowSize},      // garage
    Spot{{-21, cellarSill, 20}, east, lowWindowSize},
};

// Holes in floors; the origin is level with the floor.
/// The whole width of the eaves, above the second bedroom. It faces the side from which the player comes.
inline constexpr Spot weakFloor = eaves.spot(0, 6.5f, north, {3.5f, 0, 4});
/// The square cut out of the yard under the well. A catch floor lies 5 below it.
inline constexpr Spot wellHole = yard.spot(-9.5f, -10, north, {2.2f, 0, 2.2f});

}  // namespace scenes::plan
