/*
 * Tiles the bathroom and furnishes it with fixtures along the walls, a washstand, a light and
 * stains. The washstand takes its place and size from the plan, so the jug on it follows when the
 * plan changes.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void bathroom(Decor& room) {
    room.line({.walls = wallTiles(rgb(0xb5bbb2)),
               .dado = wallTiles(rgb(0x567872)),
               .floor = chequer(rgb(0xb9bfbc)),
               .trim = paintedWood(rgb(0x8e978e))});
    room.against(room.south(15.5f), bathtub());
    room.against(room.north(14.8f), lavatory());
    room.stand(plan::washstand, table(plan::washstand.size, paintedWood()));
    room.put(plan::washstand.top(-0.45f), jugAndBasin());
    room.picture(room.east(6.5f, 2.1f), Subject::mirror, {1.4f, 1.7f});
    room.hang(room.east(3.6f, 2.2f), wallShelf(1.8f, Goods::jars));
    room.put(room.floor(10.2f, 1.2f), bucket());

    room.pendant(14, 4.5f, 1.1f, rgb(0xe7eacd));
    // Centred 0.1 from the bathtub on the same wall, so the two belong together when either is
    // moved.
    room.mark(room.south(15.6f, 1.7f), Mark::damp, {4, 3.4f});
    room.mark(room.east(1.5f, 1.7f), Mark::hands, {1.7f, 2});
    room.markFloor(14.8f, 2.8f, Mark::puddle, 3.6f);
    room.cornerWebs(5.1f, 1.6f);
}

}  // namespace scenes::rooms
