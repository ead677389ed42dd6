/*
 * Lines the hall, furnishes it and lights it with a chandelier and five sconces. The coat hooks
 * and the antlers above them share a wall coordinate. The damp, scratches, hands and webs are
 * gathered in the Decor until its marks are finished.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void hall(Decor& room) {
    room.line({.walls = wallpaper(Pattern::damask, rgb(0x623432), rgb(0x8d5e4d)),
               .dado = panelling(rgb(0x644c3a)),
               .floor = chequer(),
               .shape = Ceiling::beamed});
    room.put(room.floor(1.5f, 19.2f), rug(Weave::runner, {3.2f, 9}));
    room.stand(plan::hallTable, table(plan::hallTable.size, mahogany()));
    room.put(plan::hallTable.top(-0.8f), deadFlowers());
    room.stand(room.floor(-1.68f, 16.4f, plan::east), settle(3, walnut()));
    room.hang(room.north(-4.1f, 1), coatHooks());
    room.picture(room.west(20.6f, 2.9f), Subject::child, {1.4f, 1.8f});
    room.hang(room.north(-4.1f, 3.5f), antlers());

    // The shorter drop of 0.8 puts the flames 1 below the ceiling.
    room.chandelier(2.4f, 18.3f, 0.8f);
    room.sconce(room.north(-1.4f, 3.3f));
    room.sconce(room.north(5.8f, 3.3f));
    room.sconce(room.east(17.2f, 3));
    room.sconce(room.south(3.8f, 3.3f));
    room.sconce(room.west(22.1f, 3.4f));
    room.mark(room.east(22, 2.3f), Mark::damp, {3.5f, 2.8f});
    room.markFloor(3.9f, 24, Mark::scratches, 1.6f);
    room.cornerWebs(5.1f, 1.9f);
    room.mark(room.east(12.9f, 1.9f), Mark::hands, {1.1f, 1.4f});
}

}  // namespace scenes::rooms
