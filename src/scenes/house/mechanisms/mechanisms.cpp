/*
 * Puts the house's moving parts together. buildMechanisms first creates the dispatcher behind the
 * Open button and the nightly reset, because the builders after them write into both by reference.
 * One group of builders enters leaves and drawers in the reset's slots, the next hands its pieces
 * to the dispatcher, and the last four need only the house. Room doors have to come before
 * wardrobes, since both use reset.doors.
 */
#include "art/sounds/sounds.h"
#include "engine/render/rooms.h"
#include "scenes/house/mechanisms/builders.h"

namespace scenes {

using namespace mechanisms;

namespace {

// Fills slots 0 to 5 and 9 of reset.doors and leaves 6 to 8 for the wardrobes. The attic door gets
// no slot.
void buildRoomDoors(House& house, game::resetDay& reset) {
    using namespace art::paints;
    // Cuts the mesh from leafFor of the same doorway, which is the shape that roomDoor requires.
    const auto panelled = [](Object leaf, const plan::Doorway& doorway, const art::Paint& wood) {
        return roomDoor(leaf, doorway, art::panelledDoor(leafFor(doorway), wood));
    };
    // The two that are found locked lead to rooms with another way in.
    reset.doors[0] = panelled(house.mechanisms.doorRoom1, plan::guestRoomDoor, mahogany());
    reset.doors[1] = panelled(house.mechanisms.doorRoom2, plan::bedroomDoor, oak());
    reset.doors[2] = panelled(Object::create("YardDoor"), plan::yardDoor, paintedWood(rgb(0x5f7a6c)));
    reset.doors[3] = panelled(house.mechanisms.cellarDoor, plan::cellarDoor, oldWood());
    // smallDoor creates its own leaf object and mesh, so these need only a doorway and a colour.
    reset.doors[4] = smallDoor(plan::secondBedroomDoor, rgb(0x8795a0));
    reset.doors[5] = smallDoor(plan::sewingRoomDoor, rgb(0xa8907c));
    reset.doors[9] = smallDoor(plan::bathroomDoor, rgb(0xb9bba8));
    // The wardrobe slots are still empty here, hence the test. If the wardrobes were built first,
    // their leaves would be passed to addDoorLeaf as though they closed off a room.
    for (Object leaf : reset.doors)
        if (leaf) addDoorLeaf(leaf);
    // The morning leaves it as it is: it stays locked once it has locked itself.
    addDoorLeaf(atticDoor(Object::create("AtticDoor"), plan::atticDoor,
                          art::panelledDoor(leafFor(plan::atticDoor), oak().tinted(rgb(0x7a6a55)))));
}

// The result is not complete yet: buildMicrowave adds the sparks, and buildSauna adds the lever,
// steam, bar, door and noise. The holder sits below the player's ray and so moves with it.
game::openDoors& buildDispatcher(House& house) {
    using namespace art::sounds;
    Object holder = house.mechanisms.doorRayHolder.placeIn(house.player.ray);
    holder.add<AudioSource>().positional = false;
    house.hud.openButton.add<game::pressOpenDoor>().doorScriptHolder = holder;

    auto& dispatcher = holder.add<game::openDoors>();
    dispatcher.doorRay = house.player.ray;
    dispatcher.openDoorButton = house.hud.openButton;
    dispatcher.needCarkeyText = house.hud.hint("Locked. I need the car key.");
    dispatcher.garageportLockedText = house.hud.hint("A padlock holds it shut.");
    dispatcher.objectsHolder = house.player.body;
    dispatcher.garageportAnimHolder = house.car.garageDoor;
    dispatcher.carSensorFront = house.car.frontSensor;
    dispatcher.footstepScriptHolder = house.player.camera;
    dispatcher.bloodScreenHolder = house.gameController;
    dispatcher.checkPcrouch = house.hud.crouchButton;
    dispatcher.winController = house.player.windowClimb;
    dispatcher.giljotin = house.items.guillotine;
    dispatcher.morvid = house.cast.morvid;

    // One rattle serves all three fields; the chain assigns from right to left.
    dispatcher.doorLockedLjud = dispatcher.bakluckaLocked = dispatcher.brokenCarDoor = metalRattles();
    dispatcher.microDoor = microwaveDoor();
    dispatcher.fingerFan = fanStrikes();
    dispatcher.giljotinLjud = guillotineFalls();
    dispatcher.secretDoorButton = click();
    dispatcher.garagePortSound = garageDoor();
    dispatcher.switchOnOff = lever();
    dispatcher.bastuBomNer = barDrops();
    dispatcher.bokhyllaLjud = woodSlides();
    return dispatcher;
}

}  // namespace

void buildMechanisms(House& house) {
    auto& dispatcher = buildDispatcher(house);
    auto& reset = house.gameController.add<game::resetDay>();

    buildRoomDoors(house, reset);
    buildDrawers(house, reset);
    buildWardrobes(house, reset);
    buildDisplayCabinets(house, reset);
    buildKitchen(house, reset);

    buildMicrowave(house, dispatcher);
    buildSauna(house, dispatcher);
    buildBookshelf(house, dispatcher);
    buildSecretDoor(house, dispatcher);

    buildSpiderHatch(house);
    buildCage(house);
    buildScrewPlates(house);
    buildTunnel(house);
}

}  // namespace scenes
