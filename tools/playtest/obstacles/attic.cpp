#include "engine/core/boxes.h"
#include "game/enemies/spider.h"
#include "game/house/cage_door.h"
#include "game/interaction/pick_up.h"
#include "game/interaction/plank_hole.h"
#include "playtest/encounters.h"
#include "playtest/obstacles/obstacles.h"

namespace playtest {
namespace {

Bounds cageAndDuct() {
    Bounds both = plan::cage.bounds();
    include(both, plan::duct.inside());
    return both;
}

bool isCageOpen() {
    auto door = findComponent<game::prisonDoorOpenClose>();
    return !door || door->DoorOpen || door->doorFree;
}
void pullPins() {
    wait(1.2f);
    for (std::string_view pin : {"sprint1", "sprint2"})
        if (findTagged(pin)) use(tagged(pin));
    wait(5);
}
const Obstacle cage{
    {.name = "cage", .place = cageAndDuct(), .isSolved = isCageOpen, .solve = pullPins, .shutsIn = true}};

const Obstacle fan{
    {"fan", {plan::duct.inside().min, plan::fan.point(1.3f, plan::crawlHeight, 0)}, gone("bluekabelvind"), [] {
         useOn(Item::wireCutter, "bluekabelvind");
     }}};

bool isPlankLaid() { return player().get<game::pickUp>()->plankaHole.isOn(); }

/// The floor has to give way before the plank can be laid, so the first crossing mostly ends in the room below; but a
/// falling board may wedge in the hole under the player, who then stands over it.
void bridgeHole() {
    useOnAll(Item::hammer, {"plankavind"});
    wait(1.5f);
    const Vec3 brink = plan::weakFloor.inFront(0.8f);
    const auto& hole = *findComponent<game::placePlanka>();
    if (!hole.holeOpen) {
        walkTo(brink);
        walkStraightTo(plan::weakFloor.position, [&] { return hole.holeOpen; });
        wait(2);
    }
    fetch(Item::plank);
    walkTo(brink);
    press("PlaceButton");
}
const Obstacle hole{{"hole",
                     {plan::eaves.inside().min, plan::weakFloor.point(2, 5, -plan::weakFloor.size.z / 2)},
                     isPlankLaid,
                     bridgeHole}};

const Obstacle loftDoor{
    {"loft door", plan::spiderLoft.inside(), gone("vind2lock"), [] { unlock(Item::specialKey, "vind2lock"); }}};

bool isSpiderOutOfTheWay() {
    auto spider = findComponent<game::spiderControll>();
    return !spider || !spider->object().isOn() || spider->spiderStartEat;
}
/// The meal is short and there is only one. Once it is eaten, a dart in the button over the nest shuts the hatch.
void feedOrShutInSpider() {
    if (findTagged("platevind")) {
        useOn(Item::meat, "platevind");
        waitUntil(isSpiderOutOfTheWay, 20, "the spider eats");
        return;
    }
    arm(Item::crossbow);
    walkTo(besideTheNest);
    shutTheSpiderIn();
}
const Obstacle spider{
    {"spider", grown({plan::spiderLoftPrize, plan::spiderLoftPrize}, 1.5f), isSpiderOutOfTheWay, feedOrShutInSpider}};

}  // namespace
}  // namespace playtest
