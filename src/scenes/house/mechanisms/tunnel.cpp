/*
 * Builds what bars the way through the tunnel, and its puzzles: boards over the mouth, two old
 * doors, a stone slab worked by pressure plates, and a sliding picture. Each builder sets its
 * objects at coordinates from the plan and hands the game components the references that they work
 * through. The boards and the old doors switch a navigation obstacle at a chosen moment of their
 * clips, so that path planning keeps up with what is seen. The plates share one tally, and the
 * tiles sense their neighbours through trigger volumes.
 */
#include "art/mechanisms/fittings.h"
#include "art/sounds/sounds.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/rooms.h"
#include "game/house/old_doors.h"
#include "game/house/sliding_tiles.h"
#include "game/house/tunnel_mechanisms.h"
#include "game/interaction/tallies.h"
#include "scenes/house/mechanisms/builders.h"

namespace scenes::mechanisms {

namespace {

/// Rotten boards across the tunnel's mouth, which fall into the tunnel.
void tunnelLock() {
    const plan::Doorway& mouth = plan::tunnelMouth;
    const Vec3 size{mouth.size.x + 0.4f, 3.7f, 0.2f}, middle{0, size.y / 2, 0};
    const Pose pose = at(mouth.point(0, 0.08f, -0.5f), mouth.yaw);
    Object lock = part({}, "TunnelLock", pose, art::barricade(Vec2(size)));
    lock.add<BoxCollider>(middle, size);
    // The trigger is 0.6 deep against the solid 0.2, so it stands out 0.2 on both faces and is
    // entered before the boards stop anyone.
    lock.add<BoxCollider>(middle, size + Vec3(0, 0, 0.4f)).setTrigger();
    lock.add<AudioSource>();
    lock.add<Animator>();
    lock.add<game::moveTunnellock>().ObjectLjud = art::sounds::woodSplinters();
    const auto tilt = [](float time, float degrees) { return Key{time, {-degrees, 0, 0}}; };
    // The boards turn about their foot. The keys speed up by themselves, from 15 degrees in the
    // first 0.3 to 40 degrees between 0.55 and 0.7, then bounce back to 86. Linear easing keeps
    // that fall from slowing at every key. The obstacle goes at 0.7, when the boards first lie
    // flat.
    const Clip fall =
        Clip("TunnelLock")
            .turn("", {tilt(0, 0), tilt(0.3f, 15), tilt(0.55f, 50), tilt(0.7f, 90), tilt(0.8f, 86), tilt(0.9f, 90)},
                  Easing::linear);
    addClipThen(lock, fall, 0.7f, [whileStanding = keepOut(pose, middle, size)] { whileStanding.switchOff(); });
}

// T is the door's game component. It must offer `names()`, which gives the closed tag and both
// clip names, and a `doorStop`.
template <class T>
void oldDoor(const plan::Doorway& doorway) {
    Object leaf = hangDoor(Object::create("OldDoor"), doorway, art::studdedDoor(leafFor(doorway)));
    addDoorLeaf(leaf);
    auto& door = leaf.add<T>();
    leaf.setTag(door.names().closedTag);

    // Morvid cannot open it, so she must not plan through it.
    Ref<NavObstacle> whileShut = keepOut(doorway, {0, doorway.size.y / 2, 0}, doorway.size);
    whileShut->yieldsToKeys = true;
    const Clip opening = swing(door.names().openClip, {0, doorway.openYaw(), 0}, 1.9f);
    addClipThen(leaf, opening, 1, [=] { whileShut.switchOff(); });
    // The obstacle returns at the very start of closing, whereas opening lifts it only at 1 of
    // 1.9, once the leaf is well on its way.
    addClipThen(leaf, opening.reversed(std::string(door.names().closeClip)), 0, [=] { whileShut.switchOn(); });
    door.doorStop = keepOutOfOpenLeaf(doorway).add<game::enableDisableCarve>();
}

void slidingDoor(House& house) {
    const plan::Doorway& doorway = plan::slidingDoor;
    const Vec3 size{4.4f, doorway.size.y + 0.1f, 0.3f}, middle{0, size.y / 2, 0};
    Object door = house.mechanisms.slidingDoor.placeIn({}, doorway);
    door.add<Renderer>(art::slidingSlab(size));
    door.add<BoxCollider>(middle, size).setNavBake(NavBake::always);
    auto& rumble = door.add<AudioSource>();
    rumble.clip = art::sounds::stoneSlides();
    door.add<game::doorSlide>();
    addDoorLeaf(door);

    // One tally serves both plates, so it must be made once, outside the loop. The door is also
    // their sound holder, as it carries the rumble.
    auto& tally = Object::create("PlateTally").add<game::haveObjects>();
    for (const plan::Spot& spot : {plan::pressurePlate, plan::innerPressurePlate}) {
        fixture("PressureRim", spot, art::pressureRim(spot.size));
        fixture("PressureSlab", spot, art::pressureSlab(spot.size));
        auto& plate = volume({}, "PressurePlate", spot.top(), spot.size * Vec3(1, 8, 1)).add<game::tryckplatta>();
        plate.slideDoor = plate.soundHolder = door;
        plate.standOnPlatta = tally;
        plate.tryckplattaLjud = art::sounds::click();
    }
}

void tile(Object board, Vec3 place, Mesh picture) {
    constexpr float step = game::plattaflyttas::step;
    Object object = part(board, "Tile", at(place), picture).setTag("platta");
    object.add<BoxCollider>(Vec3(0, 0.04f, 0), Vec3(step - 0.02f, 0.08f, step - 0.02f));
    object.add<RigidBody>().setKinematic(true);
    auto& tile = object.add<game::plattaflyttas>();
    tile.flyttaPlatta = art::sounds::tileSlides();
    // All sides are free until their volumes say otherwise.
    tile.Upp = tile.H = tile.Ner = tile.V = true;
    // Each volume is a small cube in the middle of the neighbouring cell, at half a tile's height.
    // As a child of the tile it moves along, so it always tests the cells around the tile's
    // present place.
    const auto side = [&](Vec3 way) { return volume(object, "TileSide", way * step + axis::up * 0.04f, Vec3(0.1f)); };
    side(axis::back).add<game::TriggerU>().plattaU = tile;
    side(axis::left).add<game::TriggerH>().plattaH = tile;
    side(axis::forward).add<game::TriggerN>().plattaN = tile;
    side(axis::right).add<game::TriggerV>().plattaV = tile;
}

void slidingTiles(House& house) {
    constexpr float step = game::plattaflyttas::step, scale = 1.4f;
    const plan::Spot& spot = plan::slidingTiles;
    fixture("TileTable", spot, art::tileTable(spot.size, 3 * step * scale),
            {{spot.size * Vec3(-0.5f, 0, -0.5f), spot.size * Vec3(0.5f, 1, 0.5f)}});
    // Children of the board use unscaled steps, while the table above is given the scaled width.
    // An outer tile lies 1 step from the middle and its outward volume 2, which is where the rim
    // stands.
    Object board = Object::create("TileBoard", {}, {spot.top(), euler(0, spot.yaw + 180, 0), Vec3(scale)});
    // The rim passes for tiles with the side volumes, and no touch can meet it.
    for (Vec3 way : {axis::back, axis::left, axis::forward, axis::right})
        volume(board, "TileRim", way * 2.0f * step, Vec3(1.4f, 0.3f, 1.4f) - glm::abs(way) * 1.1f).setTag("platta");

    // The piece of the picture in each cell, a few moves from whole. The last piece is left out.
    constexpr int pieces[9] = {3, 0, 1, 6, 4, 2, 7, 8, 5};
    // Cell 0 holds piece 3, which is column 0, row 1 of the picture; cell 7 holds piece 8 and so
    // stays empty. Sliding pieces 7, 6, 3, 0, 1, 2 and 5 in that order puts every piece in the
    // cell of its own number. Change the start only by legal slides, since half of all
    // arrangements can never be solved.
    for (int cell = 0; cell < 9; ++cell)
        if (pieces[cell] != 8)
            tile(board, Vec3(cell % 3 - 1, 0, cell / 3 - 1) * step,
                 art::pictureTile(pieces[cell] % 3, pieces[cell] / 3));
    house.gameController.add<game::movePlatta>();
}

}  // namespace

void buildTunnel(House& house) {
    tunnelLock();
    oldDoor<game::OpenCloseOldDoor>(plan::oldDoor);
    oldDoor<game::OpenCloseLeftOldDoor>(plan::leftOldDoor);
    slidingDoor(house);
    slidingTiles(house);
}

}  // namespace scenes::mechanisms
