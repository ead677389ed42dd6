/*
 * Holds the farmhand's hunt: how long he remembers the player, when he runs, swings or opens a
 * door, and how a chase ends. `look` refills `playerVisibleTimer` when his sight ray meets the
 * player, and `runSightTimer` drains it and drops `seePlayer` at zero. Between those, distance
 * decides: within `attackRange` he attacks, within `seeRange` he follows. Since `look` comes after
 * the hunt in a frame, the hunt works with what the ray met in an earlier frame.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/raycast.h"
#include "game/enemies/pursuer.h"
#include "game/enemies/pursuer_parts.h"
#include "game/enemies/turning.h"

namespace game {
namespace {

constexpr float chaseSpeed = 7.6f, chaseClipSpeed = 2;
constexpr float chaseStoppingDistance = 4.5f;
constexpr float remembersFor = 10, remembersHiddenFor = 4;
constexpr float doorRayLength = 6;
constexpr float doorWait = 3;

}  // namespace

void AIfollow::runSightTimer() {
    if (seePlayer && !attackingPlayer) playerVisibleTimer -= frameTime();
    if (playerVisibleTimer > 0) return;
    seePlayer = false;
    logTrace("Timer på 0");
    // Refilled at once, or the next time he is set on the player would end in its first frame.
    playerVisibleTimer = remembersFor;
}

void AIfollow::huntHiddenPlayer() {
    // Nine seconds left become 4, while 3 stay 3. The flag keeps a later refill from being cut
    // again while the player stays hidden.
    if (!reduseraTimerHiding && playerVisibleTimer > remembersHiddenFor) {
        playerVisibleTimer = remembersHiddenFor;
        reduseraTimerHiding = true;
    }

    if (seePlayer && PlayerVisible) {
        if (distance < attackRange) {
            attackingPlayer = true;
            stopHittingPlayer = false;
            run(attackPlayer());
        } else if (seeLockerDoor) {
            stopHittingPlayer = true;
        }
    } else if (seePlayer) {
        attackingPlayer = false;
        followPlayer();
        if (ManiacSeeLocker) {
            ManiacOpenLocker = true;
            logTrace("Står vid skåpet");
        } else {
            stopHittingPlayer = true;
        }
    } else if (!PlayerVisible) {
        if (seeLockerDoor) stopHittingPlayer = true;
        attackingPlayer = false;
    }
}

void AIfollow::huntPlayerInTheOpen() {
    reduseraTimerHiding = false;
    if (!seePlayer) return;

    if (distance < attackRange) {
        if (seeLockerDoor) return;
        attackingPlayer = true;
        target = player;
        run(attackPlayer());
        stopHittingPlayer = false;
    } else if (distance > attackRange && distance < seeRange) {
        attackingPlayer = false;
        followPlayer();
        // `followPlayer` has just set the clip, so this starts the chase footsteps, once until the
        // flag falls again.
        if (!std::exchange(FollowPlayer, true)) own<AudioSource>()->play();
    }
}

void AIfollow::chase() {
    // Set at any distance, so he keeps heading for a player beyond `seeRange`; the rest needs the
    // player nearer.
    target = player;
    if (distance >= seeRange) return;
    stopFollow = false;
    if (!attackingPlayer) followPlayer();
}

void AIfollow::followPlayer() {
    if (monsterIsFreezed) return;
    // Breath and scream start once for each chase; `stopfollowPlayer` lowers the flag.
    if (!std::exchange(maniacSeePlayer, true)) {
        breathSoundHolder->maniacBreathFast();
        screamSoundHolder->maniacSeePlayer();
    }
    own<AudioSource>()->clip = maniacFootstepsFollow;
    navComponent->stoppingDistance = chaseStoppingDistance;
    navComponent->speed = chaseSpeed;
    if (isMoving()) {
        animationHolder->crossFade("Walk");
        animationHolder->setSpeed("Walk", chaseClipSpeed);
    } else {
        standIdle();
    }
    startHittingPlayer = false;
}

void AIfollow::look() {
    if (!seePlayer) return;
    const auto hit = raycastFrom(yellowRay1, yellowRayLenght);
    // A ray that meets nothing leaves `PlayerVisible` as it was.
    if (!hit) return;
    PlayerVisible = hit->hasTag("Player");
    if (!PlayerVisible) return;
    DoorClosedVisible = DoorOpenVisible = false;
    playerVisibleTimer = remembersFor;
}

void AIfollow::openDoors() {
    const auto hit = raycastFrom(yellowRay2, doorRayLength);
    if (!hit) return;

    if (hit->hasTag("doorClosed")) {
        if (!seePlayer) animationHolder->crossFade("idle");
        // `stopFollow` falls in a chase, so the spent wait stays below zero and the next closed
        // door opens at once, until the ray meets something that he does not open and the wait
        // returns to 3.
        waitToOpen(*hit, "InnerdoorOpen", seeClosedDoorTimer, stopFollow);
    } else if (!seePlayer) {
        if (hit->hasTag("doorLeftClosed")) waitToOpen(*hit, "InnerdoorLeftOpen", seeClosedDoorTimer, stopFollow);
    } else if (hit->hasTag("garderobDoorV")) {
        waitToOpen(*hit, "VgarderobDoorOpen", seeClosedGarderobDoorTimer, true);
    } else if (hit->hasTag("garderobDoorH")) {
        logTrace("See garderobDoor");
        if (!isMoving()) logTrace("See Closed Door");
        if (waitToOpen(*hit, "HgarderobDoorOpen", seeClosedGarderobDoorTimer, true)) logTrace("Öppnar flera ggr!!!");
    } else {
        seeClosedDoorTimer = doorWait;
    }
}

bool AIfollow::waitToOpen(Object door, std::string_view clip, float& timeLeft, bool restartsTimer) {
    if (seePlayer && !isMoving()) standIdle();
    if ((timeLeft -= frameTime()) >= 0) return false;
    Ref<Animator>(door)->play(clip);
    if (stopFollow) standIdle();
    if (restartsTimer) timeLeft = doorWait;
    return true;
}

void AIfollow::faceUnseenPlayer() {
    if (!seePlayer || PlayerVisible || distance >= attackRange) return;
    // `chase` has made the player the target earlier in this frame.
    swingTowards(object(), target.position(), frameTime() * RobotRotatespeed);
    navComponent->stoppingDistance = chaseStoppingDistance;
}

Sequence AIfollow::attackPlayer() {
    if (monsterIsFreezed) co_return;
    FollowPlayer = false;
    // Read before the wait, so a change of `stopHittingPlayer` during the half second does not
    // affect this swing.
    const bool swings = !stopHittingPlayer;
    if (swings) {
        animationHolder->setSpeed("attack", 1.2f);
        animationHolder->crossFade("attack");
        co_await seconds(0.5f);
    }
    own<AudioSource>()->stop();
    startHittingPlayer = swings;
    navComponent->speed = 0;
}

Sequence AIfollow::stopfollowPlayer() {
    if (monsterIsFreezed) co_return;
    if (std::exchange(maniacSeePlayer, false)) breathSoundHolder->maniacBreathSlow();
    waypointWaitTime = true;
    timerStop = false;
    co_await seconds(5);
    run(randomNavAfterAttack());
    FollowPlayer = false;
}

Sequence AIfollow::stopAndAttack() {
    co_await seconds(3);
    // Runs that overlap do nothing: the flag stays up for six seconds, and a second one that wakes
    // in that time ends here.
    if (std::exchange(stopAndAttackPlayer, true)) co_return;
    const Quat facing = lookRotation(target.position() - object().position());
    object().setRotation(rotateTowards(object().rotation(), facing, frameTime() * RobotRotatespeed));
    co_await seconds(6);
    stopAndAttackPlayer = false;
}

Sequence AIfollow::afterFollow() {
    co_await seconds(8);
    logTrace("The farmhand has given up the chase");
}

}  // namespace game
