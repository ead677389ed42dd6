#pragma once

#include "game/common/hint_timer.h"
#include "game/interaction/item_table.h"
#include "game/interaction/target_parts.h"

namespace game {

class EnemyAIMorvid;
class openDoors;
class soundEffects;
struct Target;

/// The player's eye and hand: offers whatever the view rests on, carries one item, and uses it on its targets.
/// Other components make their requests by raising its flags.
class pickUp : public Behaviour,
               public HintTimer,
               public HandSlot,
               public ItemLabels,
               public HintTexts,
               public LockParts,
               public PuzzleParts {
public:
    static constexpr float reach = 5;

    Wire<> SeeRay;        ///< The view ray starts here and runs along its forward axis.
    int layerMask = 256;  ///< The layers to ignore; turned into the layers to hit at the start.

    bool PickUp = false;       ///< Request: take or use what is in view.
    bool dropObject = false;   ///< Request: empty the hand.
    bool placeObject = false;  ///< Request: lay the plank over the hole.

    bool playerTaken = false;  ///< The player is held, and nothing is offered.
    bool playerInPrison = false;
    bool plankaHighlighted = false;  ///< The player stands at the hole with a plank.
    bool playSound = false;          ///< A target's action is running.
    bool haveSeenMelonText = false;

    Wire<> pickUpButton, dropObjectButton, placeObjectButton;
    Wire<> mittenRing;                                               ///< The ring round the centre of the view.
    Wire<> highlightedPlanka, highlightedPlankaTrigger, plankaHole;  ///< The ghost plank, its volume, the laid plank.

    Wire<> gameController;  ///< Carries CheckExitDoor, checkTheCar and startNewDay.
    Wire<openDoors> doorRayHolder;
    Wire<soundEffects> soundHolder;
    Wire<EnemyAIMorvid> Morvid;

    bool holds(Item item) const { return this->*kindOf(item).have; }
    std::optional<Item> heldItem() const;
    void audio() { playSound = false; }

    void onStart() override { layerMask = ~layerMask; }
    void onFrame() override;

    // What the targets' actions are made of: see targets.h.
    void play(Sound sound) const;
    /// Takes the item out of the hand without putting it anywhere.
    void useUp(Item item);
    /// Shows a hint for the full time, in place of those that are showing.
    void replaceHint(Hint hint, std::span<const Hint> spared = {});
    /// Shows a hint beside those that are showing, until they go.
    void addHint(Hint hint);

    /// Whether the ray is on an item or a target now. The use button lingers while it is on a door or a drawer.
    bool aimsAtSomething() const { return aimsAtSomething_; }

private:
    void look();
    void hidePrompts() const;
    void hideHints() const;
    void aimAtTarget(const Target& target, Object found);

    void aimAtItem(Item item, Object found);
    void take(Item item, Object found);
    void noteArrival(Item item);
    void loadDart(Object found);
    void loadShell(Object found);
    void showShotgun(bool loaded) const;
    void clearAway(Item item, Object found) const;
    void release(Item item, Object point);
    void drop();
    void placePlank();
    void finishRequest();

    bool aimsAtSomething_ = false;
};

}  // namespace game
