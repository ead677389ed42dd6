/*
 * Dresses the spider's loft and its den. The loft is furnished through Decor alone, with cocoons
 * from the ceiling and webs along both sides. The den also adds a light directly, as Decor's one
 * light without a fitting has a fixed colour.
 */
#include "engine/render/lighting.h"
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void spiderLoft(Decor& room) {
    room.line({.walls = planks(rgb(0x74776e)),
               .floor = floorboards(rgb(0x7f7c70)),
               .ceiling = planks(rgb(0x64645c)),
               .shape = Ceiling::pitched,
               .trim = oldWood(),
               .mouldings = false});
    room.stand(plan::loftCrate, crate(plan::loftCrate.size));
    room.candle(plan::loftCrate.top(-0.6f, -0.3f));
    room.against(room.east(18), dustSheet({3, 2, 1.4f}));
    room.against(room.north(-9.4f), barrel(planks(rgb(0x737062))));
    // The y of each place holds the world z.
    for (Vec2 place : {Vec2(-13.4f, 24.4f), Vec2(-10.4f, 18.6f), Vec2(-14.4f, 14.6f)})
        room.put(room.overhead(place.x, place.y), cocoon(4));
    room.put(room.floor(-16.4f, 19.6f, 70), bones());
    room.put(room.floor(-11.6f, 12.4f, -30), bones());

    room.hangingLantern(-12, 21, 2.6f);
    room.lantern(room.south(-11, 3.2f));
    room.lantern(room.west(17.2f, 3.2f));
    room.markFloor(-15.3f, 21.6f, Mark::blood, 3.2f);
    room.cornerWebs(4.7f, 3.6f);
    // West webs open eastwards and east ones, turned by 180, westwards. The shift of 1.2 staggers
    // each pair: the web at z = 15.6 has its partner at 16.8.
    for (float z : {15.6f, 20.0f, 24.0f}) {
        room.web(plan::spiderLoft.point(plan::spiderLoft.westX(), z, 4.9f), 0, 3.2f);
        room.web(plan::spiderLoft.point(plan::spiderLoft.eastX(), z + 1.2f, 4.9f), 180, 2.6f);
    }
}

void spiderDen(Decor& room) {
    room.line(
        {.walls = planks(rgb(0x7c8074)), .floor = earth(), .ceiling = planks(), .trim = oldWood(), .mouldings = false});

    // The moon through the slates, so that the spider shows against the back wall.
    addLight(
        {.position = plan::spiderDen.point(-20.4f, 22, 2.1f), .color = rgb(0xa8c0d8), .intensity = 0.9f, .range = 7});
    // The full-sized webs reach from 2.6 down to 0.2 above the floor.
    room.cornerWebs(2.6f, 2.4f);
}

}  // namespace scenes::rooms
