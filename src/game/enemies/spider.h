#pragma once

#include "game/common/game.h"

namespace game {

class spiderSoundEffects : public Behaviour {
public:
    Sound spiderSee, SpiderAttack, SpiderDie;

    void spiderSeePlayer();
    void spiderAttackPlayer();
    void spiderDie();
};

/// The spider. The volumes of its loft tell it whether to hunt, to eat or to go home.
class spiderControll : public Behaviour {
public:
    Wire<class playerInBeartrap> gameController;
    bool playerCaught = false;  ///< Morvid has the player, and the spider keeps still.
    bool spiderDead = false;
    Wire<> spiderParent;
    Wire<> spiderStartPosition;
    Wire<> spiderPlayerPosition;  ///< Where it clings during a bite.
    bool huntPlayer = false;
    bool foodTime = false;  ///< It is on its way to the plate.
    float spiderDeadTimer = 8;
    float spiderEatTimer = 0;
    bool spiderStartEat = false;
    bool SpiderBitePlayer = false;
    Wire<> PlayerPos;
    Wire<class EnemyAIMorvid> Morvid;
    Wire<> FoodPlate;
    float spiderSpeed = 0;
    Wire<Animator> spiderAnimHolder;
    Wire<> foodCollider;    ///< On while it walks to the plate.
    Wire<> playerCollider;  ///< On while it hunts.
    float damping = 0;      ///< How fast it turns.
    bool soundSeePlayed = false, soundAttackPlayed = false;
    bool spiderResetNow = false;  ///< It is on its way home.
    bool spiderInNest = true;
    Wire<spiderSoundEffects> soundEffectHolder;
    Wire<class playerCrawl> playerHukaKnapp;           ///< The crouch button.
    Wire<> playerHukaKnappParent;                      ///< Its holder.
    Wire<> inactivateSpider, inactivateSpiderTrigger;  ///< Switched off some time after its death.
    Wire<> spiderTrigger2;
    Wire<> meatOnPlate;
    Wire<> leavetrigger;
    Wire<> spiderNestPosition;

    /// It has been shot.
    void spiderIsDead();
    /// It bites.
    void playerDead();
    void attack();
    void running();
    void idle();
    void morvidCaughtPlayer();
    void morvidCaughtPlayerReset();

    void onFrame() override;

private:
    void hunt();
    void walkToFood();
    void walkHome();
    void scuttleTowards(Object goal);
    void playOnly(std::string_view clip);
    void calmDown();
    Sequence spiderToStartPos();
};

}  // namespace game
