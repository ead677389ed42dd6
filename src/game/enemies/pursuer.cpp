/*
 * Runs the farmhand's frame and his round of the waypoints. `onFrame` stops early while he is hurt
 * or frozen; otherwise it measures distances first, lets the hunt and the waypoint wait choose
 * `target`, sends the agent there, and then goes on with the chase or the walk before looking and
 * opening doors. `seePlayer` chooses between the two, while `stopFollow` remembers which of them
 * he was in, so that `walkRound` can end a chase once. Sequences started here finish in later
 * frames and change the same fields.
 */
#include "game/enemies/pursuer.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/enemies/pursuer_parts.h"
#include "game/enemies/waypoints.h"

namespace game {
namespace {

constexpr float patrolSpeed = 3.8f, patrolClipSpeed = 1.4f;
constexpr float waitsWithin = 7, arrivesWithin = 3;
constexpr float waypointWait = 10;
constexpr float hurtSeconds = 2;
constexpr float longestWithoutNews = 40;

}  // namespace

void AIfollow::onStart() {
    own<AudioSource>()->play(maniacFootstepsWalk);
    stopFollow = true;

    findWaypoints(nav);
    // Two numbers go to each of the 19 waypoints: 1 and 2 give `nav[0]`, 37 and 38 give `nav[18]`.
    number = float(randomInt(1, 39));
    target = nav[std::size_t(number - 1) / 2];
    navComponent = object();
    player = findNamed("Player");

    monsterHeadAnim->play("ManiacHeadAnim");
    animationHolder->setSpeed("Walk", patrolClipSpeed);
    if (isMoving()) animationHolder->crossFade("Walk");
    // Past the ten seconds of `waypointWait`, so the first frame ends a wait instead of beginning
    // one.
    timer = 15;
    StucktimerOnOff = true;
    breathSoundHolder->maniacBreathSlow();
}

void AIfollow::onFrame() {
    if (isHeldUp()) return;
    // The player is switched off, and cannot be found, while waking up or hiding.
    if (!player) player = findNamed("Player");

    navComponent->turnsBody = true;
    distance = glm::distance(object().position(), player.position());
    distanceWaypoint = glm::distance(object().position(), target.position());
    showGait();
    maniacHandSmash.setOn(seePlayer);

    runSightTimer();
    if (playerHiding) {
        huntHiddenPlayer();
    } else {
        huntPlayerInTheOpen();
    }

    waitAtWaypoint();
    if (target) navComponent->setDestination(target.position());
    if (seePlayer) {
        chase();
    } else {
        walkRound();
    }

    look();
    openDoors();
    faceUnseenPlayer();
    guardAgainstSticking();
}

bool AIfollow::isHeldUp() {
    if (monsterIsFreezed && !std::exchange(disableMonster, true)) {
        navComponent->speed = 0;
        animationHolder->setSpeed("attack", 0);
        animationHolder->setSpeed("Walk", 0);
        breathSoundHolder->maniafreezed();
        logTrace("NOS!!!");
    }
    if (monsterHurt) {
        if (!monsterIsFreezed) {
            // The exact comparison holds only in the first frame of a hurt, because the timer
            // starts from this same value and is counted down below.
            if (timerCount2 == hurtSeconds) {
                animationHolder->crossFade("hurt");
                monsterHand->setEnabled(false);
            }
            navComponent->speed = 0;
        }
        if ((timerCount2 -= frameTime()) < 0) {
            monsterHurt = false;
            monsterHand->setEnabled(true);
            timerCount2 = hurtSeconds;
        }
    }
    return monsterHurt || monsterIsFreezed;
}

void AIfollow::showGait() {
    maniacMoving = isMoving();
    // A swing is started afresh in every frame that he is in reach, and would never show if this faded it out again.
    if (!attackingPlayer || !seePlayer) animationHolder->crossFade(maniacMoving ? "Walk" : "idle");
    if (maniacMoving) animationHolder->setSpeed("Walk", patrolClipSpeed);

    // Footsteps start or stop only when walking does; otherwise the sound would restart in each
    // frame.
    if (std::exchange(footstepPlaying, maniacMoving) == maniacMoving) return;
    if (maniacMoving) {
        own<AudioSource>()->play(stopFollow ? maniacFootstepsWalk : maniacFootstepsFollow);
    } else {
        own<AudioSource>()->stop();
    }
}

void AIfollow::waitAtWaypoint() {
    if (timerOnOff && !timerStop) timer += frameTime();
    if (distanceWaypoint < waitsWithin && !attackingPlayer && stopFollow) {
        timerOnOff = true;
        // Called before the reset below, so it sees the full ten seconds in just one frame and
        // draws one waypoint for each wait.
        randomNav();
    }
    if (timer >= waypointWait) {
        timer = 0;
        timerOnOff = false;
    }
}

void AIfollow::walkRound() {
    if (distanceWaypoint < arrivesWithin && timerOnOff && waypointStop) {
        logTrace("15");
        waypointStop = false;
        refreshLook();
    } else if (distanceWaypoint > arrivesWithin && !timerOnOff && !waypointStop) {
        waypointStop = true;
        refreshLook();
    }

    if (stopFollow) return;
    // The sequences give him his speed back after 15 seconds: 5 in `stopfollowPlayer` and 10 more
    // in `randomNavAfterAttack`.
    run(stopfollowPlayer());
    stopFollow = true;
    FollowPlayer = false;
    standIdle();
    navComponent->speed = 0;
}

void AIfollow::guardAgainstSticking() {
    if (StucktimerOnOff) Stucktimer += frameTime();
    // The timer also runs during a chase, so once it is past 40 a new waypoint is drawn as soon as
    // `FollowPlayer` falls.
    if (Stucktimer <= longestWithoutNews || FollowPlayer) return;
    Stucktimer = 0;
    run(randomNavAfterAttack());
}

void AIfollow::randomNav() {
    if (monsterIsFreezed || !timerOnOff) return;
    waypointWaitTime = true;
    if (timer < waypointWait) return;
    navComponent->speed = 0;
    refreshLook();
    number = float(randomInt(1, 8));  // His usual round is "Nav1" to "Nav7".
    newNav();
}

void AIfollow::newNav() {
    navComponent->speed = patrolSpeed;
    waypointWaitTime = false;
    // The number is used directly here, not halved: 3 gives `nav[2]`. One out of range keeps the
    // old target.
    if (const auto drawn = std::size_t(number); drawn >= 1 && drawn <= nav.size()) target = nav[drawn - 1];
}

Sequence AIfollow::randomNavAfterAttack() {
    if (monsterIsFreezed) co_return;
    stopFollow = true;
    FollowPlayer = false;
    const int drawn = randomInt(1, 40);
    number = float(drawn);
    // A draw of 38 keeps the old target, and 39 gives index 19, which is cut to the last one, 18.
    if (drawn != 38) target = nav[std::min(std::size_t(drawn - 1) / 2, nav.size() - 1)];

    co_await seconds(10);
    navComponent->speed = patrolSpeed;
    refreshLook();
    attackingPlayer = false;
    logTrace("Now Move On!!");
    Stucktimer = 0;
}

bool AIfollow::isMoving() const { return navComponent->isMoving(); }

void AIfollow::refreshLook() {
    if (!isMoving()) return standIdle();
    animationHolder->setSpeed("Walk", patrolClipSpeed);
    animationHolder->crossFade("Walk");
    own<AudioSource>()->play(maniacFootstepsWalk);
}

void AIfollow::standIdle() {
    animationHolder->crossFade("idle");
    own<AudioSource>()->stop();
}

}  // namespace game
