/*
 * Furnishes the boiler room around a furnace on its north wall, then adds pipes, lights, puddles
 * and stores. The firelight is placed from the furnace's Spot and follows it along the wall, while
 * the pipes run through fixed plan coordinates.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void boilerRoom(Decor& room) {
    room.line({.walls = brick(rgb(0x825f50)),
               .floor = flagstones(rgb(0x7b7872)),
               .ceiling = plaster(rgb(0x7a766d)),
               .shape = Ceiling::beamed,
               .trim = stone(),
               .mouldings = false});
    const Spot furnace = room.against(room.north(10.6f), boiler());
    room.firelight(furnace.point(0, 1.2f, 2), 1.6f);
    room.stand(room.floor(7, 24.2f), heap(1.45f, stone(rgb(0x38383b))));
    room.put(room.floor(12.7f, 23.4f), bucket());
    const auto point = [](float x, float z, float up) { return plan::boilerRoom.point(x, z, up); };
    // The points are already positions in the house, so the pipe is put at zero; another origin
    // would shift the whole run. It stays 4.8 up all the way.
    room.put(Vec3(0), pipe({point(10, 25.4f, 4.8f), point(5.55f, 25.4f, 4.8f), point(5.55f, 11.55f, 4.8f),
                            point(17.7f, 11.55f, 4.8f)},
                           0.16f));
    // This one rises from the floor at z 21.6, runs along at 4.4 and comes down again at z 13.6.
    room.put(Vec3(0), pipe({point(17.5f, 21.6f, 0), point(17.5f, 21.6f, 4.4f), point(17.5f, 13.6f, 4.4f),
                            point(17.5f, 13.6f, 0)},
                           0.12f));
    room.hang(room.south(9.8f, 2.9f), cross(1.6f));
    room.candles(point(7.1f, 11.8f, 0));

    room.pendant(13.6f, 15.4f);
    room.lantern(room.west(18.7f, 3.3f));
    room.lantern(room.east(18.4f, 3.3f));
    room.markFloor(8.8f, 22.4f, Mark::puddle, 4.6f);
    room.markFloor(15, 18.4f, Mark::puddle, 3);
    room.cornerWebs(5.4f, 2.2f);
    room.hang(room.east(13.9f, 2), wallShelf(2.2f, Goods::tins));
    room.against(room.west(15.2f), barrel(rust()));
    room.hang(room.north(16.4f), broom());
}

}  // namespace scenes::rooms
