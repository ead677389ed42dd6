#pragma once

#include "game/common/game.h"

namespace game {

class camLampBlink;
class EnemyAIMorvid;

/// What the cell's camera sees. Once in a game it locks the player in and raises the alarm.
class cameraSeeTrigger : public Behaviour {
public:
    Wire<> noiceObject1, noiceObject2, noiceObject3, noiceObject4;  ///< Each calls her when it is switched on.
    bool camSee = false;
    bool camActivated = false;
    bool doorClosed = false;
    Wire<EnemyAIMorvid> Morvid;
    Wire<class pickUp> player;
    Wire<> doorTrigger;
    Wire<> planka1, planka2, planka3;  ///< The planks that would keep her out of the attic.
    Wire<camLampBlink> cameraAlarm;
    Wire<class prisonDoorOpenClose> prisonDoor;

    void onTriggerEnter(const Contact& other) override;

private:
    static constexpr float alarmInterval = 15;  ///< Between one noise and the next.

    void lockIn();
    Sequence soundAlarm();
};

/// The floor in front of the cell: either she reaches it first or the escaping player does.
class morvidClosePrisondoor : public Behaviour {
public:
    Wire<EnemyAIMorvid> morvid;
    Wire<> noiceObjects;  ///< The holder of the alarm's noises.
    Wire<camLampBlink> camSound;
    bool firstTime = false;  ///< Her first arrival is over.
    bool playerEscaped = false;

    void onTriggerEnter(const Contact& other) override;

private:
    void sheArrives();
};

}  // namespace game
