/*
 * Fills, swaps and empties the player's one hand. A press on an item in view goes through
 * aimAtItem, which either loads a weapon or calls take; take marks the new item as held, clears
 * the world object away and then releases the old one. Dropping uses the same release, while
 * placePlank goes through useUp, which spawns no copy. An item's flag, its hand model and the
 * state that other components keep about it must change together.
 */
#include "engine/animation/animator.h"
#include "game/enemies/morvid.h"
#include "game/frontend/sound_banks.h"
#include "game/house/car_engine.h"
#include "game/interaction/pick_up.h"

// Items never move between the world and the hand: what is taken is destroyed, and what is let go is a new copy.
namespace game {

std::optional<Item> pickUp::heldItem() const {
    // The first flag set wins, in Item order; an empty hand gives nullopt.
    for (std::size_t i = 0; i < handItemCount; ++i)
        if (holds(Item(i))) return Item(i);
    return std::nullopt;
}

void pickUp::aimAtItem(Item item, Object found) {
    switchOn(pickUpButton, mittenRing);
    if (const Label label = kindOf(item).label) (this->*label).switchOn();
    if (!std::exchange(PickUp, false)) return;

    switch (item) {
        // Darts and shells go into a weapon, not the hand, so they bypass take and whatever is
        // held stays held.
        case Item::dart: return loadDart(found);
        case Item::shell: return loadShell(found);
        default: return take(item, found);
    }
}

void pickUp::take(Item item, Object found) {
    const ItemKind& kind = kindOf(item);
    // Read before the new flag goes up: with a melon in the hand and a teddy taken, both flags are
    // set until release(melon) runs, and heldItem could then name the wrong one.
    const std::optional<Item> before = heldItem();
    // Planks are the one thing of which there are several, so a second one is exchanged for the first.
    if (before == Item::plank && item == Item::plank) newplanka.spawn(dropPoint.pose());

    (this->*kind.model).switchOn();
    this->*kind.have = true;
    noteArrival(item);
    dropObjectButton.switchOn();
    clearAway(item, found);
    // Skipped for a second plank, since releasing it would switch off the model and clear the flag
    // that were just set.
    if (before && before != item) release(*before, dropPoint);
}

void pickUp::noteArrival(Item item) {
    switch (item) {
        case Item::crossbow:
            // A crossbow comes to the hand unloaded, because release gives its dart a copy of its
            // own; the shotgun below keeps oldShotgunLoaded while it lies in the world.
            switchOff(arrowButton, arrowArmborst, Armborstladdad);
            ArmborstOladdad.switchOn();
            break;
        case Item::shotgun:
            showShotgun(oldShotgunLoaded);
            oldShotgunLoaded ? soundHolder->loadedPickup() : soundHolder->emptyShotgun();
            break;
        case Item::melon:
            textTimer = 0;
            if (!std::exchange(haveSeenMelonText, true)) addHint(&HintTexts::somethingInsideMelonText);
            break;
        case Item::teddy: Morvid->playerHaveTeddy = true; break;
        case Item::carKey: Ref<checkTheCar>(gameController)->playerHaveCarKey = true; break;
        default: break;
    }
}

void pickUp::loadDart(Object found) {
    if (!havearmborst) return addHint(&HintTexts::NeedCrossbowText);

    // With a dart already loaded, the crossbow stays loaded and a spare is put at the drop point
    // in place of the one taken.
    const bool wasLoaded = std::exchange(haveArrow, true);
    armborstArrowOK = true;
    switchOn(arrowButton, shootArrowRay, arrowArmborst, Armborstladdad);
    ArmborstOladdad.switchOff();
    clearAway(Item::dart, found);
    if (wasLoaded) {
        newArrow.spawn(dropPoint.pose());
    } else {
        soundHolder->CrossbowLoad();
    }
}

void pickUp::loadShell(Object found) {
    if (!haveoldShotgun) return addHint(&HintTexts::NeedShotgunText);
    if (std::exchange(oldShotgunLoaded, true)) return addHint(&HintTexts::ShotgunLoadedText);

    showShotgun(true);
    clearAway(Item::shell, found);
    soundHolder->loadShotgun();
}

void pickUp::showShotgun(bool loaded) const {
    for (const Object& part : {ammo, shootButton, shootRay}) part.setOn(loaded);
    oldShotgunAnim->play(loaded ? "Load" : "OpenEmpty");
}

/// Takes a picked-up item out of the world, and its prompts off the screen.
void pickUp::clearAway(Item item, Object found) const {
    const ItemKind& kind = kindOf(item);
    found.destroy();
    mittenRing.switchOff();
    if (kind.label) (this->*kind.label).switchOff();
    play(this->*kind.sound);
}

/// Puts the held item back into the world.
void pickUp::release(Item item, Object point) {
    const ItemKind& kind = kindOf(item);
    (this->*kind.model).switchOff();
    this->*kind.have = false;
    (this->*kind.copy).spawn(point.pose());

    switch (item) {
        case Item::crossbow:
            switchOff(arrowButton, shootArrowRay);
            if (std::exchange(armborstArrowOK, false)) {
                // Both dart flags fall together, or the next dart loaded would count as a second
                // one and spawn a spare.
                haveArrow = false;
                newArrow.spawn(point.pose());
            }
            break;
        case Item::shotgun: switchOff(shootButton, shootRay); break;
        case Item::plank:
            placeObject = false;
            placeObjectButton.switchOff();
            break;
        case Item::teddy: Morvid->playerHaveTeddy = false; break;
        case Item::carKey: Ref<checkTheCar>(gameController)->playerHaveCarKey = false; break;
        default: break;
    }
}

// Unlike release, this spawns no copy and leaves item-specific state, such as a weapon's load or
// another component's flag, as it was.
void pickUp::useUp(Item item) {
    const ItemKind& kind = kindOf(item);
    this->*kind.have = false;
    switchOff(this->*kind.model, dropObjectButton);
}

void pickUp::drop() {
    const std::optional<Item> item = heldItem();
    if (!item) return;
    release(*item, item == Item::plank ? dropPointPlanka : dropPoint);
    finishRequest();
}

void pickUp::placePlank() {
    plankaHighlighted = placeObject = false;
    switchOff(highlightedPlanka, highlightedPlankaTrigger, placeObjectButton);
    plankaHole.switchOn();
    useUp(Item::plank);
    finishRequest();
}

void pickUp::finishRequest() {
    PickUp = dropObject = false;
    switchOff(dropObjectButton, mittenRing);
}

}  // namespace game
