/*
 * Furnishes the scullery with a table, wash gear and shelves. The fire's glow is placed from the
 * spot that against() returns for the copper, so it stays in front of it wherever that stands.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void scullery(Decor& room) {
    room.line({.walls = brick(rgb(0xb3b0a4)),
               .dado = planks(rgb(0x6f7c6f)),
               .floor = flagstones(),
               .shape = Ceiling::beamed,
               .trim = oldWood(),
               .mouldings = false});
    room.stand(plan::sculleryTable, workTable(plan::sculleryTable.size, pine()));
    room.put(plan::sculleryTable.top(-1), jugAndBasin());
    room.hang(room.west(20.5f, 2.4f), wallShelf(3.2f, Goods::jars));
    const Spot washing = room.against(room.west(24.7f), washCopper());
    room.firelight(washing.point(0, 0.6f, 1.5f), 0.7f);
    room.against(room.north(12.7f), mangle());
    room.put(room.floor(10.4f, 25), bucket());
    // Placed by a floor point rather than by a wall, so the yaw has to be given: the shelves face
    // west.
    room.stand(room.floor(13.7f, 16.2f, plan::west), shelves({3.2f, 2.8f, 0.8f}, pine(), Goods::jars));
    room.put(at(plan::scullery.point(12.5f, 23.2f, 4.95f)), washingLine(10.5f));

    room.pendant(10.8f, 17.6f);
    room.lantern(room.east(23.6f, 3.3f));
    room.markFloor(11.2f, 23.2f, Mark::puddle, 4);
    room.mark(room.south(13, 2.5f), Mark::damp, {2.4f, 3});
    room.cornerWebs(5.4f, 1.8f);
}

}  // namespace scenes::rooms
