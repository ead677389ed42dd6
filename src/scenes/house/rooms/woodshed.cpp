#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void woodshed(Decor& room) {
    room.line({.walls = planks(rgb(0x8c7458)), .floor = earth(), .ceiling = planks(rgb(0x6e5c48)), .shape = Ceiling::pitched,
               .trim = oldWood(), .mouldings = false, .ambient = rgb(0x444854)});
    room.stand(plan::shedBench, workTable(plan::shedBench.size, oldWood()));
    room.hang(room.north(18.5f, 2), toolBoard());
    room.stand(room.floor(21.3f, -11.6f, plan::west), woodpile({5.2f, 2.3f}));
    room.stand(room.floor(15.3f, -8.2f), choppingBlock());
    room.against(room.north(21.1f), barrel(planks()));
    room.hang(room.east(-18, 1.5f), shackles());

    room.hangingLantern(18.6f, -13.5f, 2.6f);
    room.lantern(room.south(23.4f, 2.9f));
    room.markFloor(17.3f, -15.4f, Mark::blood, 3);
    room.markFloor(15.8f, -11, Mark::leaves, 3);
    room.cornerWebs(4.6f, 2.4f);
}

}  // namespace scenes::rooms
