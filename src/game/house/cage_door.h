#pragma once

#include "game/common/game.h"

namespace game {

class camLampBlink;
class EnemyAIMorvid;

/// The cell's door. The camera shuts it, once; then Morvid opens it, or it falls out when both its pins are pulled.
class prisonDoorOpenClose : public Behaviour {
public:
    bool DoorOpen = true;
    bool DoorMoving = false;
    Sound doorOpen, doorClose;
    bool doorLocked = false;
    bool sprint1Bort = false, sprint2Bort = false;  ///< That pin is out.
    Wire<> sprint1, sprint2;                        ///< The pins.
    bool doorFree = false;                          ///< Its fall has begun.
    Wire<> sparcle1, sparcle2;                      ///< Sparkles that point the pins out to a player who is stuck.
    Wire<Collider> galler;                          ///< The grating as one solid sheet.
    Wire<> gallerColliders;                         ///< The grating bar by bar.
    Wire<> doorTrigger;                             ///< A volume that is on while the door is shut.
    Wire<> camSeeTrigger;
    Wire<camLampBlink> camSound;
    bool doorOpenAgain = false;  ///< Morvid has opened it.
    Wire<EnemyAIMorvid> morvid;

    /// Unlike the other doors it has no wait after a rattle.
    void timerDoorlocked() {}

    void onStart() override { DoorOpen = true; }
    void onFrame() override;
    void onTriggerEnter(const Contact& body) override;

private:
    void watchClips();
    void beginMove(bool opening);
    void letMorvidIn();
    Sequence timerDooropen();
    Sequence timerDoorclosed();
    Sequence doorLoose();
};

/// A pin of the cage door: once pulled it drops, and soon it is gone.
class sprintScript : public Behaviour {
public:
    bool sprintGone = false;  ///< Its fall has begun.
    Wire<> sparcle1;          ///< Its own sparkle.

    void onFrame() override;

private:
    Sequence sprintTimer();
};

}  // namespace game
