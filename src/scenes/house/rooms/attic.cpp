/*
 * Furnishes six rooms, from the box room under the roof to the duct. Each function gives the room
 * its surfaces with line before it adds furniture, lights and marks. Positions are plan
 * coordinates: a north or south wall takes an x, an east or west wall a z, sometimes followed by a
 * height. Where a piece's Spot is kept, the things placed from it follow when the piece moves.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

namespace {

shell::Finish underTheRoof(const art::Paint& walls) {
    // Designated initialisers must follow the order in which Finish declares its members, and
    // members left out keep their defaults.
    return {.walls = walls,
            .floor = floorboards(rgb(0x867a69)),
            .ceiling = planks(rgb(0x786b5b)),
            .shape = Ceiling::pitched,
            .trim = oak().tinted(rgb(0x695b49)),
            .mouldings = false};
}

}  // namespace

void boxRoom(Decor& room) {
    room.line(underTheRoof(planks(rgb(0x8f8067))));
    const Spot chimney = room.stand(room.floor(-1, 18.5f), chimneyStack(7));
    room.stand(plan::boxRoomTrunk, trunk(plan::boxRoomTrunk.size, leather(rgb(0x425249))));
    room.against(room.west(17.2f), dustSheet({2.2f, 3.4f, 1.2f}));
    room.against(room.south(-3.6f), dustSheet({3, 1.9f, 1.2f}));
    const Spot box = room.against(room.north(-1.4f), crate({1.6f, 1.3f, 1.3f}));
    room.put(box.top(), birdcage());
    const Spot lower = room.against(room.north(2.7f), crate({1.5f, 1.2f, 1.1f}));
    // The upper crate is 1 by 0.9 on a lower one of 1.5 by 1.1, and the yaw of 170 sets it 10
    // degrees off square.
    room.stand({lower.top(), 170}, crate({1, 0.9f, 0.9f}));
    room.picture(room.west(22.8f), Subject::widow, {1.5f, 1.9f});

    room.hangingLantern(0.5f, 13.8f, 2.6f);
    room.lantern({chimney.point(0, 2.9f, 0.8f), plan::north});
    // A Spot's point takes sideways, up and depth, here 0.8 across and 5 up, while a room's point
    // takes x, z and then the height.
    room.web(chimney.point(0.8f, 5, 0), 0, 2);
    room.cornerWebs(4.6f, 2.6f);
    room.candles(plan::boxRoom.point(6.3f, 11.7f));
}

void eaves(Decor& room) {
    room.line(underTheRoof(planks(rgb(0x7f705c))));
    room.stand(plan::eavesCrate, crate(plan::eavesCrate.size));
    room.candles(plan::eaves.point(1.25f, 1.5f));
    room.lantern(room.west(9.4f, 3.3f));
    room.mark(room.east(6.5f, 0.8f), Mark::damp, {4.6f, 3.9f});
    room.web(plan::eaves.point(-1.75f, 4.2f, 4.7f), 0, 2);
}

void hoistShaft(Decor& room) {
    room.line({.walls = brick(rgb(0x755a4f)),
               .floor = flagstones(),
               .ceiling = planks(),
               .trim = oldWood(),
               .mouldings = false});
    room.put(room.overhead(-4, 28.6f), hoist(20));
    room.put(room.floor(-3.4f, 28.8f, 160), bones());
    // The lanterns hang about 8 apart, so that light reaches the shaft at the bottom, the middle
    // and the top.
    for (float up : {2.8f, 11.0f, 19.5f}) room.lantern(room.east(28, up));
    room.markFloor(-4, 27.9f, Mark::blood, 2.4f);
}

void cell(Decor& room) {
    room.line(underTheRoof(brick(rgb(0x887d71))));
    const float doorWest = plan::cageDoor.bounds().min.x, doorEast = plan::cageDoor.bounds().max.x;
    // The bars fill the space from the height `up` to 6.6, so a lower edge at 4 gives a panel 2.6
    // high. `from` must lie west of `to`, or the width turns negative.
    const auto fence = [&](float from, float to, float up) {
        const Vec3 size{to - from, 6.6f - up, 0.3f};
        room.stand({plan::cell.point((from + to) / 2, plan::cageZ, up), plan::north, size}, bars(Vec2(size)));
    };
    // Three panels leave just the doorway free: one from the floor on each side of the cage door,
    // and one above it that starts at the door's height.
    fence(plan::cell.westX(), doorWest, 0);
    fence(doorWest, doorEast, plan::cageDoor.size.y);
    fence(doorEast, plan::cell.eastX(), 0);

    room.stand(plan::cellCot, cot(plan::cellCot.size));
    room.hang(room.east(16.4f, 1.5f), shackles());
    room.put(room.floor(16.9f, 17.9f), bucket());
    const Spot guardTable = room.against(room.north(15.9f), workTable({2.4f, 1.3f, 1.2f}, oldWood()));
    room.put(guardTable.top(0.5f), bottles());
    room.candle(guardTable.top(-0.6f, 0.2f));
    room.against(room.north(13.9f), stool());

    room.pendant(12.5f, 14, 2.4f, rgb(0xdde6ce));
    room.lantern(room.north(12.6f, 3.3f));
    room.lantern(room.east(18, 3.3f));
    room.mark(room.west(14.6f, 1.5f), Mark::tally, {2.4f, 2.4f});
    room.markFloor(15.6f, 16.2f, Mark::blood, 2.8f);
    room.cornerWebs(4.6f, 2.2f);
    room.against(room.east(24.6f), barrel(planks()));
}

void crawlSpace(Decor& room) {
    room.line({.walls = planks(rgb(0x7f705c)),
               .floor = floorboards(rgb(0x786c5c)),
               .ceiling = planks(rgb(0x786b5b)),
               .trim = oldWood(),
               .mouldings = false});
    room.candles(plan::crawlSpace.point(7, 28.3f));
    room.mark(room.north(5.5f, 0.3f), Mark::damp, {1.8f, 1.5f});
    room.cornerWebs(2.1f, 0.9f);
}

void duct(Decor& room) {
    const art::Paint sheetMetal = sheetIron(rgb(0x888e90));
    room.line({.walls = sheetMetal, .floor = sheetMetal, .ceiling = sheetMetal, .trim = steel(), .mouldings = false});
    room.candles(plan::duct.point(14.25f, 0.8f));
    room.candle(plan::duct.point(15.95f, 9.2f));
    room.cornerWebs(2.1f, 0.9f);
}

}  // namespace scenes::rooms
