#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void diningRoom(Decor& room) {
    room.line({.walls = wallpaper(Pattern::stripes, rgb(0x9a8250), rgb(0x6e5434)), .dado = panelling(rgb(0x5a4030)),
               .floor = parquet(rgb(0x7e5a3a)), .shape = Ceiling::beamed, .curtains = velvet(rgb(0x3c5440))});
    room.put(room.floor(-0.8f, 4.4f), rug({7, 5}, rgb(0x34465e), rgb(0x74302a)));
    room.stand(plan::diningTable, table(plan::diningTable.size, mahogany()));
    const Mesh seat = chair(mahogany(), velvet(rgb(0x3c5440)));
    for (float x : {-2.2f, -0.8f, 0.6f}) room.stand(room.floor(x, 2.9f), seat);
    room.stand(room.floor(-3.45f, 4.4f, plan::east), seat);
    for (float x : {0.0f, 1.4f}) room.put(plan::diningTable.top(x, -0.75f), placeSetting());
    room.candelabrum(plan::diningTable.top(0.2f, 0.1f));

    const Spot stove = room.against(room.east(1.75f), tiledStove());
    room.firelight(stove.point(0, 1, 1.3f), 0.7f);
    room.hang(room.west(3.8f, 2.2f), framed(Subject::moor, {3.2f, 2.1f}));
    room.hang(room.north(-2.8f, 2.9f), antlers());

    room.chandelier(-0.8f, 4.7f);
    room.sconce(room.north(-4.7f, 2.9f));
    room.sconce(room.east(7.3f, 3));
    room.cornerWebs(5.1f, 1.7f);
}

}  // namespace scenes::rooms
