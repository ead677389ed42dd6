#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void sewingRoom(Decor& room) {
    room.line({.walls = wallpaper(Pattern::trellis, rgb(0x74566a), rgb(0xa8909a)), .floor = floorboards(rgb(0x9a7a56)),
               .shape = Ceiling::beamed, .curtains = linen()});
    room.put(room.floor(-12, 19.6f), rug({5.4f, 5.4f}, rgb(0x46585c), rgb(0x6a3a4c)));
    room.stand(plan::sewingTable, table(plan::sewingTable.size, walnut()));
    room.put(plan::sewingTable.top(-0.3f, 0.15f), sewingMachine(), plan::south);
    room.oilLamp(plan::sewingTable.top(-1.3f, 0.2f));
    room.against(room.north(-9.7f), shelves({2.6f, 3.7f, 0.8f}, oak(), Goods::bolts));
    room.against(room.south(-12.7f), spinningWheel());
    room.against(room.south(-7.8f), sofa(1.6f, velvet(rgb(0x56647a))));
    room.hang(room.east(17, 2.3f), framed(Subject::sampler, {1.5f, 1.5f}));
    room.hang(room.west(24.2f, 1.2f), framed(Subject::mirror, {1.3f, 2.8f}));

    room.pendant(-11.8f, 18.2f);
    room.sconce(room.west(17.6f, 3));
    room.mark(room.east(20.6f, 2.3f), Mark::damp, {3, 2.8f});
    room.cornerWebs(5.1f, 2);
}

}  // namespace scenes::rooms
