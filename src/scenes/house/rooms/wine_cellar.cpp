/*
 * Furnishes a vaulted cellar with a laid table from the plan, shelves and casks along the walls,
 * and then a lantern, a stain and webs.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void wineCellar(Decor& room) {
    room.line({.walls = rubble(),
               .floor = flagstones(),
               .ceiling = brick(rgb(0x846658)),
               .shape = Ceiling::vaulted,
               .trim = stone(),
               .mouldings = false});
    // The size comes from the same Spot that places the bottles and the candle, so they keep
    // together if the plan changes.
    room.stand(plan::wineTable, workTable(plan::wineTable.size, oak()));
    room.put(plan::wineTable.top(-0.3f, -0.3f), bottles());
    room.candle(plan::wineTable.top(-0.8f, 0.2f));
    room.against(room.north(-0.9f), shelves({4.6f, 3.7f, 0.8f}, oldWood(), Goods::bottles));
    for (float x : {1.5f, 3.6f, -4.6f}) room.against(room.south(x), cask());
    room.against(room.south(-6.8f), barrel(planks()));

    room.hangingLantern(0.4f, 10.5f);
    room.markFloor(1.6f, 8.9f, Mark::blood, 2.6f);
    room.cornerWebs(4.4f, 2.2f);
}

}  // namespace scenes::rooms
