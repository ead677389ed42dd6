/*
 * Pairs each room of the plan with the function that furnishes it and runs through the pairs in
 * order. For each one a fresh Decor makes the room's node under the parent, the function fills it,
 * and the gathered marks become one mesh.
 */
#include "scenes/house/rooms/rooms.h"

namespace scenes::rooms {

namespace {

struct Furnisher {
    const plan::Room& room;
    void (*furnish)(Decor&);
};

constexpr Furnisher furnishers[]{
    {plan::hall, hall},
    {plan::parlour, parlour},
    {plan::diningRoom, diningRoom},
    {plan::kitchen, kitchen},
    {plan::scullery, scullery},
    {plan::guestRoom, guestRoom},
    {plan::study, study},
    {plan::oratory, oratory},
    {plan::reliquary, reliquary},
    {plan::landing, landing},
    {plan::backLanding, backLanding},
    {plan::bedroom, bedroom},
    {plan::secondBedroom, secondBedroom},
    {plan::crawlHole, crawlHole},
    {plan::bathroom, bathroom},
    {plan::sewingRoom, sewingRoom},
    {plan::nursery, nursery},
    {plan::boxRoom, boxRoom},
    {plan::eaves, eaves},
    {plan::hoistShaft, hoistShaft},
    {plan::cell, cell},
    {plan::duct, duct},
    {plan::crawlSpace, crawlSpace},
    {plan::spiderLoft, spiderLoft},
    {plan::spiderDen, spiderDen},
    {plan::cellarHead, cellarHead},
    {plan::cellarFoot, cellarFoot},
    {plan::boilerRoom, boilerRoom},
    {plan::sauna, sauna},
    {plan::workshop, workshop},
    {plan::wineCellar, wineCellar},
    {plan::garage, garage},
    {plan::garageMouth, garageMouth},
    {plan::northTunnel, northTunnel},
    {plan::crypt, crypt},
    {plan::eastTunnel, eastTunnel},
    {plan::tileChamber, tileChamber},
    {plan::shedFoot, shedFoot},
    {plan::woodshed, woodshed},
    {plan::yard, yard},
    {plan::lane, lane},
};
// Only the number is compared: a new room in the plan fails to compile until the table has another
// row, but a room listed twice would hide one left out.
static_assert(std::size(furnishers) == plan::rooms.size());

}  // namespace

void furnishAll(Object parent) {
    for (const Furnisher& furnisher : furnishers) {
        Decor decor(parent, furnisher.room);
        furnisher.furnish(decor);
        // Must follow the furnishing, since marks added later would not be shown.
        decor.finishMarks();
    }
}

}  // namespace scenes::rooms
