/*
 * Furnishes the sewing room and gives out its wallpaper as a function, which the lining calls too,
 * so that anything papered with it matches the walls. The table from the plan carries the machine
 * and the oil lamp.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

art::Paint sewingRoomPaper() { return wallpaper(Pattern::trellis, rgb(0x6f5968), rgb(0xa4929a)); }

void sewingRoom(Decor& room) {
    room.line({.walls = sewingRoomPaper(),
               .floor = floorboards(rgb(0x927b61)),
               .shape = Ceiling::beamed,
               .curtains = linen()});
    room.put(room.floor(-12, 19.6f), rug(Weave::roses, {5.4f, 5.4f}, rgb(0xd8c8e8)));
    room.stand(plan::sewingTable, table(plan::sewingTable.size, walnut()));
    room.put(plan::sewingTable.top(-0.3f, 0.15f), sewingMachine(), plan::south);
    room.oilLamp(plan::sewingTable.top(-1.3f, 0.2f));
    room.against(room.north(-9.7f), shelves({2.6f, 3.7f, 0.8f}, oak(), Goods::bolts));
    room.against(room.south(-12.7f), spinningWheel());
    room.against(room.south(-7.8f), sofa(1.6f, velvet(rgb(0x5a6474))));
    room.picture(room.east(17, 2.3f), Subject::sampler, {1.5f, 1.5f});
    // The mirror's centre is at 1.2 + 1.4 + 0.1 = 2.7, so its 2.8 of height spans 1.3 to 4.1.
    room.picture(room.west(24.2f, 1.2f), Subject::mirror, {1.3f, 2.8f});

    room.pendant(-11.8f, 18.2f);
    room.sconce(room.west(17.6f, 3));
    room.mark(room.east(20.6f, 2.3f), Mark::damp, {3, 2.8f});
    room.cornerWebs(5.1f, 2);
    room.peel(room.north(-16.3f, 3.8f));
    room.peel(room.east(14.6f, 3.4f));
}

}  // namespace scenes::rooms
