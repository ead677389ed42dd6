#pragma once

#include <array>

#include "scenes/house/plan/measures.h"

namespace scenes::plan {

// Ground floor. Two loops: hall, dining room, kitchen, scullery; and hall, guest room, study, parlour, dining room.
inline constexpr Room hall{"hall", groundY, -6, 7, 12, 26};
inline constexpr Room parlour{"parlour", groundY, -18, -6, 0, 12};
inline constexpr Room diningRoom{"dining room", groundY, -6, 5, 0, 12};
inline constexpr Room kitchen{"kitchen", groundY, 5, 18, 0, 12};
inline constexpr Room scullery{"scullery", groundY, 7, 18, 12, 26};
inline constexpr Room cellarHead{"cellar head", groundY, 18, 22, 8, 22.25f};
inline constexpr Room guestRoom{"guest room", groundY, -18, -6, 12, 26};
inline constexpr Room study{"study", groundY, -28, -18, 5, 18};
inline constexpr Room oratory{"oratory", groundY, -28, -18, 18, 24};            ///< Behind the bookshelf.
inline constexpr Room reliquary{"reliquary", groundY, -27, -22, 24, 28, 4.6f};  ///< Behind the secret wall.

// Upper floor.
inline constexpr Room landing{"landing", upperY, -6, 7, 9, 26};
inline constexpr Room bedroom{"bedroom", upperY, -18, -6, 0, 13};
inline constexpr Room secondBedroom{"second bedroom", upperY, -6, 5, 0, 9};
inline constexpr Room crawlHole{"crawl hole", upperY, 5, 9, 2.55f, 5.45f, crawlHeight};
inline constexpr Room bathroom{"bathroom", upperY, 9, 18, 0, 9};
inline constexpr Room backLanding{"back landing", upperY, 7, 18, 9, 26};
inline constexpr Room sewingRoom{"sewing room", upperY, -18, -6, 13, 26};
inline constexpr Room nursery{"nursery", upperY, -28, -18, 14, 24};

// Attic. Its roofs slope, but are nowhere lower than 4.6.
inline constexpr Room boxRoom{"box room", atticY, -6, 7, 11, 26, 7};
inline constexpr Room eaves{"eaves", atticY, -2, 2, 0, 11};  ///< The passage with the weak floor.
inline constexpr Room cell{"cell", atticY, 7, 18, 11, 26, 7};
inline constexpr Room duct{"duct", atticY, 13.55f, 16.45f, 0, 11, crawlHeight};
/// Behind the low north wall, from the head of the attic stairs to the cell: the way round the attic door.
inline constexpr Room crawlSpace{"crawl space", atticY, 3.3f, 12.3f, 26, 28.9f, crawlHeight};
inline constexpr Room spiderLoft{"spider loft", atticY, -18, -6, 11, 26, 7};
inline constexpr Room spiderDen{"spider den", atticY, -22, -18, 19.5f, 24.5f, 2.6f};  ///< Behind the spider's hatch.
inline constexpr Room hoistShaft{"hoist shaft", cellarY, -6, -2, 26, 30, 23.5f};

// Cellar. Its loop: boiler room, workshop, garage, wine cellar.
inline constexpr Room cellarFoot{"cellar foot", cellarY, 18, 22, 12.75f, 26};
inline constexpr Room boilerRoom{"boiler room", cellarY, 5, 18, 11, 26};
inline constexpr Room sauna{"sauna", cellarY, 9, 18, 3, 11};
inline constexpr Room workshop{"workshop", cellarY, -8, 5, 15, 26};
inline constexpr Room wineCellar{"wine cellar", cellarY, -8, 5, 6, 15};
inline constexpr Room garage{"garage", cellarY, -21, -8, 4, 26};
inline constexpr Room garageMouth{"garage mouth", cellarY, -18.5f, -11.5f, 26, 28.5f, 4.6f};  ///< Door to brick wall.

// The tunnel, from the wine cellar to the woodshed.
inline constexpr Room northTunnel{"north tunnel", cellarY, -3.75f, 0.75f, -2.5f, 6, 5};
inline constexpr Room crypt{"crypt", cellarY, -6, 8, -15, -2.5f};
inline constexpr Room eastTunnel{"east tunnel", cellarY, 8, 26, -7, -2.5f, 5};
inline constexpr Room tileChamber{"tile chamber", cellarY, 18, 26, -2.5f, 6, 5};  ///< Behind the sliding door.
inline constexpr Room shedFoot{"shed foot", cellarY, 22, 26, -16.25f, -7};

// Out of doors.
inline constexpr Room yard{"yard", groundY, -16, 14, -18, 0, 20};
inline constexpr Room woodshed{"woodshed", groundY, 14, 26, -20, -7, 7};
inline constexpr Room lane{"lane", cellarY, -23, -7, 28.5f, 62, 26};  ///< Where the car breaks out to.

inline constexpr std::array rooms{&hall,          &parlour,    &diningRoom,  &kitchen,     &scullery,   &cellarHead,
                                  &guestRoom,     &study,      &oratory,     &reliquary,   &landing,    &bedroom,
                                  &secondBedroom, &crawlHole,  &bathroom,    &backLanding, &sewingRoom, &nursery,
                                  &boxRoom,       &eaves,      &cell,        &duct,        &crawlSpace, &spiderLoft,
                                  &spiderDen,     &hoistShaft, &cellarFoot,  &boilerRoom,  &sauna,      &workshop,
                                  &wineCellar,    &garage,     &garageMouth, &northTunnel, &crypt,      &eastTunnel,
                                  &tileChamber,   &shedFoot,   &yard,        &woodshed,    &lane};

/// A straight flight, one storey high and solid underneath. It faces the way that one climbs.
inline constexpr Vec3 flightSize{3.5f, storeyHeight, 9};
inline constexpr Spot mainStairs = hall.spot(-4, 17.5f, south, flightSize);
inline constexpr Spot backStairs = scullery.spot(16, 17.5f, south, flightSize);
inline constexpr Spot atticStairs = landing.spot(5, 17.5f, north, flightSize);
inline constexpr Spot cellarStairs = cellarFoot.spot(20, 17.5f, south, flightSize);
inline constexpr Spot shedStairs = shedFoot.spot(24, -11.625f, south, {3.5f, storeyHeight, 8.75f});
inline constexpr std::array flights{mainStairs, backStairs, atticStairs, cellarStairs, shedStairs};

}  // namespace scenes::plan
