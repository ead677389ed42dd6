/*
 * Builds the storage furniture: a fixed body with solid walls around a hollow, leaves or drawers
 * in front of it, and the prepared contents inside. A cupboard leaf is hung at its hinge by
 * hangOver, made openable by cupboardDoor and, where legs could meet it, given a patch of ground
 * by keepOutWhenOpen. Openable leaves and drawers are stored in the nightly reset by index, so the
 * order of tables and calls decides which slot and contents belong together. The microwave door is
 * no Openable, and its sparks go to the dispatcher instead.
 */
#include "art/mechanisms/cabinets.h"
#include "art/sounds/sounds.h"
#include "engine/render/particles.h"
#include "game/enemies/senses.h"
#include "scenes/house/mechanisms/builders.h"

namespace scenes::mechanisms {

namespace {

using art::DrawerStyle;
using art::Hollow;
using art::LeafShape;
using art::Paint;

constexpr float gap = 0.02f;

Object carcass(std::string_view name, const plan::Spot& spot, const Hollow& hollow, Mesh mesh) {
    return fixture(name, spot, mesh, hollow.walls());
}

/// The leaf that covers one of so many equal bays.
LeafShape leafOver(const Hollow& hollow, int bays, float side, float thickness = 0.08f) {
    // An opening 2 wide and 1 high with two bays gives leaves of 0.98 by 0.98.
    const Vec3 opening = hollow.inside.size();
    return {{opening.x / float(bays) - gap, opening.y - gap}, side, thickness};
}

// Bays count from the left (-x), and the point lies on the floor of the hollow. Four bays over a
// width of 2 have their middles at -0.75, -0.25, 0.25 and 0.75.
Vec3 middleOfBay(const Hollow& hollow, int bay, int bays) {
    return hollow.floor() + axis::right * hollow.inside.size().x * ((float(bay) + 0.5f) / float(bays) - 0.5f);
}

// Only the x of `bay` is used: the height comes from the hollow's centre, and the depth puts the
// leaf's back against the front of the hollow. Taking off shape.center() leaves the object's
// origin at the hinge, which is the line that the swing clip turns about.
Object hangOver(Object body, const Hollow& hollow, Vec3 bay, const LeafShape& shape, Mesh mesh) {
    const Vec3 middle{bay.x, hollow.inside.center().y, hollow.front() + shape.thickness / 2};
    return dressLeaf(body.addChild("FurnitureDoor", at(middle - shape.center())), shape, mesh);
}

// The side mirrors the swing, -100 degrees for a leaf hinged at -1 and +100 at 1, so that both
// come out at the front. The leaf needs its Animator from hangOver already, since makeOpenable
// adds clips to it.
template <class T>
T& cupboardDoor(Object leaf, const LeafShape& shape, Sound sound, float degrees = 100) {
    auto& door = makeOpenable<T>(leaf, swing, {0, shape.side * degrees, 0});
    door.doorLjud = sound;
    return door;
}

/// Keeps walkers out of a door that stands open at the height of their legs.
void keepOutWhenOpen(game::Openable& door, const LeafShape& shape) {
    // The obstacle takes the pose of the shut leaf but is not its child, so it stays put while the
    // leaf swings. It reaches one unit below the leaf: for a leaf 2 high, from 2 under the hinge
    // point to 1 above it.
    door.Innerdoor = keepOut(door.object().pose(), {shape.side * 0.1f, -0.5f, shape.size.x / 2},
                             {0.4f, shape.size.y + 1, shape.size.x + 0.1f}, NavObstacle::dormant);
}

// `place` is the bottom middle of the drawer's front, and the drawer reaches back from there
// towards -z. The contents become its child, so they travel with it.
template <class T>
Object drawer(Object body, Vec3 place, Vec3 size, Mesh mesh, Object inside) {
    Object object = part(body, "Loda", at(place), mesh);
    std::vector<Bounds> boards = art::drawerBoards(size);
    boards.front().max.y += gap;  // or what lies inside could be taken through the crack above the front
    for (const Bounds& board : boards) object.add<BoxCollider>(board);
    object.add<Animator>();
    object.add<AudioSource>();
    // A drawer 1 deep slides out by 0.88, which leaves 0.12 of it in the body.
    auto& drawer = makeOpenable<T>(object, slide, {0, 0, size.z - 0.12f});
    drawer.LodaUt = art::sounds::drawerOut();
    drawer.LodaIn = art::sounds::drawerIn();
    inside.placeIn(object, at({0, art::drawerFloor, -size.z / 2}));
    return object;
}

// `doors` and `insides` must each point at two entries, left one first. The leaves are hinged at
// the outer edges, so the pair parts in the middle.
template <class Left, class Right>
void displayCabinet(const plan::Spot& spot, const Paint& wood, Wire<Animator>* doors, const Object* insides) {
    const Hollow hollow = art::displayHollow(spot.size);
    Object body = carcass("DisplayCabinet", spot, hollow, art::displayCarcass(spot.size, wood));
    for (int bay : {0, 1}) {
        const LeafShape shape = leafOver(hollow, 2, bay == 0 ? -1 : 1);
        doors[bay] = hangOver(body, hollow, middleOfBay(hollow, bay, 2), shape, art::glazedDoor(shape, wood));
        insides[bay].placeIn(body, at(middleOfBay(hollow, bay, 2)));
        // Left and Right are different types, so one branch is cast to the shared base and the
        // other converts to match. Only the chosen branch runs, which gives each leaf a single
        // door component.
        keepOutWhenOpen(
            bay == 0 ? static_cast<game::Openable&>(cupboardDoor<Left>(doors[bay], shape, art::sounds::glassDoor()))
                     : cupboardDoor<Right>(doors[bay], shape, art::sounds::glassDoor()),
            shape);
    }
}

// The number of slots in `doors` sets the number of bays, and `insides` must have as many entries.
// Hinges alternate, so bays 0 and 1 open as a pair, then 2 and 3. Only the counter's doors, of
// class OpenCloseKitchenDoor1, get a keep-out; the wall cupboards hang above the walkers' legs.
template <class T>
void kitchenCupboards(Object body, const Hollow& hollow, std::span<Wire<Animator>> doors, const Object* insides) {
    const int bays = int(doors.size());
    for (int bay = 0; bay < bays; ++bay) {
        const LeafShape shape = leafOver(hollow, bays, bay % 2 == 0 ? -1 : 1);
        const Vec3 middle = middleOfBay(hollow, bay, bays);
        Object leaf = hangOver(body, hollow, middle, shape, art::cupboardDoor(shape, art::kitchenPaint()));
        auto& door = cupboardDoor<T>(leaf, shape, art::sounds::cupboardOpens(), 86);
        if constexpr (std::is_same_v<T, game::OpenCloseKitchenDoor1>) keepOutWhenOpen(door, shape);
        doors[std::size_t(bay)] = leaf;
        insides[bay].placeIn(body, at(middle));
    }
}

}  // namespace

void buildDrawers(House& house, game::resetDay& reset) {
    using namespace art::paints;
    // Each row yields two drawers, numbered in order from 0 to 11. That number picks the slot in
    // reset.lodas, the contents in inDrawer and the drawer class, so moving a row changes all
    // three.
    const struct {
        plan::Spot spot;
        DrawerStyle style;
        Paint wood, handles;
    } pieces[] = {
        {plan::bedroomChest, DrawerStyle::chest, oak(), brass()},
        {plan::diningSideboard, DrawerStyle::sideboard, mahogany(), brass()},
        {plan::kitchenChest, DrawerStyle::sideboard, art::kitchenPaint(), iron()},
        {plan::guestRoomChest, DrawerStyle::chest, mahogany(), brass()},
        {plan::sewingRoomChest, DrawerStyle::chest, paintedWood(rgb(0x8a9aa8)), brass()},
        {plan::workshopBench, DrawerStyle::bench, pine(), iron()},
    };

    std::size_t count = 0;
    for (const auto& [spot, style, wood, handles] : pieces) {
        const Hollow hollow = art::drawerHollow(style, spot.size);
        Object body = carcass("Drawers", spot, hollow, art::drawerCarcass(style, spot.size, wood));
        // Fills the space between the floor and the underside of the hollow, which the hollow's
        // walls do not cover. With an underside at 0.5, the box is 0.5 high and centred at 0.25.
        body.add<BoxCollider>(Vec3(0, hollow.outside.min.y / 2, 0),
                              hollow.outside.size() * Vec3(1, 0, 1) + axis::up * hollow.outside.min.y);
        const bool stacked = style == DrawerStyle::chest;
        // A chest has its drawers one above the other, the other styles side by side. In a chest
        // with a hollow 1 high, each drawer is 0.48 high, and they start at 0.01 and 0.51 above
        // the floor, which leaves a crack on every side.
        const Vec3 size = hollow.inside.size() * (stacked ? Vec3(1, 0.5f, 1) : Vec3(0.5f, 1, 1)) - gap;
        for (int i : {0, 1}) {
            Vec3 place = stacked ? hollow.floor() + axis::up * (size.y + gap) * float(i) : middleOfBay(hollow, i, 2);
            place = {place.x, place.y + gap / 2, hollow.front()};
            // The first and the last piece, drawers 0, 1, 10 and 11, get OpenCloseLoda1; the four
            // between them get OpenCloseLoda2.
            const auto build = count < 2 || count >= 10 ? drawer<game::OpenCloseLoda1> : drawer<game::OpenCloseLoda2>;
            reset.lodas[count] =
                build(body, place, size, art::drawerBox(size, wood, handles), house.mechanisms.inDrawer[count]);
            ++count;
        }
    }
}

void buildWardrobes(House& house, game::resetDay& reset) {
    using namespace art::paints;
    const struct {
        plan::Spot spot;
        Paint wood;
        float hingeSide;
    } wardrobes[] = {{plan::bedroomWardrobe, oak(), -1},
                     {plan::secondBedroomWardrobe, paintedWood(rgb(0x7d8c98)), 1},
                     {plan::guestRoomWardrobe, mahogany(), -1}};

    for (std::size_t i = 0; i < std::size(wardrobes); ++i) {
        const auto& [spot, wood, hingeSide] = wardrobes[i];
        const Hollow hollow = art::wardrobeHollow(spot.size);
        Object body = carcass("Wardrobe", spot, hollow, art::wardrobeCarcass(spot.size, wood));
        const LeafShape shape = leafOver(hollow, 1, hingeSide, 0.1f);
        Object leaf = hangOver(body, hollow, hollow.floor(), shape, art::wardrobeDoor(shape, wood));
        leaf.add<NavObstacle>(shape.center(), shape.box() - Vec3(0.3f, 0, 0.06f));
        auto& door = cupboardDoor<game::OpenCloseGarde1>(leaf, shape, art::sounds::cupboardOpens(), 92);
        door.doorLjud2 = art::sounds::cupboardCloses();
        keepOutWhenOpen(door, shape);
        // Slots 6 to 8 are the ones that the room doors leave free, so a fourth wardrobe would
        // overwrite the bathroom door in slot 9.
        reset.doors[6 + i] = leaf;

        // Only a player who is wholly inside reaches this far back.
        const Vec3 back = hollow.floor() + Vec3(0, 1.5f, -0.5f);
        volume(body, "WardrobeInside", back, {1.8f, 2.6f, 1.1f}).add<game::gardeTrigger>().morvid = house.cast.morvid;
        house.mechanisms.inWardrobe[i].placeIn(body, at(hollow.floor() + Vec3(0, 0, -0.5f)));
    }
}

void buildDisplayCabinets(House& house, game::resetDay& reset) {
    const auto& insides = house.mechanisms.inDisplayCabinet;
    displayCabinet<game::openCloseVitrindoorVRL, game::openCloseVitrindoorVRR>(
        plan::parlourCabinet, art::paints::mahogany(), &reset.vitrinDoors[0], &insides[0]);
    displayCabinet<game::openCloseVitrindoorL, game::openCloseVitrindoorR>(plan::hallCabinet, art::paints::walnut(),
                                                                           &reset.vitrinDoors[2], &insides[2]);
}

void buildKitchen(House& house, game::resetDay& reset) {
    const std::span<Wire<Animator>> doors = reset.kitchenDoors;
    const auto& insides = house.mechanisms.inCupboard;

    const Hollow low = art::counterHollow(plan::kitchenCounter.size);
    kitchenCupboards<game::OpenCloseKitchenDoor1>(
        carcass("KitchenCounter", plan::kitchenCounter, low, art::kitchenCounter(plan::kitchenCounter.size)), low,
        doors.first(4), &insides[0]);
    const Hollow high = art::wallCupboardHollow(plan::kitchenWallCupboard.size);
    kitchenCupboards<game::OpenCloseKitchenDoor2>(
        carcass("WallCupboard", plan::kitchenWallCupboard, high, art::wallCupboard(plan::kitchenWallCupboard.size)),
        high, doors.last(2), &insides[4]);

    const Hollow cold = art::fridgeHollow(plan::fridge.size);
    Object fridge = carcass("Fridge", plan::fridge, cold, art::fridgeCarcass(plan::fridge.size));
    const Vec3 shelf{0, art::fridgeShelf, cold.floor().z};
    // The box is 0.06 thick and centred 0.03 below the shelf height, so its top is level with
    // where the contents are placed.
    fridge.add<BoxCollider>(shelf - Vec3(0, 0.03f, 0), Vec3(cold.inside.size().x, 0.06f, cold.inside.size().z));
    house.mechanisms.inFridge.placeIn(fridge, at(shelf));
    // Unlike the cupboard leaves, this one is larger than its opening and closes against the rim,
    // overlapping by 0.13 at each side and 0.08 above and below.
    const LeafShape shape{Vec2(cold.inside.size()) + Vec2(0.26f, 0.16f), 1, 0.2f};
    reset.kylDoor = hangOver(fridge, cold, cold.floor(), shape, art::fridgeDoor(shape));
    keepOutWhenOpen(cupboardDoor<game::OpenCloseKyl>(reset.kylDoor, shape, art::sounds::fridgeDoor()), shape);
}

void buildMicrowave(House& house, game::openDoors& dispatcher) {
    const Hollow hollow = art::microwaveHollow(plan::microwave.size);
    Object body = carcass("Microwave", plan::microwave, hollow, art::microwaveCarcass(plan::microwave.size));
    const LeafShape shape{Vec2(hollow.inside.size()) + 0.05f, 1, 0.05f};
    // This leaf gets a tag and an opening clip but no closing clip, and it is not entered in the
    // nightly reset.
    Object leaf = hangOver(body, hollow, hollow.floor(), shape, art::microwaveDoor(shape)).setTag("microdoor");
    Ref<Animator>(leaf)->addClip(swing("MicroDoorOpen", {0, 105, 0}, 0.35f));
    house.mechanisms.inMicrowave.placeIn(body, at(hollow.floor()));

    // Switched off before the particles are added, so that nothing sparks until the object is
    // switched on.
    dispatcher.microSparks = body.addChild("Sparks", at(hollow.inside.center())).switchOff();
    dispatcher.microSparks.add<Particles>(ParticleStyle{.perSecond = 3,
                                                        .burst = 24,
                                                        .lifeSeconds = 0.6f,
                                                        .velocity = {0, 0.6f, 1.6f},
                                                        .scatter = 1.4f,
                                                        .gravity = {0, -6, 0},
                                                        .startSize = 0.09f,
                                                        .endSize = 0.02f,
                                                        .startColor = rgb(0xcfe4ff),
                                                        .endColor = rgb(0xff9a40, 0.3f),
                                                        .glows = true});
}

}  // namespace scenes::mechanisms
