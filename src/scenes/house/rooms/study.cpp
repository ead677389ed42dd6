/*
 * Furnishes three rooms through the Decor handed in: each function lines its room first, then sets
 * pieces at coordinates taken from the plan or measured along the room's walls. Whatever lies on a
 * piece of furniture is placed through that piece's own Spot, either the plan's or the one
 * returned when the piece was set against a wall, so that it follows the piece when that moves.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void study(Decor& room) {
    // With a dado given, the shell starts the wallpaper only at the top of the panelling. The trim
    // keeps its default walnut, which the ceiling beams take too.
    room.line({.walls = wallpaper(Pattern::ferns, rgb(0x494939), rgb(0x7b7754)),
               .dado = panelling(rgb(0x644c3a)),
               .floor = parquet(rgb(0x725842)),
               .shape = Ceiling::beamed,
               .curtains = velvet()});
    room.put(room.floor(-22.8f, 11.2f), rug(Weave::medallion, {4.6f, 6.6f}, rgb(0xb8c4b8)));
    room.stand(plan::studyDesk, desk(plan::studyDesk.size));
    room.oilLamp(plan::studyDesk.top(-1.25f, -0.2f));
    room.put(plan::studyDesk.top(-0.3f, 0.2f), papers(), plan::east);
    room.stand(room.floor(-25.75f, 11.7f, plan::west), chair(walnut(), leather()));
    room.picture(room.west(11, 2.6f), Subject::parson, {1.4f, 1.8f});
    room.against(room.west(8), globe());

    room.against(room.east(11), shelves({3.8f, 4.5f, 0.8f}, walnut(), Goods::books));
    room.against(room.south(-26.3f), shelves({2.8f, 4.5f, 0.8f}, walnut(), Goods::books));
    room.against(room.north(-19.4f), shelves({2.2f, 4.5f, 0.8f}, walnut(), Goods::books));

    room.sconce(room.west(16.6f, 3));
    room.pendant(-23.4f, 14.4f);
    room.sconce(room.south(-19.9f, 3));
    room.markFloor(-22.6f, 16.6f, Mark::scratches, 1.8f);
    room.cornerWebs(5.1f, 1.8f);
    room.peel(room.west(7, 3.6f));
}

void oratory(Decor& room) {
    room.line({.walls = ashlar(rgb(0x989488)),
               .floor = flagstones(),
               .ceiling = plaster(rgb(0x5a6480)),
               .shape = Ceiling::vaulted,
               .trim = stone(),
               .mouldings = false});
    // The Spot is kept because the candelabra stand on its top, 0.95 to either side.
    const Spot shrine = room.against(room.east(21), altar({2.6f, 1.4f, 1.1f}));
    room.hang(room.east(21, 2), cross(2.4f));
    for (float x : {-0.95f, 0.95f}) room.candelabrum(shrine.top(x), plan::west);
    room.against(room.south(-22), settle(3, walnut()));
    room.candles(plan::oratory.point(-27.1f, 19.2f));
    room.cornerWebs(4.4f, 1.8f);
}

void reliquary(Decor& room) {
    room.line({.walls = rubble(), .floor = flagstones(), .ceiling = rubble(), .trim = stone(), .mouldings = false});
    room.stand(plan::reliquaryAltar, altar(plan::reliquaryAltar.size));
    room.hang(room.north(-24.5f, 2), wallShelf(3.4f, Goods::skulls));
    room.candles(plan::reliquaryAltar.top(0.85f));
    room.cornerWebs(4.5f, 1.8f);
}

}  // namespace scenes::rooms
