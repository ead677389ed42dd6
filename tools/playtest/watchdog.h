#pragma once

#include <map>
#include <set>

#include "playtest/playtest.h"

namespace playtest {

/// Something that must never happen, however the game is played. Unlike a Failure, no route catches it.
class Violation : public std::runtime_error {
public:
    explicit Violation(std::string_view reason) : std::runtime_error(Failure(reason).what()) {}
};

/// The checks that hold at every moment of every game. They throw Violation.
class Watchdog {
public:
    /// Call after each frame.
    void check();
    /// Walks nothing, but searches the house: call it now and then.
    void checkItemsCanBeReached();
    /// Pushes the stick every way, to see that the player is not wedged.
    static void checkPlayerCanMove();

    double heapGrowthMib() const { return heapGrowthMib_; }

private:
    void checkPlayer();
    void checkItems();
    void checkMorvid();
    void checkGrowth();

    int game_ = 0, weighedAfterGame_ = 0;
    double freeAt_ = 0, itemsCountedAt_ = 0, morvidIdleSeconds_ = 0;
    Vec3 morvidWasAt_{0};
    std::set<Item> itemsSeen_;
    std::map<Item, double> outOfReachSince_;
    std::size_t objectsInMenu_ = 0, firstHeap_ = 0;
    double heapGrowthMib_ = 0;
};

/// The button that leaves the bed, coffin or car that the player is in; empty if none shows.
std::string_view wayOutOfHiding();

}  // namespace playtest
