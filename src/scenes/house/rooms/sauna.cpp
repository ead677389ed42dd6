/*
 * Lines the sauna in wood and sets out a stove, benches, a woodpile and a lantern, with one puddle
 * as its only mark.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void sauna(Decor& room) {
    room.line({.walls = planks(rgb(0xaa8b67)),
               .floor = floorboards(rgb(0x85715a)),
               .ceiling = planks(rgb(0x755d46)),
               .shape = Ceiling::beamed,
               .trim = pine(),
               .mouldings = false});
    room.stand(plan::saunaStove, saunaStove());
    // The glow is 1.1 * 1.3 = 1.43 strong and starts 1.3 in front of the stove's spot.
    room.firelight(plan::saunaStove.point(0, 0.8f, 1.3f), 1.1f);
    room.stand(plan::saunaBench, bench(plan::saunaBench.size, pine()));
    room.put(plan::saunaBench.top(-2.6f), bucket());
    room.against(room.east(6.6f), bench({3.6f, 0.9f, 1.2f}, pine()));
    room.hang(room.east(6.6f, 2.3f), wallShelf(2.6f, Goods::linen));
    room.against(room.west(6.6f), woodpile({2.6f, 1.5f}));

    room.lantern(room.south(13.5f, 3.3f));
    room.markFloor(12.6f, 7, Mark::puddle, 3.4f);
}

}  // namespace scenes::rooms
