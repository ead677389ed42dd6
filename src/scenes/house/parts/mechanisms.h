#pragma once

#include <array>

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

struct House;

/// So many blank objects of one name.
template <std::size_t count>
std::array<Object, count> blankObjects(std::string_view name) {
    std::array<Object, count> objects;
    for (Object& object : objects) object = Object::create(name);
    return objects;
}

/// Doors, drawers, levers and the tunnel.
struct Mechanisms {
    /// Carries `openDoors`. It rides on the player's camera.
    Object doorRayHolder = Object::create("DoorRayHolder");

    /// The room doors that are locked on the second and third mornings.
    Object doorRoom1 = Object::create("RoomDoor"), doorRoom2 = Object::create("RoomDoor");
    Object cellarDoor = Object::create("CellarDoor");

    // Places where an item can lie: each is the middle of a floor or shelf at least 0.9 wide, 0.7 deep and 0.35 high,
    // with its z axis pointing out of the furniture. A drawer's place is a child of the drawer, so it slides along.
    std::array<Object, 12> inDrawer = blankObjects<12>("InDrawer");
    std::array<Object, 6> inCupboard = blankObjects<6>("InCupboard");  ///< The kitchen's. All are at least 0.9 high.
    std::array<Object, 4> inDisplayCabinet = blankObjects<4>("InDisplayCabinet");
    std::array<Object, 3> inWardrobe = blankObjects<3>("InWardrobe");  ///< Room for the largest items.
    Object inFridge = Object::create("InFridge");
    Object inMicrowave = Object::create("InMicrowave");

    Object saunaDoor = Object::create("SaunaDoor");
    Object saunaDoorCarving = Object::create("SaunaDoorBarred");  ///< The obstacle that shuts her in.
    Object saunaBar = Object::create("SaunaBar");                 ///< Carries `bomDestroyTrigger`.
    Object saunaLever = Object::create("SaunaLever");
    Object saunaNoise = Object::create("SaunaNoise");  ///< A noise maker inside, off until the bar traps her.

    Object bookshelf = Object::create("Bookshelf");  ///< Has "BookShelfMove" and "BookShelfClose".
    Object secretDoor = Object::create("SecretDoor");

    Object spiderHatch = Object::create("SpiderHatch");  ///< Has "SpiderLuckaClose" and an audio source.
    /// Tagged "shootbutton", with a body and a volume. Its `shootSpiderButton` is added with the spider.
    Object spiderHatchButton = Object::create("SpiderHatchButton");

    Object cageDoor = Object::create("prisonDoor");      ///< Carries `prisonDoorOpenClose`.
    Object cageGrating = Object::create("CageGrating");  ///< Its collider, disabled at first, is one solid sheet.
    Object cageBars = Object::create("CageBars");        ///< Holds the grating's partial colliders.

    Object screwPlate = Object::create("ScrewPlate");  ///< Carries `skruvplatta`.
    /// The floor of the box that the plate covers: 1.2 wide, 0.9 deep and 1.0 high, z pointing out.
    Object behindScrewPlate = Object::create("BehindScrewPlate");
    Object screwPlateOutside = Object::create("ScrewPlateOutside");  ///< Carries `skruvplattaOutside`.
    /// The middle of the back of the box that it covers: 1.2 wide, 0.6 deep and 1.2 high, z pointing out.
    Object behindScrewPlateOutside = Object::create("BehindScrewPlateOutside");

    Object slidingDoor = Object::create("SlidingDoor");
};

/// Builds every door, all furniture that opens, the levers, the cage, the screw plates and the tunnel's puzzles.
void buildMechanisms(House& house);

}  // namespace scenes
