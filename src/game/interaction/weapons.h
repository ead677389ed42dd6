#pragma once

#include "game/common/game.h"

namespace game {

class EnemyAIMorvid;
class pickUp;
class soundEffects;
class spiderControll;

/// Fires the crossbow. The dart does its work through its own components.
class ShootArrow : public Behaviour {
public:
    bool shooting = false;  ///< Request; it waits until there is something to aim at.
    Wire<> SeeRay, bulletSpawn, shootButton;
    Template arrow;  ///< The flying dart.
    Wire<pickUp> arrowCheckHolder;
    Wire<> laddad, Oladdad, Arrow;  ///< In the hand: the crossbow loaded, unloaded, and its dart.
    Wire<soundEffects> soundHolder;

    void onFrame() override;
};

/// Fires the shotgun, which acts at once on what its short ray hits.
class shootGun : public Behaviour {
public:
    bool shooting = false;  ///< Request.
    bool shootingOnGascan = false;
    int power = 500;
    Wire<> SeeRay1, shootButton;
    Wire<Animator> playerShootAnim, shotgunAnim;
    Wire<pickUp> ammoCheckHolder;
    Wire<soundEffects> soundHolder;
    Template morvidHearSound;  ///< The noise of a shot,
    Wire<> noiceDP;            ///< and where it is dropped.
    Wire<EnemyAIMorvid> Morvid;
    Wire<spiderControll> Spider;

    void onFrame() override;

private:
    void fire();
    void strike(Object target);
};

/// The button above the spider's nest: a dart or a shot drops the hatch, or stirs the spider up if it is out.
class shootSpiderButton : public Behaviour {
public:
    bool buttonShot = false;   ///< The spider is shut in for good.
    Wire<Animator> luckaAnim;  ///< The hatch; it also has an audio source.
    Sound luckaFaller;         ///< The hatch falling.
    Wire<spiderControll> spider;
    Wire<> spiderTrigger1, spiderTrigger2, leaveTrigger, shootbutton, foodPos, spiderNestpos;

    /// Closes the hatch.
    void closeSpiderlucka();
    void onTriggerEnter(const Contact& other) override;
};

}  // namespace game
