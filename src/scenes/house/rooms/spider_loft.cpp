#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void spiderLoft(Decor& room) {
    room.line({.walls = planks(rgb(0x74786c)), .floor = floorboards(rgb(0x807c6c)), .ceiling = planks(rgb(0x64645a)),
               .shape = Ceiling::pitched, .trim = oldWood(), .mouldings = false, .ambient = rgb(0x404c4c)});
    room.stand(plan::loftCrate, crate(plan::loftCrate.size));
    room.candle(plan::loftCrate.top(-0.6f, -0.3f));
    room.against(room.east(22.5f), dustSheet({3, 2, 1.4f}));
    room.against(room.north(-9.4f), barrel(planks(rgb(0x74705e))));
    for (Vec2 place : {Vec2(-13.4f, 23.4f), Vec2(-10.4f, 20), Vec2(-14.4f, 16.6f), Vec2(-9, 17.2f)})
        room.put(room.overhead(place.x, place.y), cocoon(3.7f));
    room.put(room.floor(-16.4f, 19.6f, 70), bones());
    room.put(room.floor(-11.6f, 12.4f, -30), bones());

    room.hangingLantern(-12, 14.6f, 2.6f);
    room.lantern(room.west(17.4f, 2.9f));
    room.markFloor(-15.6f, 21.6f, Mark::blood, 3.4f);
    room.cornerWebs(4.7f, 4.2f);
    for (float z : {15.6f, 20.0f, 24.0f}) {
        room.web(plan::spiderLoft.point(plan::spiderLoft.westX(), z, 4.9f), 0, 3.2f);
        room.web(plan::spiderLoft.point(plan::spiderLoft.eastX(), z + 0.6f, 4.9f), 180, 3.6f);
    }
}

void spiderDen(Decor& room) {
    room.line({.walls = planks(rgb(0x54584e)), .floor = earth(), .ceiling = planks(), .trim = oldWood(), .mouldings = false});
    room.put(room.floor(-21, 23.2f, 100), bones());
    room.cornerWebs(2.6f, 2.4f);
}

}  // namespace scenes::rooms
