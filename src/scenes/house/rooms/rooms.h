/*
 * Declares the one call that furnishes the house and a function for each room, all taking a Decor
 * already bound to their room. They are called through a table that pairs each with its plan room,
 * so their signatures must stay alike.
 */
#pragma once

#include "scenes/house/rooms/decor.h"

namespace scenes::rooms {

/// Lines, furnishes and lights every room.
void furnishAll(Object parent);

/// The secret door is papered to match.
art::Paint sewingRoomPaper();

// A new function here also needs a row in the furnishers table; the order of rooms is set there,
// not by this list.
void hall(Decor& room);
void parlour(Decor& room);
void diningRoom(Decor& room);
void kitchen(Decor& room);
void scullery(Decor& room);
void guestRoom(Decor& room);
void study(Decor& room);
void oratory(Decor& room);
void reliquary(Decor& room);
void landing(Decor& room);
void backLanding(Decor& room);
void bedroom(Decor& room);
void secondBedroom(Decor& room);
void crawlHole(Decor& room);
void bathroom(Decor& room);
void sewingRoom(Decor& room);
void nursery(Decor& room);
void boxRoom(Decor& room);
void crawlSpace(Decor& room);
void eaves(Decor& room);
void hoistShaft(Decor& room);
void cell(Decor& room);
void duct(Decor& room);
void spiderLoft(Decor& room);
void spiderDen(Decor& room);
void cellarHead(Decor& room);
void cellarFoot(Decor& room);
void boilerRoom(Decor& room);
void sauna(Decor& room);
void workshop(Decor& room);
void wineCellar(Decor& room);
void garage(Decor& room);
void garageMouth(Decor& room);
void northTunnel(Decor& room);
void crypt(Decor& room);
void eastTunnel(Decor& room);
void tileChamber(Decor& room);
void shedFoot(Decor& room);
void woodshed(Decor& room);
void yard(Decor& room);
void lane(Decor& room);

}  // namespace scenes::rooms
