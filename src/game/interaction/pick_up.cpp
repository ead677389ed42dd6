/*
 * Each frame a ray from the view decides what the player aims at, and its tag leads to an item, a
 * target or nothing. Buttons only raise flags, which are read here: PickUp during the look, then
 * dropObject or placeObject.
 */
#include "game/interaction/pick_up.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/raycast.h"
#include "game/interaction/targets.h"

namespace game {
namespace {

/// Other tags, a door's for one, leave the prompts as they are.
bool offersNothing(std::string_view tag) { return tag == "Untagged" || tag == "golv" || tag == "grus" || tag == "car"; }

}  // namespace

const Target* targetTagged(std::string_view tag) {
    for (std::span<const Target> targets : {lockTargets(), puzzleTargets()})
        for (const Target& target : targets)
            if (target.tag == tag) return &target;
    return nullptr;
}

void pickUp::onFrame() {
    look();
    // If both requests are up in one frame, the drop goes first and no plank is placed in that
    // frame.
    if (dropObject) {
        drop();
    } else if (placeObject && plankaHighlighted) {
        placePlank();
    }
    if (hintTimeIsUp()) hideHints();
}

void pickUp::look() {
    aimsAtSomething_ = false;
    const auto hit = playerTaken ? std::nullopt : raycastFrom(SeeRay, reach, layerMask);
    if (!hit) {
        hidePrompts();
        // A press made at nothing is discarded, or it would act on the next thing aimed at.
        PickUp = false;
    } else if (offersNothing(hit->tag())) {
        hidePrompts();
    } else if (const auto item = itemTagged(hit->tag())) {
        aimsAtSomething_ = true;
        aimAtItem(*item, *hit);
    } else if (const Target* target = targetTagged(hit->tag())) {
        aimsAtSomething_ = true;
        aimAtTarget(*target, *hit);
    }
}

void pickUp::hidePrompts() const {
    switchOff(pickUpButton, mittenRing);
    for (std::size_t i = 0; i < itemCount; ++i)
        if (const Label label = kindOf(Item(i)).label) (this->*label).switchOff();
}

void pickUp::aimAtTarget(const Target& target, Object found) {
    // The aim function runs on every frame of looking, but the exchange uses up the press, so the
    // rest runs once per press.
    if (!target.aim(*this) || !std::exchange(PickUp, false)) return;
    if (!target.needs || holds(*target.needs)) {
        playSound = true;
        if (target.act) target.act(*this, found);
        playSound = false;
    } else {
        if (target.refuse) target.refuse(*this, found);
        replaceHint(target.hint, target.spared);
    }
}

void pickUp::play(Sound sound) const { own<AudioSource>()->playOnce(sound); }

}  // namespace game
