#pragma once

#include "game/common/game.h"

namespace game {

/// A trap that she has dropped. It holds the player who steps in it, and calls her whatever springs it.
class BearTrap : public Behaviour {
public:
    bool beartrapOn = false;    ///< It has snapped.
    bool beartrapShot = false;  ///< Request to snap empty.
    Ref<class EnemyAIMorvid> Morvid;
    Template spawnObject;  ///< The noise marker.
    Object joystick;
    Sound ObjectLjud;  ///< The snap.
    Sound BeartrapOnFloor;
    Ref<class Footsteps> footstepScriptHolder;
    Ref<class FPSControllerNEW> player;
    Object playerHead;
    Object crawlButtonParent;
    Ref<class playerCrawl> crawlButton;
    Object allBedButtons;
    float timer = 120;  ///< Time left before it is gone. It stands still while the player is held.
    bool timerStart = false;
    bool playerStuck = false;
    Ref<class playerInBeartrap> gameController;

    /// Snaps it empty.
    void beartrapDestroyed();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(const Contact& other) override;

private:
    void findPlayerAndControls();
    void closeJaws();
    void spring();
    void holdPlayer();
};

/// The floor round a trap. Things are dropped at the player's own feet, so to spring a trap with one from outside its
/// jaws, what lands here must count as having fallen in. Only a loose thing lands: an item still lying in its place,
/// which a trap shoved across the floor comes up against, has fallen nowhere.
class TrapSurround : public Behaviour {
public:
    Wire<BearTrap> trap;

    void onTriggerEnter(const Contact& other) override;
};

}  // namespace game
