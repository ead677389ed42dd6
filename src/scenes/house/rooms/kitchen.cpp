/*
 * Furnishes the kitchen around the range, whose returned spot also places its firelight. Things
 * set against the walls block the way, while the shelves, broom and pan rack do not.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void kitchen(Decor& room) {
    room.line({.walls = plaster(rgb(0xb9b095)),
               .dado = wallTiles(rgb(0xa1b1a6)),
               .floor = chequer(rgb(0xae8e77)),
               .shape = Ceiling::beamed,
               .trim = oak().tinted(rgb(0x755d46)),
               .curtains = ticking()});
    const Spot range = room.against(room.west(9.3f), kitchenRange());
    room.firelight(range.point(-0.7f, 0.8f, 1.2f), 0.9f);
    room.stand(plan::kitchenTable, workTable(plan::kitchenTable.size, pine()));
    room.put(plan::kitchenTable.top(-0.9f, 0.3f), bottles());
    // Placed at ceiling height, so the mesh has to hang down from its own origin.
    room.put(room.overhead(11.6f, 6), panRack());
    room.against(room.south(7.2f), sink());
    room.hang(room.south(13.6f, 2.3f), wallShelf(3, Goods::plates));
    // Same x as the plates and 1.1 higher, which is all the room the lower shelf and its goods
    // have.
    room.hang(room.south(13.6f, 3.4f), wallShelf(2.8f, Goods::jars));
    room.against(room.south(16.7f), sacks());
    room.hang(room.north(16, 2.8f), wallShelf(2.2f, Goods::tins));
    room.hang(room.south(11.85f), broom());

    room.pendant(14.4f, 4.6f);
    room.pendant(9.2f, 7.4f);
    room.mark(room.east(8, 2.4f), Mark::damp, {3, 2.7f});
    room.markFloor(12.6f, 4.2f, Mark::blood, 2.4f);
    room.cornerWebs(5.1f, 1.6f);
    room.peel(room.north(7.9f, 3.9f));
}

}  // namespace scenes::rooms
