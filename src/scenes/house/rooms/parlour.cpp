#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

void parlour(Decor& room) {
    const art::Paint plush = velvet(rgb(0x8a3a36));
    room.line({.walls = wallpaper(Pattern::damask, rgb(0x3f5a48), rgb(0x7c8a5c)), .dado = panelling(rgb(0x743c2c)),
               .floor = parquet(), .trim = mahogany(), .curtains = plush});
    room.put(room.floor(-11.8f, 6.6f), rug({6.4f, 5.2f}, rgb(0x8a4630), rgb(0x2e4438)));
    const Spot hearth = room.against(room.north(-10), fireplace());
    room.hang({hearth.point(0, 2.8f, 0.1f), hearth.yaw}, framed(Subject::widow, {1.5f, 1.9f}));
    room.candle(hearth.point(-1.4f, 2.42f, 0.3f));
    room.put(hearth.point(1.35f, 2.42f, 0.3f), deadFlowers());
    room.firelight(hearth.point(0, 0.9f, 0.8f), 1.3f);

    room.stand(plan::parlourPiano, squarePiano(plan::parlourPiano.size));
    room.candelabrum(plan::parlourPiano.top(1.2f, -0.4f), plan::west);
    room.hang(room.east(3.2f, 2.8f), framed(Subject::church, {2.2f, 1.5f}));
    room.stand(room.floor(-16.65f, 3.9f, plan::east), sofa(3.2f, plush));
    room.stand(room.floor(-10.3f, 5.4f, -15), sofa(1.6f, plush));

    room.chandelier(-12.2f, 6);
    room.sconce(room.west(10.2f, 3));
    room.mark(room.south(-15.6f, 2.2f), Mark::damp, {3.5f, 2.9f});
    room.cornerWebs(5.1f, 1.8f);
}

}  // namespace scenes::rooms
