#pragma once

#include "scenes/house/plan/puzzles.h"

/// Points lie on the floor, or on the top of what they name: raise whatever has its origin higher up.
namespace scenes::plan {

inline constexpr Spot playerStart = bedroom.spot(-13.3f, 5, east);
inline constexpr Spot morvidStart = workshop.spot(-2, 20.5f, east);
/// Clear floor for the scene of a lost game.
inline constexpr Spot gameOverFloor = boilerRoom.spot(11.5f, 18, north, {7, 5, 7});
/// Where things that have fallen out of the world come back.
inline constexpr Vec3 objectResetPoint = hall.point(2, 18, 1);

/// "Nav1" onwards. Morvid patrols the first sixteen; the farmhand has a round of his own, below.
inline constexpr std::array waypoints{
    boilerRoom.point(11.5f, 18),    workshop.point(-1, 20.5f),    garage.point(-11, 12),
    wineCellar.point(-1.5f, 10.5f), yard.point(-4, -6),           woodshed.point(18.5f, -12),
    kitchen.point(9, 8.5f),         hall.point(2.5f, 20),         parlour.point(-10.5f, 8),
    guestRoom.point(-12.5f, 19),    study.point(-22.5f, 11),      landing.point(0.5f, 17),
    secondBedroom.point(0, 5.5f),   sewingRoom.point(-13.5f, 21), backLanding.point(11.5f, 17),
    boxRoom.point(0.5f, 23),        crypt.point(1, -8),           eastTunnel.point(14, -4.75f),
    crypt.point(-1.5f, -12)};

/// The farmhand's own "Nav1" onwards, all on his side of the thresholds that send him home: the tunnel, the woodshed
/// and the yard. His usual round is the first seven. The cellar is out of his way while the tunnel lock is shut.
inline constexpr std::array farmhandRound{crypt.point(1, -8),
                                          eastTunnel.point(14, -4.75f),
                                          woodshed.point(18.5f, -12),
                                          yard.point(-4, -6),
                                          crypt.point(-1.5f, -12),
                                          northTunnel.point(-1.5f, 3.5f),
                                          yard.point(6, -8),
                                          yard.point(-12, -6),
                                          yard.point(-13, -15),
                                          yard.point(5.2f, -14),
                                          woodshed.point(18, -10),
                                          woodshed.point(20.5f, -18.5f),
                                          eastTunnel.point(11, -4.75f),
                                          eastTunnel.point(16.5f, -3.5f),
                                          crypt.point(5, -5),
                                          crypt.point(-4.5f, -4),
                                          crypt.point(6, -10),
                                          crypt.point(-4, -13.5f),
                                          crypt.point(0.5f, -10)};

// Where each obstacle that the rooms build keeps its prize.
inline constexpr Vec3 acrossTheHole = eavesCrate.top();
inline constexpr Vec3 behindTheFan = duct.point(15, 1.4f);
inline constexpr Vec3 spiderLoftPrize = loftCrate.top();
inline constexpr Vec3 behindTheSecretWall = reliquaryAltar.top();
inline constexpr Vec3 inTheCell = cellCot.top(0.6f);
inline constexpr Vec3 inTheNursery = nurseryChest.top();
inline constexpr Vec3 inTheTileChamber = tileChamber.point(24.6f, 1);

/// Places for loose items, each with room for one, that can be reached without any item.
namespace place {
inline constexpr Vec3 hallTable = plan::hallTable.top(0.3f);
inline constexpr Vec3 piano = parlourPiano.top(0.5f, -0.1f);
inline constexpr Vec3 parlourCorner = parlour.point(-7.6f, 1.1f);
inline constexpr Vec3 diningTable = plan::diningTable.top(-1.3f, -0.4f);
inline constexpr Vec3 kitchenTable = plan::kitchenTable.top(0.6f);
inline constexpr Vec3 sculleryTable = plan::sculleryTable.top(0.8f);
inline constexpr Vec3 sculleryCorner = scullery.point(13, 13.4f);
inline constexpr Vec3 guestRoomTable = plan::guestRoomTable.top(0.4f);
inline constexpr Vec3 studyDesk = plan::studyDesk.top(0.8f, 0.2f);
inline constexpr Vec3 oratoryFloor = oratory.point(-26.6f, 22.4f);

inline constexpr Vec3 bedsideTable = plan::bedsideTable.top(0.15f, 0.15f);
inline constexpr Vec3 landingTable = plan::landingTable.top(0.2f, 0.1f);
inline constexpr Vec3 secondBedroomCorner = secondBedroom.point(3.4f, 1.2f);
inline constexpr Vec3 crawlHole = plan::crawlHole.point(7, 4);
inline constexpr Vec3 washstand = plan::washstand.top(0.6f);
inline constexpr Vec3 linenTable = plan::linenTable.top(0.7f);
inline constexpr Vec3 sewingTable = plan::sewingTable.top(0.9f, 0.1f);

inline constexpr Vec3 boxRoomTrunk = plan::boxRoomTrunk.top();
inline constexpr Vec3 boxRoomCorner = boxRoom.point(5.4f, 12.1f);
inline constexpr Vec3 cellCorner = cell.point(16.4f, 22);

inline constexpr Vec3 boilerRoomFloor = boilerRoom.point(14.2f, 24.8f);
inline constexpr Vec3 saunaBench = plan::saunaBench.top(1.5f, 0.1f);
inline constexpr Vec3 workshopCorner = workshop.point(-6.6f, 24.4f);
inline constexpr Vec3 wineTable = plan::wineTable.top(0.4f);
inline constexpr Vec3 garageBench = plan::garageBench.top(0.7f);
inline constexpr Vec3 garageCorner = garage.point(-19.6f, 8);
inline constexpr Vec3 cryptTomb = plan::cryptTomb.top(0.9f, 0.3f);

inline constexpr Vec3 yardBench = plan::yardBench.top(0.8f, 0.1f);
inline constexpr Vec3 yardCorner = yard.point(-5.2f, -16.4f);
inline constexpr Vec3 shedBench = plan::shedBench.top(0.6f);
}  // namespace place

}  // namespace scenes::plan
