#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void landing(Decor& room) {
    room.line({.walls = wallpaper(Pattern::stripes, rgb(0x6e3a34), rgb(0x94684c)), .dado = panelling(rgb(0x6b4a32)),
               .floor = floorboards(rgb(0x84603e)), .curtains = velvet(rgb(0x8a7038))});
    room.put(room.floor(0.5f, 23.4f, plan::east), rug({2.4f, 8}, rgb(0x34465e), rgb(0x7e2c2a)));
    room.stand(plan::landingTable, table(plan::landingTable.size, walnut()));
    room.put(plan::landingTable.top(-0.8f), deadFlowers());
    room.against(room.north(-2.4f), chair(walnut(), velvet()));
    room.hang(room.west(14.6f, 2.3f), framed(Subject::child, {1.5f, 1.9f}));
    room.hang(room.west(17.5f, 1.9f), framed(Subject::widow, {2.1f, 2.7f}));
    room.hang(room.west(20.4f, 2.3f), framed(Subject::parson, {1.5f, 1.9f}));

    room.chandelier(-2.6f, 17.5f);
    room.sconce(room.south(5.3f, 3));
    room.sconce(room.south(-1.7f, 3.2f));
    room.sconce(room.north(4.4f, 3));
    room.mark(room.north(-4, 2.2f), Mark::damp, {3, 2.9f});
    room.cornerWebs(5.1f, 1.9f);
}

void backLanding(Decor& room) {
    room.line({.walls = wallpaper(Pattern::sprigs, rgb(0x98946e), rgb(0x5e6a4a)), .dado = planks(rgb(0x6d7e6c)),
               .floor = floorboards(rgb(0x8a7658)), .shape = Ceiling::beamed, .trim = oldWood(), .curtains = linen()});
    room.put(room.floor(11.3f, 17.5f), rug({2.6f, 10}, rgb(0x5c6444), rgb(0x6a4630)));
    room.stand(plan::linenTable, table(plan::linenTable.size, pine()));
    room.oilLamp(plan::linenTable.top(-0.9f));
    room.hang(room.west(17.5f, 2.7f), framed(Subject::sampler, {1.3f, 1.3f}));
    for (float z : {14.3f, 20.7f}) room.against(room.west(z), shelves({2.8f, 3.8f, 0.9f}, paintedWood(rgb(0x9aa08c)), Goods::linen));
    room.against(room.north(16.3f), dustSheet({2.2f, 2.1f, 1.4f}));
    room.hang(room.east(17.5f, 2.2f), framed(Subject::moor, {2.6f, 1.7f}));
    room.hang(room.south(14.8f), broom());

    room.sconce(room.south(13.6f, 3));
    room.sconce(room.east(21.6f, 2.6f));
    room.mark(room.east(14.4f, 2.2f), Mark::damp, {3.2f, 2.9f});
    room.cornerWebs(5.1f, 2);
}

}  // namespace scenes::rooms
