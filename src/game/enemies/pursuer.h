#pragma once

#include "game/common/game.h"

namespace engine {
class Collider;
}

namespace game {

/// The farmhand, who walks a round of his own. Once set on the player he chases and swings, but he never does harm.
class AIfollow : public Behaviour {
public:
    // Walking.
    Ref<NavAgent> navComponent;
    Object target;
    std::array<Object, 19> nav;  ///< The waypoints, `nav1` to `nav19`: those that the scene gives, or else by name.
    Object player;
    float number = 0;  ///< The last waypoint draw.
    float distance = 0, distanceWaypoint = 0;
    float seeRange = 10, attackRange = 4;
    float RobotRotatespeed = 0.1f;
    bool maniacMoving = false, footstepPlaying = false;

    // Chasing.
    bool seePlayer = false;      ///< He is set on the player.
    bool PlayerVisible = false;  ///< His sight ray meets the player.
    bool FollowPlayer = false, stopFollow = false;
    bool attackingPlayer = false, startHittingPlayer = false, stopHittingPlayer = false;
    bool stopAndAttackPlayer = false;
    bool maniacSeePlayer = false;  ///< The sounds of the chase have started.
    bool DoorClosedVisible = false, DoorOpenVisible = false;
    float playerVisibleTimer = 0;  ///< Time left before he gives up on a player out of sight.

    // Hiding.
    bool playerHiding = false;
    bool reduseraTimerHiding = false;  ///< `playerVisibleTimer` has been cut short for this hiding.
    bool seeLockerDoor = false, ManiacSeeLocker = false, ManiacOpenLocker = false;

    // Waiting.
    float timer = 0;
    bool timerOnOff = true, timerStop = false;
    bool waypointStop = false, waypointWaitTime = false;
    float Stucktimer = 0;
    bool StucktimerOnOff = false;
    float seeClosedDoorTimer = 3, seeClosedGarderobDoorTimer = 3;  ///< "Garderob" is the wardrobe.

    // Harm.
    bool monsterHurt = false, monsterIsFreezed = false, disableMonster = false;
    float timerCount2 = 2;  ///< Time left of being hurt.

    Wire<Animator> animationHolder, monsterHeadAnim;
    Wire<Collider> monsterHand;
    Wire<> maniacHandSmash;
    Wire<> yellowRay1, yellowRay2;  ///< Where his sight ray and his door ray start.
    float yellowRayLenght = 0;
    Wire<class maniacBreath> breathSoundHolder;
    Wire<class maniacScream> screamSoundHolder;
    Sound maniacFootstepsWalk, maniacFootstepsFollow;

    void followPlayer();
    void randomNav();
    void newNav();
    Sequence stopAndAttack();
    Sequence afterFollow();
    void letMomSwing() {}
    void playerStillHiding() {}

    void onStart() override;
    void onFrame() override;

private:
    // pursuer.cpp
    bool isHeldUp();
    void showGait();
    void waitAtWaypoint();
    void walkRound();
    void guardAgainstSticking();
    bool isMoving() const;
    void refreshLook();
    void standIdle();
    Sequence randomNavAfterAttack();

    // pursuer_chase.cpp
    void runSightTimer();
    void huntHiddenPlayer();
    void huntPlayerInTheOpen();
    void chase();
    void look();
    void openDoors();
    /// Returns whether the wait is over.
    bool waitToOpen(Object door, std::string_view clip, float& timeLeft, bool restartsTimer);
    void faceUnseenPlayer();
    Sequence attackPlayer();
    Sequence stopfollowPlayer();
};

}  // namespace game
