/*
 * Furnishes the two landings, which follow much the same order of work: lining, rug, table, things
 * along the walls, main lights, then decay. The plan gives each table's spot and size, so mesh and
 * collider agree, and what lies on it is placed with top().
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void landing(Decor& room) {
    room.line({.walls = wallpaper(Pattern::stripes, rgb(0x643e3a), rgb(0x8b6a56)),
               .dado = panelling(rgb(0x644c3a)),
               .floor = floorboards(rgb(0x7c6249)),
               .curtains = velvet(rgb(0x837047))});
    // Turned to the east, the runner's length of 8 lies along x.
    room.put(room.floor(0.5f, 23.4f, plan::east), rug(Weave::runner, {2.4f, 8}, rgb(0xc0c8d8)));
    room.stand(plan::landingTable, table(plan::landingTable.size, walnut()));
    room.put(plan::landingTable.top(-0.7f, 0.15f), bottles());
    room.against(room.north(-2.4f), chair(walnut(), velvet()));
    room.picture(room.west(14.6f, 2.3f), Subject::child, {1.5f, 1.9f});
    // The larger portrait hangs 0.4 lower, so that all three centres are level: 1.9 + 1.35 + 0.1
    // and 2.3 + 0.95 + 0.1 both give 3.35.
    room.picture(room.west(17.5f, 1.9f), Subject::widow, {2.1f, 2.7f});
    room.picture(room.west(20.4f, 2.3f), Subject::parson, {1.5f, 1.9f});

    room.chandelier(-1, 17.5f);
    room.sconce(room.south(5.3f, 3));
    room.sconce(room.south(-1.7f, 3.2f));
    room.sconce(room.north(4.4f, 3));
    room.sconce(room.north(-2.4f, 3));
    room.mark(room.north(-4, 2.2f), Mark::damp, {3, 2.9f});
    room.cornerWebs(5.1f, 1.9f);
    room.peel(room.north(-4.2f, 3.3f));
}

void backLanding(Decor& room) {
    room.line({.walls = wallpaper(Pattern::sprigs, rgb(0x969377), rgb(0x5f6850)),
               .dado = planks(rgb(0x6f7c6f)),
               .floor = floorboards(rgb(0x857661)),
               .shape = Ceiling::beamed,
               .trim = oldWood(),
               .curtains = linen()});
    room.put(room.floor(11.3f, 17.5f), rug(Weave::rag, {2.6f, 10}));
    room.stand(plan::linenTable, table(plan::linenTable.size, pine()));
    room.oilLamp(plan::linenTable.top(-0.9f));
    room.picture(room.west(17.5f, 2.7f), Subject::sampler, {1.3f, 1.3f});
    // At 2.8 wide the shelves cover z from 12.9 to 15.7 and from 19.3 to 22.1, which leaves the
    // sampler at 17.5 in the middle of the gap.
    for (float z : {14.3f, 20.7f})
        room.against(room.west(z), shelves({2.8f, 3.8f, 0.9f}, paintedWood(rgb(0x9a9f90)), Goods::linen));
    room.against(room.north(16.3f), dustSheet({2.2f, 2.1f, 1.4f}));
    room.picture(room.east(17.5f, 2.2f), Subject::moor, {2.6f, 1.7f});
    room.hang(room.south(14.8f), broom());

    room.sconce(room.south(13.6f, 3));
    room.sconce(room.east(21.6f, 2.6f));
    room.mark(room.east(14.4f, 2.2f), Mark::damp, {3.2f, 2.9f});
    room.cornerWebs(5.1f, 2);
    room.peel(room.north(9.2f, 3.4f));
    room.peel(room.south(16.4f, 3.5f));
}

}  // namespace scenes::rooms
