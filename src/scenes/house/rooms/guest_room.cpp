/*
 * Furnishes the guest room from the rug upwards, then lights it and wears it down. The candle
 * takes its place from the table and the small trunk from the big one, so each follows when its
 * support moves.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void guestRoom(Decor& room) {
    const art::Paint paint = paintedWood(rgb(0xa6a495));
    room.line({.walls = wallpaper(Pattern::trellis, rgb(0x5b6b7d), rgb(0xa1a9ae)),
               .dado = panelling(rgb(0xa6a495)),
               .floor = floorboards(),
               .trim = paint,
               .curtains = cloth(rgb(0x9e8c69))});
    room.put(room.floor(-12.4f, 18.6f), rug(Weave::rag, {4.6f, 6.4f}));
    room.stand(plan::guestRoomTable, table(plan::guestRoomTable.size, walnut()));
    room.candle(plan::guestRoomTable.top(-0.75f, 0.2f));
    room.against(room.north(-14.7f), chair(walnut(), cloth(rgb(0x5b6b7d))));
    const Spot luggage = room.against(room.north(-9.9f), trunk({2, 1, 1.1f}, leather()));
    // against() returned the big trunk's spot with its size, so top() is its upper face. The yaw
    // of 172 is the room's, not relative to the trunk below.
    room.stand({luggage.top(), 172}, trunk({1.4f, 0.5f, 0.9f}, leather(rgb(0x82694c))));
    room.picture(room.south(-12.5f, 2.1f), Subject::mirror, {1.4f, 1.8f});
    room.hang(room.east(16.5f, 3), cross(1.4f));
    room.picture(room.south(-8.2f, 2.7f), Subject::church, {1.6f, 1.1f});

    room.pendant(-12, 18.6f);
    room.sconce(room.south(-14.6f, 2.9f));
    room.mark(room.east(20.6f, 2), Mark::damp, {3.4f, 3.1f});
    room.cornerWebs(5.1f, 2);
    room.peel(room.north(-16.2f, 3.6f));
    room.peel(room.east(13.4f, 3.9f));
    room.sconce(room.west(20.1f, 3));
}

}  // namespace scenes::rooms
