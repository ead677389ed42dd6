/*
 * Furnishes the dining room in layers: lining first, then the rug, table and chairs, then the
 * stove and wall pieces, and last the remaining lights and decay. The table's spot from the plan
 * sizes both its mesh and its collider, and its top() places the settings and the candelabrum.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void diningRoom(Decor& room) {
    room.line({.walls = wallpaper(Pattern::stripes, rgb(0x93825d), rgb(0x68553d)),
               .dado = panelling(rgb(0x544136)),
               .floor = parquet(rgb(0x765c44)),
               .shape = Ceiling::beamed,
               .curtains = velvet(rgb(0x405143))});
    room.put(room.floor(-0.8f, 4.4f), rug(Weave::roses, {7, 5}));
    room.stand(plan::diningTable, table(plan::diningTable.size, mahogany()));
    const Mesh seat = chair(mahogany(), velvet(rgb(0x405143)));
    for (float x : {-2.2f, -0.8f, 0.6f}) room.stand(room.floor(x, 2.75f), seat);
    room.stand(room.floor(-3.55f, 4.4f, plan::east), seat);
    for (float x : {0.0f, 1.4f}) room.put(plan::diningTable.top(x, -0.75f), placeSetting());
    room.candelabrum(plan::diningTable.top(0.2f, 0.1f));

    const Spot stove = room.against(room.east(1.75f), tiledStove());
    // Lit from 1.3 in front of the stove's spot, at an intensity of 0.7 * 1.3 = 0.91.
    room.firelight(stove.point(0, 1, 1.3f), 0.7f);
    room.picture(room.west(3.8f, 2.2f), Subject::moor, {3.2f, 2.1f});
    room.hang(room.north(-2.8f, 2.9f), antlers());

    room.chandelier(-0.8f, 4.7f);
    room.sconce(room.north(-4.7f, 2.9f));
    room.sconce(room.east(7.3f, 3));
    room.cornerWebs(5.1f, 1.7f);
    room.peel(room.south(-0.7f, 3.3f));
}

}  // namespace scenes::rooms
