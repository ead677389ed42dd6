/*
 * Papers and furnishes the bedroom, then adds its lights, wear and cobwebs. The bedside table
 * takes its place and size from the plan, while the dresser is set against the south wall here;
 * what stands on either is placed from its Spot and follows it.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void bedroom(Decor& room) {
    room.line({.walls = wallpaper(Pattern::sprigs, rgb(0x8e9387), rgb(0x66484a)),
               .dado = panelling(rgb(0x68736d)),
               .floor = floorboards(),
               .shape = Ceiling::beamed,
               .curtains = cloth(rgb(0x734e50))});
    room.put(room.floor(-11.8f, 6.4f), rug(Weave::rag, {4.6f, 5.8f}, rgb(0xe8d4d0)));
    room.stand(plan::bedsideTable, table(plan::bedsideTable.size, walnut()));
    room.candle(plan::bedsideTable.top(-0.35f, -0.15f));
    room.picture(room.west(5, 3.1f), Subject::sampler, {1.3f, 1.3f});
    room.picture(room.north(-11.3f, 2.1f), Subject::mirror, {1.5f, 1.9f});
    const Spot dresser = room.against(room.south(-11.6f), table({1.7f, 1.3f, 1}, walnut()));
    room.put(dresser.top(), jugAndBasin());
    room.against(room.west(10.3f), chair(walnut(), linen()));

    // This hangs almost over the middle of the rug, which lies at -11.8, 6.4.
    room.pendant(-11.4f, 6.5f);
    room.sconce(room.north(-9.3f, 2.9f));
    room.mark(room.west(10.6f, 2.1f), Mark::tally, {1.9f, 1.9f});
    room.mark(room.east(8.8f, 1.7f), Mark::scratches, {1.2f, 1.6f});
    room.mark(room.west(2.2f, 2.2f), Mark::damp, {3.4f, 2.9f});
    room.cornerWebs(5.1f, 2);
    room.peel(room.south(-16.6f, 3.5f));
    room.peel(room.north(-7.5f, 3.6f));
}

}  // namespace scenes::rooms
