/*
 * Lines and furnishes tunnels, a crypt and a tiled chamber. The dug passages share the finish from
 * dugOut, while the two chambers spell out vaulted ones of their own. Each function lines its room
 * before it places props, lights or marks, and small things on a tomb are placed through that
 * tomb's Spot.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

namespace {

// Leaves the shape at its default, plain, so the planks become a flat ceiling without beams and
// the stone trim shows only around the openings.
shell::Finish dugOut() {
    return {.walls = rubble(rgb(0x817868)),
            .floor = earth(),
            .ceiling = planks(rgb(0x665a4c)),
            .trim = stone(),
            .mouldings = false};
}

}  // namespace

void northTunnel(Decor& room) {
    room.line(dugOut());
    // The props stand 2.6 apart, and the web below shares its z of 1.6 with the middle one.
    for (float z : {-1.0f, 1.6f, 4.2f}) room.put(room.floor(-1.5f, z), pitProps({4, 5}));
    room.lantern(room.east(0.3f, 3.3f));
    room.web(plan::northTunnel.point(-3.4f, 1.6f, 4.6f), 0, 2);
    room.markFloor(-1.5f, 2, Mark::puddle, 2.8f);
}

void crypt(Decor& room) {
    room.line({.walls = ashlar(rgb(0x868982)),
               .floor = flagstones(rgb(0x7a7d78)),
               .ceiling = rubble(rgb(0x868982)),
               .shape = Ceiling::vaulted,
               .trim = stone(),
               .mouldings = false});
    room.stand(plan::cryptTomb, tomb(plan::cryptTomb.size));
    room.candles(plan::cryptTomb.top(-1.3f));
    room.hang(room.west(-9, 2), cross(2.6f));
    room.against(room.south(-1.5f), shelves({3.6f, 3.6f, 0.8f}, stone(), Goods::skulls));
    // Narrower by the old door, so that its open leaf leaves no gap too small to walk out of.
    room.against(room.north(2.3f), shelves({3, 3.6f, 0.8f}, stone(), Goods::skulls));
    // The Spot is kept because the candles and bones lie on this tomb's top, wherever the wall
    // puts it.
    const Spot lesserTomb = room.against(room.east(-8.1f), tomb({3.2f, 1.2f, 1.5f}));
    room.candles(lesserTomb.top(-1.1f));
    room.put(lesserTomb.top(0.2f), bones(), plan::west);
    room.candles(plan::crypt.point(1.4f, -13.8f));
    room.candles(plan::crypt.point(5.4f, -3.6f));

    room.grating(2.4f, -8.75f);
    room.markFloor(0, -10.4f, Mark::puddle, 4.4f);
    room.cornerWebs(4.4f, 2.8f);
    room.mark(room.north(-4.4f, 1.3f), Mark::hands, {1.7f, 2});
    room.lantern(room.north(0.5f, 3.2f));
}

void eastTunnel(Decor& room) {
    room.line(dugOut());
    // The props follow one another along x here, 3.5 apart, so they are turned east; the web hangs
    // at the middle one's x of 14.
    for (float x : {10.5f, 14.0f, 17.5f}) room.put(room.floor(x, -4.75f, plan::east), pitProps({4, 5}));
    room.grating(12.25f, -4.75f);
    room.lantern(room.south(20.4f, 3.3f));
    room.put(room.floor(15.6f, -6.2f), bones());
    room.web(plan::eastTunnel.point(14, -2.9f, 4.6f), 90, 2);
    room.markFloor(13, -4.4f, Mark::puddle, 3);
    room.candles(plan::eastTunnel.point(9.4f, -6.3f));
}

void tileChamber(Decor& room) {
    room.line({.walls = ashlar(rgb(0x9d9683)),
               .floor = chequer(rgb(0x989485)),
               .ceiling = brick(),
               .shape = Ceiling::vaulted,
               .trim = stone(),
               .mouldings = false});
    room.hang(room.east(2.4f, 2), wallShelf(3.4f, Goods::skulls));
    // These candles and the next stand 2.9 to either side of the grating's x of 22.
    room.candles(plan::tileChamber.point(24.9f, 4.8f));
    room.candles(plan::tileChamber.point(19.1f, 4.8f));
    room.grating(22, 3.4f);
    room.cornerWebs(4.4f, 2);
}

void shedFoot(Decor& room) {
    room.line(dugOut());
    room.lantern(room.east(-8.4f, 3.9f));
}

}  // namespace scenes::rooms
