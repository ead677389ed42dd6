/*
 * Furnishes the second bedroom and the crawl hole. The bedroom gets furniture, three sconces and
 * much decay, the hole only candles, a tally and small webs hung low.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void secondBedroom(Decor& room) {
    room.line({.walls = wallpaper(Pattern::ferns, rgb(0x948464), rgb(0x635f43)),
               .floor = floorboards(rgb(0x735d49)),
               .curtains = cloth(rgb(0x5a6474))});
    room.put(room.floor(0.4f, 4.8f), rug(Weave::medallion, {4.6f, 3.2f}, rgb(0xb8d0d8)));
    room.against(room.west(4.9f), rockingChair());
    room.picture(room.west(4.6f, 2.7f), Subject::child, {1.2f, 1.5f});
    room.hang(room.south(-3.1f, 3), cross(1.3f));
    room.hang(room.north(-0.2f, 1.2f), coatHooks());

    room.sconce(room.east(4, 2.9f));
    room.sconce(room.west(2.4f, 3));
    // At 4.4 wide about x = 0, the damp reaches x = 2.2, so it lies behind the sconce at 1.7.
    room.mark(room.north(0, 2.2f), Mark::damp, {4.4f, 2.9f});
    room.markFloor(3.6f, 4, Mark::scratches, 1.6f);
    room.cornerWebs(5.1f, 1.8f);
    room.peel(room.west(7.3f, 3.2f));
    room.peel(room.south(-0.8f, 3.8f));
    room.sconce(room.north(1.7f, 3));
}

void crawlHole(Decor& room) {
    room.line({.walls = planks(rgb(0x857661)),
               .floor = floorboards(rgb(0x786c5c)),
               .ceiling = planks(),
               .trim = oldWood(),
               .mouldings = false});
    room.candles(plan::crawlHole.point(7.9f, 4.85f));
    room.mark(room.south(7, 0.3f), Mark::tally, {1.5f, 1.5f});
    // From 2.1 the largest webs hang down to 1.2 above the floor.
    room.cornerWebs(2.1f, 0.9f);
}

}  // namespace scenes::rooms
