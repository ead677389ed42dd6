/*
 * Furnishes the parlour around the fireplace, whose returned spot places the picture, candle,
 * flowers and firelight, so they move with it. One plush serves the curtains and both sofas.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void parlour(Decor& room) {
    const art::Paint plush = velvet(rgb(0x7b403d));
    room.line({.walls = wallpaper(Pattern::damask, rgb(0x43574a), rgb(0x7d8765)),
               .dado = panelling(rgb(0x694034)),
               .floor = parquet(),
               .trim = mahogany(),
               .curtains = plush});
    room.put(room.floor(-11.8f, 6.6f), rug(Weave::medallion, {6.4f, 5.2f}));
    const Spot hearth = room.against(room.north(-10), fireplace());
    // picture() adds half the height and 0.1, so the centre comes to 2.8 + 0.95 + 0.1 = 3.85.
    room.picture({hearth.point(0, 2.8f, 0.1f), hearth.yaw}, Subject::parson, {1.5f, 1.9f});
    // The 2.42 here and for the flowers must fit the height of the fireplace mesh.
    room.candle(hearth.point(-1.4f, 2.42f, 0.3f));
    room.put(hearth.point(1.35f, 2.42f, 0.3f), deadFlowers());
    room.firelight(hearth.point(0, 0.9f, 0.8f), 1.3f);

    room.stand(plan::parlourPiano, squarePiano(plan::parlourPiano.size));
    room.candelabrum(plan::parlourPiano.top(1.2f, -0.4f), plan::west);
    room.picture(room.east(3.2f, 2.8f), Subject::church, {2.2f, 1.5f});
    room.stand(room.floor(-16.65f, 3.9f, plan::east), sofa(3.2f, plush));
    room.stand(room.floor(-10.3f, 5.4f, -15), sofa(1.6f, plush));

    room.chandelier(-12.2f, 6.4f);
    room.sconce(room.west(10.2f, 3));
    room.mark(room.south(-15.6f, 2.2f), Mark::damp, {3.5f, 2.9f});
    room.cornerWebs(5.1f, 1.8f);
    room.peel(room.south(-16.3f, 3.4f));
}

}  // namespace scenes::rooms
