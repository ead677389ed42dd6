// The obstacles of the cellar, the ground floor and the yard.
#include "engine/core/boxes.h"
#include "game/enemies/guillotine.h"
#include "game/interaction/pick_up.h"
#include "game/interaction/well_crank.h"
#include "playtest/obstacles/obstacles.h"

namespace playtest {
namespace {

const Obstacle safe{{"safe", plan::safe.bounds(), gone("safedoor"), [] { unlock(Item::safeKey, "safedoor"); }}};

const Obstacle weaponCabinet{{"weapon cabinet", plan::weaponCabinet.bounds(), gone("vapenskopdoor"),
                              [] { unlock(Item::weaponKey, "vapenskopdoor"); }}};

void undoScrews() {
    useOnAll(Item::screwdriver, {"screw1", "screw2"});
    wait(3);
}
// Both screws must have lost their tags; one left over keeps the obstacle unsolved.
const Obstacle screwPlate{{"screw plate", grown(plan::insideScrewPlate.bounds(), 0.1f),
                           [] { return !findTagged("screw1") && !findTagged("screw2"); }, undoScrews}};

void unlockBoot() {
    fetch(Item::carKey);
    open(tagged("bakluckaLocked"));
}
const Vec3 bootFloor = plan::car.point(0, 1, -2.6f);
// Both corners are the same point, so the box has no size until it is grown around that point of
// the boot.
const Obstacle boot{{"boot", grown({bootFloor, bootFloor}, 0.5f), gone("bakluckaLocked"), unlockBoot}};

void cutMelon() {
    // The melon is fetched only while the cutting area still has its tag, so a repeated solve can
    // go straight to the lever.
    if (findTagged("giljocutarea")) useOn(Item::melon, "giljocutarea");
    open(tagged("giljotinspak"));
    wait(2);
}
bool isMelonCut() { return findComponent<game::giljotinTrigger>()->deladMelon.isOn(); }
// An empty box holds no point, so no position leads here; hidesItsPrize gets it tried when an item
// is nowhere to be seen.
const Obstacle melon{
    {.name = "melon", .place = emptyBox(), .isSolved = isMelonCut, .solve = cutMelon, .hidesItsPrize = true}};

bool isBucketUp() { return findComponent<game::playerVevar>()->noMoreVev; }
void windWell() {
    // A crank that is already in place is not fetched again.
    if (!findComponent<game::playerVevar>()->vevInPlace) useOn(Item::crank, "brunn");
    approach(tagged("brunnsvev"));
    // The finger lifts as soon as the bucket is up, or after 40 seconds at the latest.
    hold("CrankButton", 40, isBucketUp);
}
// The lower corner comes first: the box reaches from 8 below the well hole up to the hole, so what
// lies down the shaft counts as behind the obstacle.
const Obstacle well{
    {"well", grown({plan::wellHole.position - axis::up * 8.0f, plan::wellHole.position}, 1.1f), isBucketUp, windWell}};

void openPlayhouse() {
    if (findTagged("phpadlock")) useOn(Item::playhouseKey, "phpadlock");
    const auto& hand = *player().get<game::pickUp>();
    // Both cogwheels go on the same target, so the two flags tell which is still wanted, and a
    // half-finished solve goes on from there.
    if (!hand.kugg1OK) useOn(Item::cogwheel1, "stortkugg");
    if (!hand.kugg2OK) useOn(Item::cogwheel2, "stortkugg");
    wait(3);
}
const Obstacle playhouse{{"playhouse", plan::playhouse.bounds(), gone("stortkugg"), openPlayhouse}};

void moveBookshelf() {
    open(tagged("tavelspak"));
    wait(4);
}
const Obstacle bookshelf{{"bookshelf", plan::oratory.inside(), gone("tavelspak"), moveBookshelf}};

void sinkSecretWall() {
    useOn(Item::book, "bookplace");
    wait(6);
}
const Obstacle secretWall{{"secret wall", plan::reliquary.inside(), gone("bookplace"), sinkSecretWall}};

}  // namespace
}  // namespace playtest
