/*
 * Furnishes a beamed workshop with tools and stores along its walls, then adds two lights, a
 * puddle and webs.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void workshop(Decor& room) {
    // The beams and the frames of the openings share the tinted oak, because the shell paints both
    // with the trim.
    room.line({.walls = rubble(rgb(0xa6a295)),
               .floor = brick(rgb(0x857568)),
               .ceiling = planks(rgb(0x786b5b)),
               .shape = Ceiling::beamed,
               .trim = oak().tinted(rgb(0x695b49)),
               .mouldings = false});
    room.hang(room.south(1, 2), toolBoard());
    room.hang(room.north(1.2f, 3.1f), wallShelf(3.6f, Goods::tins));
    room.against(room.south(-3.6f), shelves({3.4f, 3.7f, 0.9f}, oldWood(), Goods::tins));
    room.against(room.south(-6.7f), barrel(planks()));
    room.against(room.east(17.7f), grindstone());
    room.against(room.east(24), ladder());
    // The Spot is kept so that the candle can stand on the crate.
    const Spot box = room.against(room.west(22.2f), crate({1.6f, 1.3f, 1.3f}));
    room.candle(box.top(0.3f));

    room.pendant(1.2f, 23.2f);
    room.pendant(0, 17.8f);
    room.markFloor(-3, 21.5f, Mark::puddle, 3.4f);
    room.cornerWebs(5.4f, 2.2f);
}

}  // namespace scenes::rooms
