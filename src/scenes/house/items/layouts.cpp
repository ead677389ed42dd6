/*
 * Lays the items of the five layouts, and those whose place does not change. `buildLayouts` walks
 * a table with a row for each item and a place for each layout, and `stock` lays every entry at
 * once, switched off, and notes it in the list of its holder. Switching on one layout's holder
 * then brings out that layout's items alone. The picture pieces use the same means with holders of
 * their own, and `laySpares` prepares the places from which the exit door draws.
 */
#include "scenes/house/items/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

namespace place = plan::place;
using enum Item;

/// Switches its items on along with itself. They cannot be its children, for each belongs to its drawer or shelf.
class Stock : public Behaviour {
public:
    std::vector<Object> items;

    // `stock` switches the holder off before adding this, so nothing happens here until the holder
    // is switched on. There is no way back: switching the holder off later leaves the items on.
    void onStart() override {
        for (const Object& item : items) item.switchOn();
    }
};

/// A place in a piece of furniture, or a point of the plan.
struct Where {
    // Neither constructor is explicit, so a table entry can be written as a bare piece of
    // furniture or a bare point.
    Where(Object furniture) : parent(furniture) {}
    // The angle is worked out from the point, so it differs from place to place but is the same in
    // every game. The point (1, 0, 2) gives 37 + 106 = 143, and the remainder by 50 is 43 degrees.
    // `fmod` keeps the sign, so a negative sum turns the item the other way, by less than 50
    // degrees.
    Where(Vec3 point) : pose(at(point, std::fmod(point.x * 37 + point.z * 53, 50.0f))) {}

    Object parent;
    Pose pose;
};

void stock(const House& house, Object holder, Item item, const Where& where) {
    Stock* list = holder.get<Stock>();
    // The first item for a holder switches the holder off and gives it its list; later ones find
    // the list and add to it.
    if (!list) list = &holder.switchOff().add<Stock>();
    // The item hangs at its own place and not under the holder, so it has to be switched off by
    // itself.
    list->items.push_back(layItem(house, item, where.parent, where.pose).switchOff());
}

/// Each row is one item's place in layouts 1 to 5.
struct Row {
    Item item;
    std::array<Where, 5> places;
};

// Each column uses the eight prize places once each, and no place twice, so no two items of a
// layout lie in one another. Prizes can depend on each other: in layout 1 the exit key is in the
// safe, and the safe key is behind the fan. Before moving an entry, follow such chains down its
// column, so that no key ends up behind the thing it opens.
std::vector<Row> layoutTable(const House& house, const PrizePlaces& prize) {
    const Mechanisms& in = house.mechanisms;
    const auto& drawer = in.inDrawer;
    const auto& cupboard = in.inCupboard;
    const auto& cabinet = in.inDisplayCabinet;
    const auto& wardrobe = in.inWardrobe;
    // clang-format off
    return {
        {exitKey,      {prize.safe,          prize.playhouse,       prize.melon,           prize.well,           prize.fan}},
        {padlockKey,   {prize.well,          prize.safe,            prize.screwPlate,      prize.melon,          prize.playhouse}},
        {safeKey,      {prize.fan,           prize.melon,           prize.well,            prize.screwPlate,     drawer[4]}},
        {playhouseKey, {prize.melon,         prize.acrossTheHole,   prize.fan,             drawer[9],            prize.screwPlate}},
        {specialKey,   {prize.acrossTheHole, drawer[10],            cabinet[1],            drawer[2],            prize.melon}},
        {carKey,       {drawer[8],           prize.spiderLoft,      prize.playhouse,       prize.safe,           prize.acrossTheHole}},
        {weaponKey,    {drawer[10],          place::studyDesk,      drawer[0],             cabinet[3],           place::washstand}},
        {wireCutter,   {drawer[2],           place::shedBench,      prize.safe,            prize.acrossTheHole,  prize.well}},
        {hammer,       {place::garageBench,  prize.well,            cupboard[1],           place::saunaBench,    prize.safe}},
        {screwdriver,  {drawer[6],           drawer[3],             place::sewingTable,    place::wineTable,     drawer[8]}},
        {wrench,       {place::shedBench,    cupboard[2],           drawer[3],             place::washstand,     place::saunaBench}},
        {crank,        {prize.playhouse,     prize.screwPlate,      prize.acrossTheHole,   prize.fan,            cupboard[0]}},
        {cogwheel1,    {prize.screwPlate,    cabinet[2],            place::saunaBench,     prize.spiderLoft,     place::sewingTable}},
        {cogwheel2,    {place::piano,        prize.fan,             drawer[6],             cupboard[3],          place::wineTable}},
        {melon,        {in.inFridge,         place::sculleryTable,  place::diningTable,    cupboard[0],          place::kitchenTable}},
        {meat,         {place::kitchenTable, in.inFridge,           in.inMicrowave,        place::sculleryTable, cupboard[2]}},
        {book,         {place::studyDesk,    drawer[8],             place::piano,          place::sewingTable,   cabinet[1]}},
        {sparkPlug,    {prize.spiderLoft,    drawer[6],             prize.spiderLoft,      prize.playhouse,      prize.spiderLoft}},
        {enginePart,   {wardrobe[1],         place::workshopCorner, place::boxRoomCorner,  place::shedBench,     wardrobe[2]}},
        {carBattery,   {cupboard[0],         wardrobe[2],           place::shedBench,      place::cellCorner,    place::sculleryCorner}},
        {gasCan,       {place::yardCorner,   place::boilerRoomFloor, place::sculleryCorner, wardrobe[1],         place::boxRoomCorner}},
        {shotgunPart3, {place::saunaBench,   place::sewingTable,    wardrobe[0],           place::garageBench,   place::studyDesk}},
        {vase,         {place::landingTable, place::piano,          place::kitchenTable,   place::studyDesk,     place::diningTable}},
        {secondVase,   {place::diningTable,  place::washstand,      place::landingTable,   place::parlourCorner, place::piano}},
    };
    // clang-format on
}

