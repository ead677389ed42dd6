#pragma once

#include "scenes/house/plan/furniture.h"

namespace scenes::plan {

// The exit door's company. Its planks, padlocks and bar go on the door and its frame.
inline constexpr Spot hallCable = hall.northWall(4.7f, {1.1f, 1.4f, 0.4f}, 1.5f);
inline constexpr Spot batteryLock = hall.northWall(-1.4f, {1.1f, 1.4f, 0.5f}, 1.5f);
inline constexpr Spot cellarCable = boilerRoom.eastWall(20, {1.1f, 1.4f, 0.4f}, 1.5f);
/// The plate and, behind it, a box with the extreme lock's lever. It stands out from the wall.
inline constexpr Spot outsideScrewPlate = yard.northWall(4.5f, {1.4f, 1.4f, 0.6f}, 1.4f);
/// The plate and, behind it, a box deep enough for an item. It stands out from the wall.
inline constexpr Spot insideScrewPlate = boilerRoom.westWall(17, {1.6f, 1.3f, 0.9f}, 1.2f);

inline constexpr Spot pictureFrame = hall.southWall(5.1f, {1.7f, 1.7f, 0.15f}, 2);
inline constexpr Spot weaponCabinet = diningRoom.eastWall(9.3f, {2.4f, 3.6f, 1});
inline constexpr Spot safe = boilerRoom.eastWall(16.5f, {1.8f, 2.2f, 1.6f});
inline constexpr Spot shotgunTable = workshop.northWall(1.2f, {3.8f, 1.4f, 1.6f});

// The study's secret. The bookshelf slides east, along the wall, by `bookshelfTravel`.
inline constexpr Spot bookshelf = study.northWall(-25.5f, {3.2f, 4.5f, 0.9f});
inline constexpr float bookshelfTravel = 3.2f;
inline constexpr Spot pictureLever = study.westWall(14.8f, {1.2f, 1.5f, 0.3f}, 1.9f);
inline constexpr Spot bookPlace = oratory.northWall(-21.3f, {1.2f, 1.8f, 1});  ///< A lectern.

// The nursery's.
inline constexpr Spot secretDoorButton = sewingRoom.westWall(17.6f, {0.4f, 0.4f, 0.15f}, 1.9f);
inline constexpr Spot teddyPlace = nursery.westWall(19, {2.4f, 3.6f, 1.3f});  ///< A cradle in a niche.
inline constexpr Spot ombrelise = nursery.spot(-24.5f, 22, east);

// The sauna. Its bar goes across the door on the boiler room's side.
inline constexpr Spot saunaLever = boilerRoom.southWall(17.1f, {0.7f, 1, 0.4f}, 1.7f);
inline constexpr Spot saunaStove = sauna.northWall(10.6f, {1.8f, 2, 1.8f});  ///< The room builds it; steam rises here.

// The cell: a row of bars from wall to wall, with the cage south of it. The room builds the bars, but not the door.
inline constexpr float cageZ = 19;
inline constexpr Doorway cageDoor{{{12.5f, atticY, cageZ}, north, {2.4f, 4, 0.2f}}, Leaf::special, 1};
inline constexpr Spot cage = cell.spot(12.5f, 15, north, {10.5f, 4.6f, 7.5f});
inline constexpr Spot cellCamera = cell.westWall(20.1f, {0.8f, 0.8f, 1.1f}, 3.1f);  ///< Outside the bars.
inline constexpr Spot alarmLamp = cell.eastWall(20.5f, {0.5f, 0.6f, 0.5f}, 3.4f);
inline constexpr Spot cellFront = cell.spot(12, 22.5f, south);
inline constexpr Spot fanCable = cell.eastWall(13, {1.1f, 1.4f, 0.4f}, 1.5f);
inline constexpr Spot fan = duct.spot(15, 7, north, {2.4f, crawlHeight, 0.6f});

// The spider loft.
inline constexpr Spot spiderNest = spiderDen.spot(-19.3f, 22, east);
inline constexpr Spot spiderHatchButton = spiderLoft.westWall(18.8f, {0.6f, 0.6f, 0.2f}, 3.2f);
inline constexpr Spot foodPlate =
    spiderLoft.spot(-9.5f, 21.5f, east, {1, 0.1f, 1});  ///< Keep the way from the hatch clear.

// The garage. The car faces the garage door, is parked near it, and reverses to the south wall.
inline constexpr Spot car = garage.spot(-15, 18.5f, north, {3.6f, 3.2f, 8});

// The tunnel. There is a plate on each side of the sliding door, so that nobody is shut in.
inline constexpr Spot tunnelLock = northTunnel.spot(-1.5f, 5.2f, north, {3, 4, 0.4f});
inline constexpr Spot bats = northTunnel.spot(-1.5f, 1.5f, north, {4, 4, 1.5f});
inline constexpr Spot secondPursuerStart = crypt.spot(-2, -12);
inline constexpr Spot pressurePlate = eastTunnel.spot(19.8f, -4.6f, north, {1.8f, 0.1f, 1.8f});
inline constexpr Spot innerPressurePlate = tileChamber.spot(19.8f, -0.5f, south, {1.8f, 0.1f, 1.8f});
inline constexpr Spot slidingTiles =
    tileChamber.northWall(22, {2.6f, 0.95f, 2.6f});  ///< A table with the tiles on top.

// The yard and the woodshed.
inline constexpr Spot well{wellHole.position, east, {3.6f, 4.6f, 3.6f}};
inline constexpr Spot playhouse = yard.southWall(0, {6.5f, 6, 6});
inline constexpr Spot waterButt = yard.northWall(12.7f, {1.6f, 2, 1.6f});
inline constexpr Spot guillotine = woodshed.southWall(17.3f, {3, 5.2f, 3.6f});
inline constexpr Spot windowInside = parlour.spot(-12, 1.8f);
inline constexpr Spot windowOutside = yard.spot(-12, -1.8f, south);

}  // namespace scenes::plan
