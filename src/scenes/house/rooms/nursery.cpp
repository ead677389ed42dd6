#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void nursery(Decor& room) {
    room.line({.walls = wallpaper(Pattern::stars, rgb(0x50648c), rgb(0xc8bc88)), .dado = panelling(rgb(0xb0a898)),
               .floor = floorboards(rgb(0x9a8468)), .trim = paintedWood(rgb(0xb0a898)), .curtains = cloth(rgb(0xb89898)),
               .ambient = rgb(0x44485e)});
    room.put(room.floor(-23, 19), rug({4.6f, 4.2f}, rgb(0x9a6c6c), rgb(0x50648c)));
    room.stand(plan::nurseryChest, trunk(plan::nurseryChest.size, paintedWood(rgb(0x6c8c84))));
    room.against(room.east(17), rockingHorse());
    const Spot toyHouse = room.against(room.north(-22.2f), dollsHouse());
    room.stand(room.floor(-26.3f, 15.7f, 45), rockingChair());
    room.put(room.floor(-21.4f, 18), toyBlocks());
    room.hang(room.east(16.4f, 2.4f), framed(Subject::scribble, {1, 1.2f}));
    room.hang(room.north(-25.4f, 2.3f), framed(Subject::child, {1.4f, 1.8f}));

    room.candles(plan::nursery.point(-26.8f, 21));
    room.candles(plan::nursery.point(-26.8f, 17.2f));
    room.sconce(room.north(toyHouse.position.x, 3.1f));
    room.cornerWebs(5.1f, 2.4f);
}

}  // namespace scenes::rooms
