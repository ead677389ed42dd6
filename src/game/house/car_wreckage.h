#pragma once

#include "game/common/game.h"

/// The pieces that come off the car.
namespace game {

/// Lets a lid fall off the car, and clears it away a little later.
Sequence shedLid(Object lid);

/// A volume that shakes the bonnet off when the car enters it.
class motorhuvLoss : public Behaviour {
public:
    Wire<RigidBody> motorhuv;   ///< The bonnet.
    bool MotorhuvLoss = false;  ///< It has come off.

    void onTriggerEnter(const Contact& body) override;
};

/// The bumper, which drops when the player brushes it.
class carbumberTrigger : public Behaviour {
public:
    void onTriggerEnter(const Contact& body) override;

private:
    Sequence drop();
};

/// Clears the loose car door away some time after it has fallen.
class destroyCarDoor : public Behaviour {
public:
    bool destroyBrokenCardorr = false;  ///< It has fallen.
    float brokenCardoorTimer = 20;

    void onFrame() override;
};

}  // namespace game