/// What lies in the same place in every game.
void layConstants(const House& house) {
    // Unlike `stock`, this leaves the item switched on and in no list, so it is there whichever
    // layout is chosen.
    const auto lay = [&](Item item, const Where& where) { layItem(house, item, where.parent, where.pose); };
    lay(shotgunPart1, plan::inTheCell);
    lay(shotgunPart2, house.car.inBoot);
    lay(message, plan::behindTheSecretWall + Vec3(0, 0.03f, 0));
    lay(shell, plan::reliquaryAltar.top(-0.85f));
    lay(shell, place::cryptTomb);
    lay(shell, plan::inTheNursery);
    lay(shell, plan::inTheTileChamber);
    lay(shell, house.car.inGloveBox);

    const Pose teddyPose = at(place::boxRoomTrunk + Vec3(0, 0.02f, 0), plan::west);
    // The home mark and the teddy get the same pose, so the game starts with the teddy at home. It
    // is the loose teddy itself that is placed here, not one laid by `layItem`.
    house.items.teddyHome.moveTo(teddyPose);
    house.items.loose(teddy).place({}, teddyPose);
}

void layPicturePieces(const House& house) {
    const Items& items = house.items;
    // The frame is the holder of the first three pieces, so `stock` switches it off, and they come
    // out when it is switched on. The fourth piece is laid in three places with a holder each, so
    // the spot that is switched on decides where it is found.
    stock(house, items.pictureFrame, picturePiece1, place::guestRoomTable);
    stock(house, items.pictureFrame, picturePiece2, place::crawlHole);
    stock(house, items.pictureFrame, picturePiece3, place::garageCorner);
    stock(house, items.picturePieceSpots[0], picturePiece4, place::oratoryFloor);
    stock(house, items.picturePieceSpots[1], picturePiece4, plan::eastTunnel.point(10, -3.4f));
    stock(house, items.picturePieceSpots[2], picturePiece4, place::secondBedroomCorner);
}

}  // namespace

void buildLayouts(const House& house, const PrizePlaces& prizes) {
    // The column number picks the holder: the exit key's first place, the safe, goes into
    // `layouts[0]`, and its last, the fan, into `layouts[4]`.
    for (const Row& row : layoutTable(house, prizes))
        for (std::size_t layout = 0; layout < row.places.size(); ++layout)
            stock(house, house.items.layouts[layout], row.item, row.places[layout]);
    layConstants(house);
    layPicturePieces(house);
}

// The exit door draws these by itself, so no layout may use their places.
std::array<Wire<>, 5> laySpares(const House& house, Item item) {
    const Mechanisms& in = house.mechanisms;
    // Both lists need five entries, one for each element of the returned array.
    const Where notes[] = {in.inDrawer[1], in.inDrawer[5], in.inDrawer[11], in.inDisplayCabinet[0], place::linenTable};
    const Where batteries[] = {in.inDrawer[7], in.inCupboard[4], in.inCupboard[5], place::yardBench,
                               place::bedsideTable};
    std::array<Wire<>, 5> laid;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        // Any item but the code note gets the battery's places.
        const Where& where = item == codeNote ? notes[i] : batteries[i];
        // These go into no `Stock`, so switching on a layout does not bring them out. The returned
        // array is the handle by which one of them can be switched on.
        laid[i] = layItem(house, item, where.parent, where.pose).switchOff();
    }
    return laid;
}

}  // namespace scenes
