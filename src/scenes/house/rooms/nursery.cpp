/*
 * Furnishes the nursery: the chest, horse, dolls' house and chair are solid, while the rug and
 * blocks can be walked through. Light comes from two clusters of candles and one sconce.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void nursery(Decor& room) {
    room.line({.walls = wallpaper(Pattern::stars, rgb(0x556481), rgb(0xc4bb95)),
               .dado = panelling(rgb(0xaea89c)),
               .floor = floorboards(rgb(0x958570)),
               .trim = paintedWood(rgb(0xaea89c)),
               .curtains = cloth(rgb(0xb29b9b))});
    room.put(room.floor(-23, 19), rug(Weave::rag, {4.6f, 4.2f}, rgb(0xd0dcff)));
    room.stand(plan::nurseryChest, trunk(plan::nurseryChest.size, paintedWood(rgb(0x728983))));
    room.against(room.east(17), rockingHorse());
    const Spot toyHouse = room.against(room.north(-22.2f), dollsHouse());
    room.stand(room.floor(-26.3f, 15.7f, 45), rockingChair());
    room.put(room.floor(-21.4f, 18), toyBlocks());
    room.picture(room.east(16.4f, 2.4f), Subject::scribble, {1, 1.2f});
    room.picture(room.north(-25.4f, 2.3f), Subject::child, {1.4f, 1.8f});

    room.candles(plan::nursery.point(-26.8f, 21));
    room.candles(plan::nursery.point(-26.8f, 17.2f));
    // Takes its x from the dolls' house, so the light stays above it if the house is moved along
    // the wall.
    room.sconce(room.north(toyHouse.position.x, 3.1f));
    room.cornerWebs(5.1f, 2.4f);
    room.peel(room.south(-19.7f, 3.3f));
    room.peel(room.west(22.3f, 3.4f));
}

}  // namespace scenes::rooms
