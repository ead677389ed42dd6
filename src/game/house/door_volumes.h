#pragma once

#include "game/house/open_doors.h"
#include "game/player/player_volume.h"

/// The volumes and spare rays that go with the Open button.
namespace game {

/// Holds one of the dispatcher's window flags for as long as the player stands in its volume.
template <bool openDoors::*flag>
class WindowSide : public PlayerVolume {
public:
    Wire<openDoors> player;

private:
    void onPlayer(bool inside) override { (*player).*flag = inside; }
};
class CanJumpIn : public WindowSide<&openDoors::canJumpIn> {};
class CanJumpOut : public WindowSide<&openDoors::canJumpOut> {};

/// Swings the unlatched secret door wide as the player comes up to it.
class openSecretDoorTrigger : public Behaviour {
public:
    Wire<Animator> door;
    Wire<> doorljud;  ///< The door's sound.
    Wire<> doorTrigger;

    void onTriggerEnter(const Contact& body) override;
};

/// Offers a button at things tagged "dooropener". The house has none.
class SeeDooropener : public Behaviour {
public:
    Wire<> yellowRay1, hitDoorButton;

    void onFrame() override;
};

/// A debugging aid that logs whatever stands in front of an object.
class seeDoors : public Behaviour {
public:
    Wire<> eye;
    float seeRange = 0;

    void onPhysicsStep() override;
};

}  // namespace game
