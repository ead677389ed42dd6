/*
 * Dresses the head and foot of the cellar stairs: each function lines its room, then adds wall
 * lanterns and marks, which stay unseen until the caller runs finishMarks().
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void cellarHead(Decor& room) {
    room.line({.walls = brick(rgb(0x988c7e)),
               .floor = flagstones(),
               .shape = Ceiling::beamed,
               .trim = oldWood(),
               .mouldings = false});
    room.hang(room.south(20.2f, 2.2f), wallShelf(2.4f, Goods::jars));
    room.lantern(room.east(12, 3.3f));
    // The damp reaches from its lower edge at 1.4 up to 5.4 above the floor.
    room.mark(room.north(20, 1.4f), Mark::damp, {3.4f, 4});
    room.cornerWebs(5.4f, 2);
    room.mark(room.east(9.8f, 1.2f), Mark::hands, {1.7f, 2});
    room.lantern(room.west(18, 0.9f));
}

void cellarFoot(Decor& room) {
    room.line({.walls = rubble(), .floor = flagstones(), .ceiling = rubble(), .trim = stone(), .mouldings = false});
    room.lantern(room.north(20, 3.3f));
    room.markFloor(20, 23.9f, Mark::puddle, 2.4f);
}

}  // namespace scenes::rooms
