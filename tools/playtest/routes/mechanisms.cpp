/*
 * Plays through the house with the enemy switched off, opening and shutting what it finds closed,
 * then opening three things that stay open, and at last running at the car until its bumper comes
 * off.
 */
#include "engine/scene/world.h"
#include "game/house/openable.h"
#include "playtest/playtest.h"
#include "playtest/session.h"
#include "scenes/house/plan.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

/// Every door, drawer and lid that is not locked opens on a press and shuts on the next.
void workEveryOpenable() {
    // Gathered before the first press, because opening a thing swaps the closed tag it is found
    // by.
    std::vector<Ref<game::Openable>> openables;
    for (Object root : world().roots())
        root.forEachInTree([&](Object object) {
            if (Ref<game::Openable> openable = object; openable && object.hasTag(openable->kind().closedTag))
                openables.push_back(openable);
        });
    expect(openables.size() >= 35, "the house is full of things that open");

    for (const auto& openable : openables) {
        approach(openable);
        for (int press = 0; press < 2; ++press) {
            // Read before the press, for it decides which tag must follow: the open one after the
            // first press, the closed one after the second.
            const bool wasOpen = openable->DoorOpen;
            open(openable);
            expect(openable.hasTag(wasOpen ? openable->kind().closedTag : openable->kind().openTag),
                   describe(openable) + " has moved");
        }
    }
}

void mechanisms() {
    options().enemy = false;
    startGame();
    workEveryOpenable();
    for (const char* tag : {"microdoor", "brokencardoor", "handskfack"}) {
        open(tagged(tag));
        expect(!findTagged(tag), "it opens once and for all");
        shot(tag);
    }
    walkTo(plan::car.inFront(-10));
    walkStraightTo(plan::car.position, [] { return !named("Bumper").parent(); });
}

const Route route{"mechanisms", mechanisms};

}  // namespace
}  // namespace playtest
