#pragma once

#include "game/common/touch_button.h"
#include "game/interaction/pick_up.h"
#include "game/interaction/weapons.h"

namespace game {

/// A button that raises one of the hand's requests.
template <bool pickUp::*request>
class HandButton : public TouchBeginButton {
public:
    Wire<pickUp> handHolder;

private:
    void onPress() override { (*handHolder).*request = true; }
};

/// A button that fires a weapon.
template <class Weapon>
class FireButton : public TouchBeginButton {
public:
    Wire<Weapon> shootHolder;

private:
    void onPress() override { shootHolder->shooting = true; }
};

class SeeObjects : public HandButton<&pickUp::PickUp> {};  ///< The use button.
class dropObjects : public HandButton<&pickUp::dropObject> {};
class placePlankaHole : public HandButton<&pickUp::placeObject> {};  ///< Lays the plank over the hole.
class shootArrowButton : public FireButton<ShootArrow> {};
class shootGunButton : public FireButton<shootGun> {};

}  // namespace game
