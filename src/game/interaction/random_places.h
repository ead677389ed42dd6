#pragma once

#include "game/common/game.h"

namespace game {

/// Switches on one of several placements of a thing, at random.
class RandomPlace : public Behaviour {
public:
    int number = 0;  ///< The one drawn, from 1.

protected:
    void draw(std::span<const Wire<>> places) {
        number = randomInt(1, int(places.size()) + 1);
        places[std::size_t(number - 1)].switchOn();
    }
};

class RandomKeyPlace : public RandomPlace {
public:
    std::array<Wire<>, 3> keyPlace;
    void onStart() override { draw(keyPlace); }
};

/// For a crowbar.
class RandomKofotPlace : public RandomPlace {
public:
    std::array<Wire<>, 3> kofotPlace;
    void onStart() override { draw(kofotPlace); }
};

/// For a can.
class RandomDunkPlace : public RandomPlace {
public:
    std::array<Wire<>, 4> dunkPlace;
    void onStart() override { draw(dunkPlace); }
};

}  // namespace game
