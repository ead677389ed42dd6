#include "scenes/house/rooms/rooms.h"

#include "engine/render/lighting.h"
#include "engine/render/rooms.h"

namespace scenes::rooms {

void furnishAll(Object parent) {
    using namespace art::paints;
    for (const plan::Room* room : plan::rooms) {
        const bool outdoors = room == &plan::yard || room == &plan::lane;
        const shell::Finish finish{.walls = plaster(), .floor = floorboards(), .shape = outdoors ? shell::Ceiling::sky : shell::Ceiling::beamed};
        shell::addLining(parent, *room, finish);
        if (outdoors) continue;
        addRoom(room->name, {{room->inside().min - 0.25f, room->inside().max + 0.25f}}, finish.ambient);
        addLight({.position = room->middle(room->height * 0.7f)});
    }
}

}  // namespace scenes::rooms
