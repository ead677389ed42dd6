/*
 * Sets up a world with one hand component on the player and gives tests short verbs to drive it.
 * lookAt puts a tagged box in front of the player, press and drop raise a request flag on the hand
 * and run one frame, and use and take chain these steps. Many of the hand's wires are filled with
 * switched-off blanks, so a test can tell that a hint or button was shown by whether it came on.
 * The thing in view is shared state: a new lookAt replaces it.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/morvid.h"
#include "game/flow/day_cycle.h"
#include "game/flow/exit_door.h"
#include "game/frontend/sound_banks.h"
#include "game/house/car_engine.h"
#include "game/interaction/pick_up.h"
#include "support/world_test.h"

namespace game {

/// A player with an empty hand, who looks along z. The neighbours only keep their flags: they take no steps.
class HandTest : public WorldTest {
protected:
    HandTest() {
        player.setTag("Player").add<AudioSource>();
        hand.SeeRay = player;
        // Both drop points lie well below the line of sight, so what is put down there does not
        // start in view.
        hand.dropPoint = Object::create("DropPoint", {}, at({0, -5, 0}));
        hand.dropPointPlanka = Object::create("PlankPoint", {}, at({0, -9, 0}));
        hand.gameController = controller;
        hand.Morvid = morvid;
        hand.soundHolder = bank;
        hand.oldShotgunAnim = animated({"Load", "OpenEmpty", "Shoot"});
        for (Wire<>* part : {&hand.pickUpButton, &hand.mittenRing, &hand.dropObjectButton, &hand.placeObjectButton,
                             &hand.arrowButton, &hand.shootArrowRay, &hand.arrowArmborst, &hand.Armborstladdad,
                             &hand.ArmborstOladdad, &hand.shootButton, &hand.shootRay, &hand.ammo})
            blank(*part);
        // Model, label and copy are optional member pointers, so an item without one is skipped.
        // The template takes the item's tag as its name, which copiesOf relies on.
        for (std::size_t i = 0; i < itemCount; ++i) {
            const ItemKind& kind = kindOf(Item(i));
            if (kind.model) blank(hand.*kind.model);
            if (kind.label) blank(hand.*kind.label);
            if (kind.copy) hand.*kind.copy = Template(kind.tag, [](Object) {});
        }
    }

    /// Fills a wire with an object that is switched off.
    static Object blank(Wire<>& wire) { return wire = Object::create("Blank").switchOff(); }

    // The component is disabled before a frame can run, so a flag set on it stays as the hand or
    // the test left it.
    template <class T>
    static T& idle(Object object = Object::create("Neighbour")) {
        T& component = object.add<T>();
        component.setEnabled(false);
        return component;
    }

    static Object animated(std::initializer_list<std::string> clips, Object object = Object::create("Animated")) {
        auto& animator = object.add<Animator>();
        for (const std::string& clip : clips) animator.addClip(Clip(clip).lasting(1));
        return object;
    }

    /// Puts a new thing in view in place of the last.
    Object lookAt(std::string_view tag, float distance = 2) {
        inView.switchOff();
        // The centre stands half a unit beyond the distance: the default 2 gives z 2.5, so a box
        // one unit deep has its near face at 2.
        inView = Object::create("InView", {}, at({0, 0, distance + 0.5f})).setTag(tag);
        inView.add<BoxCollider>();
        return inView;
    }
    void press() {
        hand.PickUp = true;
        frames(1);
    }
    Object use(std::string_view tag) {
        lookAt(tag);
        press();
        return inView;
    }
    void take(Item item) { use(kindOf(item).tag); }
    void drop() {
        hand.dropObject = true;
        frames(1);
    }

    std::vector<Object> copiesOf(Item item) const {
        std::vector<Object> copies = world.roots();
        const std::string name = fmt::format("{}(Clone)", kindOf(item).tag);
        std::erase_if(copies, [&](Object object) { return object.name() != name; });
        return copies;
    }

    // Members are built in this order, so player and controller must stay above the components
    // added to them.
    Object player = Object::create("Player"), controller = Object::create("GameController"), inView;
    pickUp& hand = player.add<pickUp>();
    EnemyAIMorvid& morvid = idle<EnemyAIMorvid>();
    soundEffects& bank = idle<soundEffects>();
    CheckExitDoor& exitDoor = idle<CheckExitDoor>(controller);
    checkTheCar& car = idle<checkTheCar>(controller);
    startNewDay& days = idle<startNewDay>(controller);
};

}  // namespace game
