#include "game/house/open_doors.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/raycast.h"
#include "game/house/openables.h"

namespace game {

namespace {

constexpr float reach = 4;

constexpr const OpenableKind* openedByHand[] = {
    &kinds::innerDoor,  &kinds::smallDoor, &kinds::cabinetR,  &kinds::cabinetL,  &kinds::cabinetVRL,
    &kinds::cabinetVRR, &kinds::fridge,    &kinds::cupboard1, &kinds::cupboard2, &kinds::drawer1,
    &kinds::drawer2,    &kinds::wardrobe,  &kinds::boot,      &kinds::bonnet};

}  // namespace

void openDoors::onFrame() {
    if (playerTaken) {
        openDoorButton.switchOff();
    } else if (auto hit = raycastFrom(doorRay, reach, layerMask)) {
        aimAt(*hit);
    } else {
        consume();
    }
    if (hintTimeIsUp()) switchOff(needCarkeyText, garageportLockedText);
}

/// A tag that is not known here leaves both the button and a pending press as they are.
void openDoors::aimAt(Object aimed) {
    static constexpr struct {
        std::string_view tag;
        void (openDoors::*use)(Object aimed);
    } mechanisms[] = {
        {"innerdoorLocked", &openDoors::rattleDoor},
        {"bakluckaLocked", &openDoors::unlockBoot},
        {"garageport", &openDoors::openGarage},
        {"microdoor", &openDoors::openMicrowave},
        {"prisondoorlocked", &openDoors::rattleCage},
        {"fanhurt", &openDoors::touchFan},
        {"window", &openDoors::climbWindow},
        {"giljotinspak", &openDoors::dropGuillotine},
        {"secretdoorbutton", &openDoors::pressSecretButton},
        {"bastuspakOff", &openDoors::heatSauna},
        {"bastuspakOn", &openDoors::coolSauna},
        {"bastubomUppe", &openDoors::lowerSaunaBar},
        {"bastubomNere", &openDoors::raiseSaunaBar},
        {"brokencardoor", &openDoors::pullOffCarDoor},
        {"handskfack", &openDoors::openGloveBox},
        {"tavelspak", &openDoors::pullPictureLever},
    };

    const std::string_view tag = aimed.tag();
    if (tag == "golv" || tag == "Untagged") return consume();
    if (aimAtOpenable(aimed)) return;
    for (const auto& mechanism : mechanisms)
        if (mechanism.tag == tag) return (this->*mechanism.use)(aimed);
}

/// One press moves one openable once. Waiting for it to untag itself is not enough: a leaf whose collider goes while it
/// swings lets the ray through to what lies inside, an item that would keep the press alive until the leaf is back at
/// rest and swings it back again.
bool openDoors::aimAtOpenable(Object aimed) {
    const std::string_view tag = aimed.tag();
    for (const OpenableKind* kind : openedByHand) {
        const bool isOpen = tag == kind->openTag;
        if (!isOpen && tag != kind->closedTag) continue;
        if (offer()) {
            openTheDoor = false;
            Ref<Animator>(aimed)->play(isOpen ? kind->closeClip : kind->openClip);
        }
        return true;
    }
    return false;
}

bool openDoors::offer() {
    openDoorButton.switchOn();
    return openTheDoor;
}

bool openDoors::offerOnce() { return offer() && !std::exchange(playSound, true); }

void openDoors::consume() {
    openDoorButton.switchOff();
    openTheDoor = false;
}

void openDoors::playOnce(Sound sound) { own<AudioSource>()->playOnce(sound); }

}  // namespace game
