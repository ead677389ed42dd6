/*
 * Furnishes the garage with a bench, stores and lights, and only lines the garage mouth. Both
 * rooms take their surfaces from one helper, so a change there shows in both. Bulky things go
 * through stand() or against() and block the way, whereas the tool boards, wall shelves, bucket
 * and pipe do not.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

namespace {

shell::Finish concrete() {
    return {.walls = brick(rgb(0xa4a49b)),
            .dado = brick(rgb(0x596366)),
            .floor = plaster(rgb(0x80807b)),
            .ceiling = plaster(rgb(0x83827c)),
            .shape = Ceiling::beamed,
            .trim = iron(),
            .mouldings = false};
}

}  // namespace

void garage(Decor& room) {
    room.line(concrete());
    room.stand(plan::garageBench, workTable(plan::garageBench.size, oldWood()));
    room.hang(room.east(14.5f, 2), toolBoard());
    room.against(room.east(23.4f), shelves({3.4f, 3.7f, 0.9f}, iron(), Goods::tins));
    room.against(room.east(6.9f), tyres());
    room.against(room.south(-9.2f), barrel(enamel(rgb(0x7c4239))));
    room.against(room.south(-10.7f), barrel(enamel(rgb(0x415361))));
    room.against(room.south(-19.7f), crate({1.8f, 1.4f, 1.4f}));
    room.against(room.north(-19.8f), tyres());
    room.hang(room.west(15.5f, 1.9f), toolBoard());
    room.hang(room.west(7.4f, 1.9f), wallShelf(3, Goods::tins));
    room.hang(room.west(22.9f, 0.9f), coatHooks());
    room.hang(room.south(-15, 3), wallShelf(4.4f, Goods::tins));
    room.put(room.floor(-10.3f, 24.9f), bucket());
    // The pipe's ends are already world points, so it is put at the origin; any other place would
    // shift it.
    room.put(Vec3(0), pipe({plan::garage.point(-20.5f, 4.3f, 0.6f), plan::garage.point(-20.5f, 25.7f, 0.6f)}, 0.1f));

    // Each pendant adds two lights, so the row makes six.
    for (float z : {8.2f, 16.3f, 23.0f}) room.pendant(-14.5f, z, 0.9f, rgb(0xf0e7ca));
    room.lantern(room.east(16.9f, 3.3f));
    room.lantern(room.south(-18.2f, 3.3f));
    room.markFloor(-15, 12, Mark::puddle, 4.4f);
    room.markFloor(-10.4f, 6.4f, Mark::puddle, 3);
    room.mark(room.south(-15, 1.8f), Mark::damp, {6, 3.7f});
    room.cornerWebs(5.4f, 2.4f);
}

void garageMouth(Decor& room) { room.line(concrete()); }

}  // namespace scenes::rooms
