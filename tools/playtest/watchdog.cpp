/*
 * Watches a running game for states that play must not lead to, and throws Violation at the first
 * one found. Each frame, log errors are looked at first, then growth in the menu, and, once there
 * is a player, control, position and Morvid, with the items counted about once a second. Most of
 * these checks compare the present frame with a time or place remembered from an earlier one, so
 * they need to be called steadily. The searches for unreachable items and for a wedged player are
 * separate calls.
 */
#include "playtest/watchdog.h"

#include <malloc.h>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/morvid.h"
#include "game/flow/exit_door.h"
#include "game/house/car_engine.h"
#include "game/interaction/pick_up.h"
#include "playtest/body.h"
#include "playtest/reaching.h"
#include "playtest/session.h"
#include "scenes/house/plan.h"

namespace playtest {
namespace {

namespace plan = scenes::plan;

constexpr float longestWithoutControl = 60, longestEnding = 120, longestMorvidIdle = 90, longestOutOfReach = 30;
constexpr double mostHeapGrowthMib = 24;

void require(bool holds, std::string_view what) {
    if (!holds) throw Violation(what);
}

// Dereferences what it finds at once, so a T must exist in the scene whenever an item's test asks
// for it.
template <class T>
const T& the() {
    return *findComponent<T>();
}

// The default test, for items that must last the whole game: once seen, they may not vanish.
bool never() { return false; }

/// What one escape or the other cannot do without, and how to tell that it has served its purpose.
const struct {
    Item item;
    bool (*isUsedUp)() = never;
} neededItems[] = {
    {Item::hammer},
    {Item::wireCutter},
    {Item::padlockKey},
    {Item::exitKey},
    {Item::safeKey},
    {Item::screwdriver},
    {Item::playhouseKey},
    {Item::codeNote},
    {Item::carKey},
    {Item::wrench},
    {Item::gasCan},
    {Item::battery, [] { return the<game::CheckExitDoor>().batteryLockOk; }},
    {Item::melon, [] { return !findTagged("giljocutarea"); }},
    {Item::cogwheel1, [] { return player().get<game::pickUp>()->kugg1OK; }},
    {Item::cogwheel2, [] { return player().get<game::pickUp>()->kugg2OK; }},
    {Item::crank, [] { return player().get<game::pickUp>()->brunnsvevInPlace.isOn(); }},
    {Item::plank, [] { return player().get<game::pickUp>()->plankaHole.isOn() || findTagged("plankavind"); }},
    {Item::specialKey, [] { return !findTagged("vind2lock"); }},
    {Item::meat, [] { return !findTagged("platevind"); }},
    {Item::enginePart, [] { return the<game::checkTheCar>().topplockOK; }},
    {Item::carBattery, [] { return the<game::checkTheCar>().batteryOK; }},
    {Item::sparkPlug, [] { return the<game::checkTheCar>().sparkplugOK; }},
};

/// Floors count as part of the rooms above and below them, and walls as part of both sides.
bool isInLevel(Vec3 point) {
    return std::any_of(plan::rooms.begin(), plan::rooms.end(), [&](const plan::Room* room) {
        // A room's box starts half a unit below its floor and is at least 6 high: with floor 0 and
        // height 2.5 it spans -0.5 to 6. The lane does not count as inside.
        return room != &plan::lane && Bounds{{room->fromX, room->floor - 0.5f, room->fromZ},
                                             {room->toX, room->floor + std::max(room->height, 6.0f), room->toZ}}
                                          .contains(point);
    });
}

bool isEnding() { return day() > 5 || !session().ending().empty(); }

}  // namespace

// A player who is active is not hiding. Otherwise the first button that shows is the answer, and
// checkPlayer takes that as still being free to act.
std::string_view wayOutOfHiding() {
    if (player().isActive()) return {};
    for (std::string_view button :
         {"BedButton1", "BedButton2", "BedButton3", "CoffinButton", "CoffinButtonBackyard", "CarButton"})
        if (isShown(button)) return button;
    return {};
}

void Watchdog::check() {
    if (!session().errors().empty()) throw Violation("an error in the log: " + session().errors().front());
    // Comes before the return below, since the menu may have no player.
    if (sceneName() == "Menu") checkGrowth();
    if (!player()) return;
    if (std::exchange(game_, session().gamesStarted()) != game_) {
        freeAt_ = gameTime();
        // Without this, an item seen in the last game but not yet in this one would be reported as
        // lost.
        itemsSeen_.clear();
    }
    checkPlayer();
    checkMorvid();
    if (gameTime() - itemsCountedAt_ > 1) checkItems();
}

void Watchdog::checkPlayer() {
    const auto& hand = *player().get<game::pickUp>();
    int held = 0;
    for (std::size_t i = 0; i < game::handItemCount; ++i) held += hand.holds(Item(i));
    require(held <= 1, "there is more than one item in the hand");

    // A player held in a trap but not yet taken counts as free, so the time spent there is not
    // held against the game.
    bool isTrapped = findTagged("BearTrapActivated") && !hand.playerTaken && player().isActive();
    if (hasControl() || isTrapped || !wayOutOfHiding().empty()) freeAt_ = gameTime();
    // freeAt_ is the last moment of freedom. At 60 seconds without any the check fails, or at 120
    // while an ending plays.
    require(gameTime() - freeAt_ < (isEnding() ? longestEnding : longestWithoutControl), "control does not come back");
    require(!hasControl() || isInLevel(player().position()), "the player is outside the level");
}

void Watchdog::checkItems() {
    // Set even when the count is skipped below, so the next try comes a second later and not on
    // the next frame.
    itemsCountedAt_ = gameTime();
    if (!hasControl()) return;
    for (const auto& needed : neededItems) {
        std::string_view tag = game::kindOf(needed.item).tag;
        if (findTagged(tag) || heldItem() == needed.item) {
            // Only items seen before can be lost. A hammer that was seen and is now neither in the
            // world nor in the hand is a violation, while a battery in that state is excused once
            // its lock is done.
            itemsSeen_.insert(needed.item);
        } else if (itemsSeen_.contains(needed.item) && !needed.isUsedUp()) {
            throw Violation(fmt::format("\"{}\" is lost", tag));
        }
    }
}

void Watchdog::checkItemsCanBeReached() {
    if (!hasControl()) return;
    for (const auto& needed : neededItems) {
        Object item = findTagged(game::kindOf(needed.item).tag);
        const auto* body = item.get<RigidBody>();
        const bool isDropped = body && item.name().ends_with("(Clone)") && !needed.isUsedUp();
        if (isDropped) require(item.position().y > plan::cellarY - 30, describe(item) + " has fallen out of the level");
        // A door may be locked for the day, so the player's own side of it will do, or the other. The bookshelf
        // shuts again each morning once the secret wall is open, and what lies behind it waits for its lever.
        if (!isDropped || !body->isAsleep() || canReach(item, feet()) || canReach(item, plan::hall.middle()) ||
            canReach(item, plan::playerStart.position) || isBehindAnObstacle(middleOf(item))) {
            // One good moment ends the wait, and a later problem starts from zero.
            outOfReachSince_.erase(needed.item);
            continue;
        }
        // What falls on an item, such as the cage door, is gone again within a while.
        const double since = outOfReachSince_.try_emplace(needed.item, gameTime()).first->second;
        // try_emplace keeps the first time: an item first found unreachable at 100 passes at 125
        // and fails at 130.
        require(gameTime() - since < longestOutOfReach, describe(item) + " is out of reach");
    }
}

void Watchdog::checkPlayerCanMove() {
    const Vec3 start = feet();
    for (Vec3 way : {axis::forward, axis::right, axis::back, axis::left}) {
        StickThumb stick;
        auto isFree = [&] {
            if (!hasControl() || glm::distance(feet(), start) > 0.2f) return true;
            stick.push(way);
            return false;
        };
        if (waitFor(isFree, 1)) return;
    }
    throw Violation("the player cannot move");
}

void Watchdog::checkMorvid() {
    auto morvid = findComponent<game::EnemyAIMorvid>();
    if (!morvid || !morvid->isRunning() || morvid->isKnockedOut() || morvid->playerGetCaught) return;
    bool isBarredIn = morvid->morvidInBastu && morvid->bastuBomNere;
    bool isLyingInWait = (morvid->morvidIsFollow && morvid->playerInHole) || morvid->prisondoorClosed;
    // She keeps after a player whom she sees, even across a gap that she cannot cross, and stands as near as she gets.
    bool isOutOfReach = morvid->morvidIsFollow && morvid->navComponent->isAsNearAsItGets();
    // The distance is taken from where the clock last restarted, not from the last frame, so slow
    // walking adds up while pacing within one unit still counts as idle.
    if (isBarredIn || isLyingInWait || isOutOfReach || glm::distance(morvid.position(), morvidWasAt_) > 1) {
        morvidWasAt_ = morvid.position();
        morvidIdleSeconds_ = 0;
    }
    if ((morvidIdleSeconds_ += frameTime()) > longestMorvidIdle)
        throw Violation(
            fmt::format("Morvid is stuck at {}, bound for {}", describe(morvid.position()), describe(morvid->target)));
}

void Watchdog::checkGrowth() {
    if (std::exchange(weighedAfterGame_, session().gamesStarted()) == weighedAfterGame_) return;
    // The bytes malloc has handed out and not got back, so freed memory that it keeps for reuse
    // does not count.
    const std::size_t heap = mallinfo2().uordblks;
    if (!objectsInMenu_) objectsInMenu_ = world().objectCount(), firstHeap_ = heap;
    // Converted before subtracting, because a heap smaller than the first would wrap around as
    // unsigned: 90 MiB after 100 gives -10.
    heapGrowthMib_ = (double(heap) - double(firstHeap_)) / (1 << 20);
    require(world().objectCount() <= objectsInMenu_, "there are more objects after each game");
    require(heapGrowthMib_ < mostHeapGrowthMib, "memory grows from game to game");
}

}  // namespace playtest
