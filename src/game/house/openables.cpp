/*
 * Holds the rows that tell Openable how each kind behaves, and the few reactions that a row cannot
 * express. The same rows serve openDoors, which finds one by the tag of the aimed object and plays
 * the opposite clip; Openable then sees that clip and sets the row's next tag. Clips and tags
 * therefore have to agree with the animators and the tagged objects.
 */
#include "game/house/openables.h"

namespace game {

namespace kinds {

using enum OpenableKind::WhileMoving;

// clang-format off
//                            open clip              close clip              open tag             closed tag             wait  while moving
const OpenableKind innerDoor {"InnerdoorOpen",       "InnerdoorClose",       "innerdoorOpen",     "innerdoorClosed",     1.0f, playerPasses,
                              {"InnerdoorLocked", 1.0f}, OpenableKind::noObstacleInPractice};
// The closed tag is "innerdoorLocked", so shutting also locks: openDoors sends that tag to
// rattleDoor() instead of opening the door.
const OpenableKind atticDoor {"InnerdoorOpen",       "InnerdoorClose",       "innerdoorOpen",     "innerdoorLocked",     1.0f, playerPasses,
                              {"InnerdoorLocked", 1.3f}, OpenableKind::noObstacleInPractice | OpenableKind::closesItself};
// Closes itself like the attic door, but lacks the practice habit, so Openable::onStart() leaves
// its obstacle alone.
const OpenableKind backDoor  {"BackDoorOpen",        "BackDoorClose",        "innerdoorOpen",     "innerdoorLocked",     1.0f, playerPasses,
                              {"BackDoorLocked", 1.3f},  OpenableKind::closesItself};
// The empty braces keep the rattle's place, so that the habit lands in its own field.
const OpenableKind smallDoor {"SmallDoorOpen",       "SmallDoorClose",       "smalldoorOpen",     "smalldoorClosed",     1.0f, playerCapsulePasses,
                              {},                        OpenableKind::noObstacleInPractice};
// With colliderOff the leaf has no collision for the half second of its move; endMove() restores
// it along with the new tag.
const OpenableKind wardrobe  {"Garde1Open",          "Garde1Close",          "garde1Open",        "garde1Closed",        0.5f, colliderOff};
const OpenableKind cupboard1 {"KitchenDoor1Open",    "KitchenDoor1Close",    "kitchenDoor1Open",  "kitchenDoor1Closed",  0.5f, colliderOff};
const OpenableKind cupboard2 {"KitchenDoor2Open",    "KitchenDoor2Close",    "kitchenDoor2Open",  "kitchenDoor2Closed",  0.5f, colliderOff};
const OpenableKind fridge    {"KylOpen",             "KylClose",             "kylOpen",           "kylClosed",           0.5f, colliderOff};
// A drawer that stays solid gets neither the collider switch nor the swing rule.
const OpenableKind drawer1   {"Loda1Open",           "Loda1Close",           "loda1Open",         "loda1Closed",         0.5f, staysSolid};
const OpenableKind drawer2   {"Loda2Open",           "Loda2Close",           "loda2Open",         "loda2Closed",         0.5f, staysSolid};
// Each cabinet leaf needs tags of its own, because the tag alone picks the clip:
// "vitrindoorLclosed" leads to "VitrindoorHallLOpen".
const OpenableKind cabinetL  {"VitrindoorHallLOpen", "VitrindoorHallLClose", "vitrindoorLopen",   "vitrindoorLclosed",   1.0f, colliderOff};
const OpenableKind cabinetR  {"VitrindoorHallOpen",  "VitrindoorHallClose",  "vitrindoorRopen",   "vitrindoorRclosed",   1.0f, colliderOff};
const OpenableKind cabinetVRL{"VitrindoorVRLOpen",   "VitrindoorVRLClose",   "vitrindoorVRLopen", "vitrindoorVRLclosed", 1.0f, colliderOff};
const OpenableKind cabinetVRR{"VitrindoorVRROpen",   "VitrindoorVRRClose",   "vitrindoorVRRopen", "vitrindoorVRRclosed", 1.0f, colliderOff};
// "bakluckaLocked" is not in this row. Once unlockBoot() has opened the lid it shuts to
// "bakluckaClosed", so the key is not asked for again.
const OpenableKind boot      {"bakluckaOpen",        "bakluckaClose",        "bakluckaOpen",      "bakluckaClosed",      1.0f, playerPasses};
const OpenableKind bonnet    {"motorhuvOpen",        "motorhuvClose",        "motorhuvOpen",      "motorhuvClosed",      1.0f, playerPasses};
// clang-format on

}  // namespace kinds

Sound LockableDoor::soundOf(Move move) const {
    if (move == Move::rattle) return doorLockedLjud;
    // A leaf tagged "innerdoorLocked" gets the unlocking sound, while one tagged "innerdoorClosed"
    // falls through to doorOpen.
    if (move == Move::open && object().hasTag("innerdoorLocked")) return doorUnLockedLjud;
    return Door::soundOf(move);
}

void objectIsMoving::onTriggerEnter(const Contact& body) {
    // The match is on the exact object name, so a drawer with another name will not carry the
    // thing along.
    if (body.name() == "ByroLoda" || body.name() == "Loda") object().setParent(body);
}

}  // namespace game
