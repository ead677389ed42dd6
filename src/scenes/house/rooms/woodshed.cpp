#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void woodshed(Decor& room) {
    room.line({.walls = planks(rgb(0x867560)),
               .floor = earth(),
               .ceiling = planks(rgb(0x6a5d4e)),
               .shape = Ceiling::pitched,
               .trim = oldWood(),
               .mouldings = false});
    room.stand(plan::shedBench, workTable(plan::shedBench.size, oldWood()));
    room.hang(room.north(18.5f, 2), toolBoard());
    // The screen also keeps the far wall out of sight from the yard, where it would be too far off to be drawn.
    const Spot screen = room.stand(room.floor(21.75f, -11.4f, plan::west), boardScreen({8.3f, 6.1f}));
    room.against({screen.inFront(0), screen.yaw}, woodpile({5.2f, 2.3f}));
    room.stand(room.floor(15.3f, -8.2f), choppingBlock());
    room.against(room.north(20.9f), barrel(planks()));
    room.hang(room.east(-18, 1.5f), shackles());

    room.hangingLantern(18.6f, -13.5f, 2.6f);
    room.lantern(room.south(23.4f, 3.3f));
    room.markFloor(17.3f, -15.4f, Mark::blood, 3);
    room.markFloor(16.3f, -11, Mark::leaves, 3);
    room.cornerWebs(4.6f, 2.4f);
    room.candle(plan::shedBench.top(-0.9f));
}

}  // namespace scenes::rooms
