/*
 * Fixes at compile time where the house's furniture stands, each place being a Spot made from a
 * room's wall or floor. The wall helpers work out the distance from the wall from the room's sides
 * and half the thing's depth, so furniture follows a wall that moves. The coordinate along the
 * wall is an absolute world x or z and does not follow. Some places build on others: the plates
 * are set from the dining table's top, and item places elsewhere in the plan from other tops, so
 * resizing a table moves what lies on it.
 */
#pragma once

#include "scenes/house/plan/openings.h"

namespace scenes::plan {

// Hiding places. Each lies lengthwise along a wall (local x) and faces the way that the player faces on leaving it.
// `inFront(1.3f)` is a free exit point. A bed's head is at its local -x end.
inline constexpr Vec3 bedSize{5, 2.6f, 3}, coffinSize{4, 1.5f, 1.7f};
// The wall's face is at x -17.75 and half the depth is 1.5, so the middle is at x -16.25. Facing
// east turns local -x to the north, which puts the head at z 7.5, next to `bedsideTable`, and
// `inFront(1.3f)` at x -13.45.
inline constexpr Spot bed1 = bedroom.westWall(5, bedSize);
inline constexpr Spot bed2 = secondBedroom.southWall(-3.1f, bedSize);
inline constexpr Spot bed3 = guestRoom.eastWall(16.5f, bedSize);
inline constexpr Spot houseCoffin = boilerRoom.southWall(9.8f, coffinSize);
inline constexpr Spot yardCoffin = yard.southWall(9, coffinSize);
inline constexpr Spot walkInWardrobe = crypt.southWall(4.5f, {3.6f, 4.4f, 3});

// Wardrobes with one door, roomy enough to stand in.
inline constexpr Vec3 wardrobeSize{2.8f, 4.2f, 2.4f};
inline constexpr Spot bedroomWardrobe = bedroom.eastWall(3.5f, wardrobeSize);
// A tight fit: it takes z 5.9 to 8.7, between the crawl hole's edge at 5.2 and the north wall's
// face at 8.75.
inline constexpr Spot secondBedroomWardrobe = secondBedroom.eastWall(7.3f, wardrobeSize);
inline constexpr Spot guestRoomWardrobe = guestRoom.westWall(22.5f, wardrobeSize);

// Furniture with two drawers each.
inline constexpr Vec3 chestSize{2.8f, 1.5f, 1.4f};
inline constexpr Spot bedroomChest = bedroom.northWall(-11.3f, chestSize);
inline constexpr Spot workshopBench = workshop.southWall(1, {4.4f, 1.5f, 1.5f});
inline constexpr Spot diningSideboard = diningRoom.northWall(-2.8f, chestSize);
inline constexpr Spot kitchenChest = kitchen.southWall(13.6f, chestSize);
inline constexpr Spot guestRoomChest = guestRoom.southWall(-12.5f, chestSize);
inline constexpr Spot sewingRoomChest = sewingRoom.eastWall(17, chestSize);

// The kitchen's fittings and the display cabinets.
inline constexpr Spot kitchenCounter = kitchen.eastWall(5.2f, {5.2f, 1.5f, 1.2f});              ///< Four doors.
inline constexpr Spot kitchenWallCupboard = kitchen.eastWall(3.9f, {2.6f, 1.4f, 0.8f}, 1.98f);  ///< Two doors.
// Stands on the counter, so 1.5 must match the counter's height. Its top, at 2.25, is above the
// wall cupboard's underside at 1.98, so it must stay clear of the cupboard, which ends at z 5.2;
// this starts at 6.2.
inline constexpr Spot microwave = kitchen.eastWall(6.8f, {1.2f, 0.75f, 0.9f}, 1.5f);
// Takes x 12.55 to 14.25, between the scullery doorway, which ends at 11.7, and the open cellar
// door, whose leaf reaches west to 15.6.
inline constexpr Spot fridge = kitchen.northWall(13.4f, {1.7f, 3, 1.6f});
inline constexpr Vec3 displayCabinetSize{3, 3.6f, 1.2f};
inline constexpr Spot hallCabinet = hall.eastWall(19.5f, displayCabinetSize);
inline constexpr Spot parlourCabinet = parlour.northWall(-14.5f, displayCabinetSize);

// Tables and shelves that never move. The rooms build them, and their tops are where loose things lie.
inline constexpr Spot diningTable = diningRoom.spot(-0.8f, 4.4f, north, {4.6f, 1.3f, 2.4f});
inline constexpr Spot kitchenTable = kitchen.spot(11.6f, 6.2f, north, {2.8f, 1.3f, 1.8f});
// `pictureFrame` hangs over it at the same x with its underside at 2, so the table has to stay
// lower than that.
inline constexpr Spot hallTable = hall.southWall(5.1f, {2.2f, 1.4f, 0.9f});
inline constexpr Spot parlourPiano = parlour.eastWall(3.4f, {3.2f, 1.4f, 1.5f});
inline constexpr Spot studyDesk = study.westWall(11, {3.4f, 1.3f, 1.6f});
inline constexpr Spot sculleryTable = scullery.westWall(20.5f, {3.4f, 1.4f, 1.3f});
inline constexpr Spot guestRoomTable = guestRoom.northWall(-12.5f, {2.2f, 1.3f, 1.2f});
inline constexpr Spot bedsideTable = bedroom.westWall(8.4f, {1.2f, 1.2f, 1.1f});
inline constexpr Spot landingTable = landing.northWall(0.5f, {2.4f, 1.4f, 0.9f});
inline constexpr Spot washstand = bathroom.eastWall(6.5f, {2.2f, 1.4f, 1.1f});
inline constexpr Spot linenTable = backLanding.westWall(17.5f, {3, 1.3f, 1.2f});
inline constexpr Spot sewingTable = sewingRoom.northWall(-13, {3.2f, 1.3f, 1.4f});
inline constexpr Spot nurseryChest = nursery.southWall(-22, {2.2f, 1.1f, 1.2f});
inline constexpr Spot boxRoomTrunk = boxRoom.westWall(20, {2.4f, 1.2f, 1.3f});
// Against the far wall from the gap where one enters, beyond the weak floor, which spans z 4.5 to
// 8.5.
inline constexpr Spot eavesCrate = eaves.southWall(0, {1.6f, 1.1f, 1.2f});
// Ends at z 16.4, inside the cage, whose bars are at z 19.
inline constexpr Spot cellCot = cell.westWall(14.5f, {3.8f, 0.8f, 1.7f});
inline constexpr Spot loftCrate = spiderLoft.northWall(-15.5f, {1.6f, 1.2f, 1.4f});
inline constexpr Spot reliquaryAltar = reliquary.northWall(-24.5f, {2.4f, 1.3f, 1.1f});
// Fills the room from wall to wall: the faces are at x 9.25 and 17.75, exactly 8.5 apart.
inline constexpr Spot saunaBench = sauna.southWall(13.5f, {8.5f, 0.9f, 1.4f});
inline constexpr Spot wineTable = wineCellar.northWall(-5, {2.2f, 1.3f, 1.3f});
inline constexpr Spot garageBench = garage.eastWall(14.5f, {3.4f, 1.4f, 1.1f});
inline constexpr Spot cryptTomb = crypt.westWall(-9, {4, 1.3f, 1.8f});
inline constexpr Spot yardBench = yard.northWall(-2, {3.4f, 0.85f, 1});
inline constexpr Spot shedBench = woodshed.northWall(18.5f, {3, 1.3f, 1.1f});

/// The furnishings that can be knocked over, under the names of their templates. Lamps and candlesticks are tall ones
/// that stand on the floor; pictures hang low enough to be brushed off their nails.
namespace furnishing {
inline constexpr Vec3 smallTableSize{1.3f, 1.2f, 1.3f}, lampSize{1, 3, 1}, candlestickSize{0.7f, 2.3f, 0.7f};
inline constexpr Vec3 pictureSize{1.6f, 1.9f, 0.14f}, smallPictureSize{0.9f, 1.1f, 0.12f}, plateSize{0.6f, 0.08f, 0.6f};

inline constexpr Spot bordVR = parlour.spot(-12.2f, 6, north, smallTableSize);
inline constexpr Spot lampaVR = parlour.spot(-15.6f, 1.5f, north, lampSize);
inline constexpr Spot TavlaVR = parlour.eastWall(6, pictureSize, 1.9f);
inline constexpr Spot TavlaRumBV = guestRoom.westWall(18.3f, pictureSize, 1.9f);
// Use only the four named yaws for a spot: `point` compares for equality, and with any other angle
// it drops the x and z offsets.
inline constexpr Spot LampaRumBV = guestRoom.spot(-7.4f, 20.2f, west, lampSize);
inline constexpr Spot LjusstakeHall = hall.spot(-1.5f, 20.2f, east, candlestickSize);
inline constexpr Spot LjusstakeHall2 = hall.spot(-1.2f, 13.4f, east, candlestickSize);
// Stands between the coffin, which ends at x 11.8, and the sauna door's opening, which starts at
// 13.8.
inline constexpr Spot LjusstakeCellar = boilerRoom.spot(12.7f, 12.2f, north, candlestickSize);
inline constexpr Spot LitenTavla1 = landing.southWall(-0.6f, smallPictureSize, 2.1f);
inline constexpr Spot LitenTavla2 = landing.southWall(1.4f, smallPictureSize, 2.1f);
inline constexpr Spot LitenTavla3 = landing.southWall(3.4f, smallPictureSize, 2.1f);
inline constexpr Spot TavlaSR1 = bedroom.eastWall(7.3f, pictureSize, 1.9f);
inline constexpr Spot ChairSR1 = bedroom.spot(-11.5f, 2.2f, north, {1, 2, 1});
inline constexpr Spot Galge = bedroom.spot(-7.2f, 5.7f, west, {1, 3.2f, 1});  ///< A coat stand.
inline constexpr Spot LampaSR2 = secondBedroom.spot(0.4f, 1.1f, north, lampSize);
inline constexpr Spot LitetBordSR3 = sewingRoom.spot(-11.5f, 19.5f, north, smallTableSize);
inline constexpr Spot TavlaSR3 = sewingRoom.southWall(-10.5f, pictureSize, 1.9f);
inline constexpr Spot TavlaKitchen = kitchen.westWall(2, pictureSize, 1.9f);
// The table faces north, so its local offsets add straight to world x and z: this plate is at
// (-2.1, 1.3, 5.4).
inline constexpr Spot Tallrik1{diningTable.top(-1.3f, 1), north, plateSize};
inline constexpr Spot Tallrik2{diningTable.top(1.3f, 1), north, plateSize};
inline constexpr Spot Tallrik3{diningTable.top(2.1f, 0), east, plateSize};
// Ends at x 13.3, beside the duct's mouth, which starts at 13.8, so it leaves the way in open.
inline constexpr Spot GallerDoor = cell.spot(12.2f, 11.7f, north, {2.2f, 2, 0.5f});  ///< The duct's loose grille.
inline constexpr Spot WoodenBox = boxRoom.spot(2, 14.5f, north, {1.2f, 1.2f, 1.2f});
inline constexpr Spot Pedistal = sewingRoom.spot(-7.4f, 20.8f, west, {0.9f, 2.4f, 0.9f});
inline constexpr Spot Manikin = sewingRoom.spot(-16.3f, 24.2f, south, {1.2f, 3, 1.2f});
inline constexpr Spot BurkOH = woodshed.spot(16.2f, -13.4f, north, {0.7f, 0.9f, 0.7f});
}  // namespace furnishing

inline constexpr Spot clock = hall.eastWall(23.3f, {1.3f, 4.4f, 0.9f});
// No height, so a board's top is level with the floor.
inline constexpr Vec3 boardSize{2.2f, 0, 1.2f};
// Facing east swaps the sides: the first board is 1.2 along x and 2.2 along z, covering z 13.4 to
// 15.6.
inline constexpr std::array creakingBoards{landing.spot(-0.2f, 14.5f, east, boardSize),
                                           landing.spot(1.6f, 20, east, boardSize),
                                           landing.spot(4.2f, 11.2f, north, boardSize)};
/// These creak too on the extreme difficulty.
inline constexpr std::array moreCreakingBoards{
    hall.spot(3, 16.5f, north, boardSize), parlour.spot(-8.8f, 8.2f, east, boardSize),
    guestRoom.spot(-13, 17, north, boardSize), backLanding.spot(11, 14, north, boardSize)};

}  // namespace scenes::plan
