/*
 * Puts up the playhouse with its solid walls, a padlocked door and a toy machine against the back
 * wall. The house comes first, because the walls are added to it and the padlock and the machine
 * are set up from it. The door, the two cogwheels and the machine's animated works are left in
 * `hand`, where the interaction code finds them. The caller gets back the empty spot on the little
 * stage, behind the curtain, to lay something on.
 */
#include "art/items/items.h"
#include "art/paints.h"
#include "art/puzzles/locks.h"
#include "art/puzzles/puzzles.h"
#include "art/sounds/sounds.h"
#include "engine/render/lighting.h"
#include "scenes/house/items/builders.h"
#include "scenes/house/mechanisms/doors.h"

namespace scenes {
namespace {

using namespace props;

constexpr float wall = 0.4f;

void addWalls(Object playhouse) {
    const Vec3 size = art::puzzle::playhouseSize;
    const float x = size.x / 2, z = size.z / 2;
    for (const float side : {-1.0f, 1.0f}) {
        // With `side` at -1 the corners come in reverse order, which is fine because addSolid
        // sorts them.
        addSolid(playhouse, {(x - wall) * side, 0, -z}, {x * side, size.y, z});
        // The front is left open between x -1.2 and 1.2 for the door. The last solid below closes
        // that gap from height 4 upwards.
        addSolid(playhouse, {1.2f * side, 0, z - wall}, {x * side, size.y, z});
    }
    addSolid(playhouse, {-x, 0, -z - 0.3f}, {x, size.y, wall - z});
    addSolid(playhouse, {-1.2f, 4, z - wall}, {1.2f, size.y, z});
}

void addDoor(const House& house, Object playhouse, game::pickUp& hand) {
    // The middle of the front wall's thickness, so the padlock at front + 0.38 hangs 0.18 clear of
    // the outer face.
    const float front = (art::puzzle::playhouseSize.z - wall) / 2;
    const plan::Doorway doorway{
        {plan::playhouse.point(0, 0, front), plan::playhouse.yaw, plan::doorSize}, plan::Leaf::inner, 1};
    const Mesh leaf = art::boardedDoor(mechanisms::leafFor(doorway), art::paints::paintedWood(rgb(0x6a9a88)));
    hand.playhouseDoor = mechanisms::roomDoor(house.items.playhouseDoor, doorway, leaf).setTag("innerdoorLocked");
    addPadlock(house, playhouse, "phpadlock", art::lock::padlock(0xff8fb4), {-1.15f, 2.05f, front + 0.38f});
}

/// With both cogwheels on their pegs the works turn, and draw up the curtain of the little stage.
Object addToyMachine(Object playhouse, game::pickUp& hand) {
    // The inner face of the back wall. The machine stands 0.5 in front of it and its solids reach
    // 0.5 back, so the two meet.
    const float back = wall - art::puzzle::playhouseSize.z / 2;
    const Object machine = fixture("ToyMachine", playhouse.pose() * at({0, 0, back + 0.5f}), art::puzzle::toyMachine());
    // The four solids leave a hollow from x -1.65 to -0.4 and y 1.32 to 2.3. The playhouse's own
    // wall is its back, and the curtain's solid covers its front until it rises by 1.
    addSolid(machine, {-1.9f, 0, -0.5f}, {1.9f, 1.32f, 0.5f});
    addSolid(machine, {-0.4f, 1.32f, -0.5f}, {1.9f, 3.5f, 0.48f});
    addSolid(machine, {-1.9f, 2.3f, -0.5f}, {-0.4f, 3.5f, 0.48f});
    addSolid(machine, {-1.9f, 1.32f, -0.5f}, {-1.65f, 2.3f, 0.48f});

    const Object works = machine.addChild("ToyWorks");
    addSolid(part(works, "Curtain", at({-1.025f, 1.83f, 0.53f}), art::puzzle::toyHatch()), {-0.66f, -0.51f, -0.05f},
             {0.66f, 0.51f, 0.05f});
    part(works, "BigWheel", at({0.97f, 2.3f, 0.57f}), art::puzzle::bigCogwheel());
    // One target serves both pegs: it spans y 1.5 to 3.1, and the small wheels sit at 1.85 and
    // 2.75.
    makeTarget(works.addChild("CogwheelPlace"), "stortkugg", {0.75f, 2.3f, 0.58f}, {1.8f, 1.6f, 0.2f});
    hand.kugg1inPlace = part(works, "LowerWheel", facingOut({0.22f, 1.85f, 0.51f}), art::item::cogwheel(1)).switchOff();
    hand.kugg2inPlace = part(works, "UpperWheel", facingOut({0.22f, 2.75f, 0.51f}), art::item::cogwheel(2)).switchOff();

    constexpr float duration = 2.5f;
    const auto by = [](Vec3 change) { return std::vector<Key>{{0, Vec3(0)}, {duration, change}}; };
    // The tracks find the parts by the names given above. The small wheels are stood up by
    // facingOut, so they turn about y where the big one turns about z, a full turn against its 216
    // degrees and the opposite way.
    hand.playHouseLucka = animate(works, {Clip("openToyLock")
                                              .move("Curtain", by({0, 1, 0}))
                                              .turn("BigWheel", by({0, 0, 216}))
                                              .turn("LowerWheel", by({0, -360, 0}))
                                              .turn("UpperWheel", by({0, -360, 0}))
                                              .event(0, "rattle")});
    hand.playHouseLucka->bind("rattle",
                              [works, sound = art::sounds::ratchet()] { playSoundAt(sound, works.position()); });
    return machine.addChild("OnTheStage", at({-1.025f, 1.32f, 0.08f}));
}

}  // namespace

Object buildPlayhouse(const House& house, game::pickUp& hand) {
    const Object playhouse = fixture("Playhouse", plan::playhouse, art::puzzle::playhouse());
    addLight({.position = plan::playhouse.point(0, 4.08f, -0.4f), .range = 9});
    addWalls(playhouse);
    addDoor(house, playhouse, hand);
    return addToyMachine(playhouse, hand);
}

}  // namespace scenes
