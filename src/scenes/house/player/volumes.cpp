/*
 * Lays out the trigger volumes that react to where the player is: in low passages, in the two
 * falls and at the ends of the stairs. They take their places from the house plan and then get a
 * component with references to the objects it needs. The stair markers share one game controller,
 * which receives its checkMapFloor here.
 */
#include "engine/physics/collider.h"
#include "game/player/falls.h"
#include "game/player/floor_markers.h"
#include "game/player/hiding_volumes.h"
#include "scenes/house/plan.h"
#include "scenes/house/player/builders.h"

namespace scenes {
namespace {

using namespace game;

/// A low passage's volume. It stops just short of the mouths, where a standing player still needs the crouch button.
template <class Volume>
Volume& addCrawlVolume(const House& house, const plan::Room& room) {
    const Vec3 size{room.toX - room.fromX + 0.2f, room.height, room.toZ - room.fromZ + 0.2f};
    auto& volume = addVolume("CrawlVolume", at(room.middle()), size).add<Volume>();
    volume.morvid = house.cast.morvid;
    volume.crouchButton = house.hud.crouchParent;
    return volume;
}

template <class Marker>
void addFloorMarker(const House& house, Vec3 position) {
    addVolume("FloorMarker", at(position), {3.5f, 2, 1}).add<Marker>().gameController = house.gameController;
}

// With a marker 1 deep, the extra 0.5 makes it begin where the flight ends: for a flight 8 long
// the centre is at -4.5 and the marker covers -5 to -4.
Vec3 footOf(const plan::Spot& flight) { return flight.point(0, 0, -flight.size.z / 2 - 0.5f); }
Vec3 headOf(const plan::Spot& flight) { return flight.top(0, flight.size.z / 2 + 0.5f); }

}  // namespace

void buildCrawlSpaces(House& house) {
    addCrawlVolume<crawlHoleTrigger>(house, plan::crawlHole);
    addCrawlVolume<crawlVentilTrumma>(house, plan::duct).morvidEyes = house.cast.morvidEye;
}

void buildDrops(House& house) {
    // Far enough below the edge that only a player who is already falling touches it.
    const Vec3 inTheShaft = plan::hoistShaft.middle(plan::atticY - plan::cellarY - 4);
    // The volume stands 4 below the attic level and is 3 high, so its top is 1 below that level.
    auto& shaft = addVolume("HoistShaftVolume", at(inTheShaft), {3.4f, 3, 3.4f}).add<stratFallTimer>();
    shaft.player = house.player.body;
    shaft.Sound1 = house.sound.house;
    shaft.Sound2 = house.sound.cellar;

    const Object landing = house.player.landingZone.switchOff();
    landing.setPosition(plan::weakFloor.position - Vec3(0, plan::storeyHeight, 0));
    landing.add<BoxCollider>(Vec3(0, 0.15f, 0), Vec3(4.5f, 0.3f, 4.5f)).setTrigger();
    landing.add<playerLandBR>().soundHolder = house.sound.effects;
}

void buildFloorMarkers(House& house) {
    house.gameController.add<checkMapFloor>();
    // Both ends of a flight have a marker for their own storey, so climbing passes floor1 and then
    // floor2, and going down passes them in reverse.
    for (const plan::Spot& flight : {plan::mainStairs, plan::backStairs}) {
        addFloorMarker<floor1Trigger>(house, footOf(flight));
        addFloorMarker<floor2Trigger>(house, headOf(flight));
    }
    addFloorMarker<floor2Trigger>(house, footOf(plan::atticStairs));
    addFloorMarker<floor3Trigger>(house, headOf(plan::atticStairs));
}

}  // namespace scenes
