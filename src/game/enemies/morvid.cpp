/*
 * Runs Morvid's physics step and holds the movement helpers that her other behaviour shares. A
 * step measures first: takeBearings stores the distances to the target and to the player, and the
 * steps after it compare them with their limits. Steering follows and is skipped once
 * playerGetCaught is set; the capture check and the hiding place checks come last. State passes
 * between the steps through the member flags and the agent's speed, so a halt lasts until
 * something sets a pace again.
 */
#include "game/enemies/morvid.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/raycast.h"
#include "engine/render/renderer.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid_sounds.h"
#include "game/enemies/waypoints.h"
#include "game/frontend/music.h"

namespace game {
namespace {

struct ChasePace {
    Difficulty difficulty;
    float speed, clipSpeed;
};
// The clip speed rises with the agent speed, from 1.5 at 3.0 to 3.3 at 7.0. onStart copies the
// matching row; a difficulty without a row would leave both members as they were.
constexpr ChasePace chasePaces[] = {{Difficulty::normal, 4.3f, 2.0f},
                                    {Difficulty::practice, 4.3f, 2.0f},
                                    {Difficulty::easy, 3.0f, 1.5f},
                                    {Difficulty::hard, 5.0f, 2.7f},
                                    {Difficulty::extreme, 7.0f, 3.3f}};

constexpr float angerLingers = 7;
constexpr float groundRayLength = 5;
constexpr float reachOnFloor = 4, reachOnStairs = 4.5f;

/// She is placed by her feet, so facing anything at another height would tip her over.
Vec3 level(Vec3 direction) { return {direction.x, 0, direction.z}; }

}  // namespace

void EnemyAIMorvid::onStart() {
    playerInPrison = morvidStandBesideCar = false;
    hitByArrow = hitByGun = hitByCar = bastuKilled = false;

    findWaypoints(nav);
    drawNumber();
    target = drawnWaypoint();
    navComponent = object();
    // Not by name: a player who is hiding is switched off, and would not be found.
    player = Player;
    playerPos = Player.descendant("Main Camera");
    navComponent->speed = patrolSpeed;

    for (const ChasePace& pace : chasePaces) {
        if (pace.difficulty != difficulty()) continue;
        morvidsVarSpeed = pace.speed;
        morvidsAnimSpeed = pace.clipSpeed;
    }
}

// Later steps overrule the speed and the target that earlier ones have chosen, so the order matters.
void EnemyAIMorvid::onPhysicsStep() {
    showMood();
    takeBearings();

    if (!playerGetCaught) {
        if (!target && !isKnockedOut()) target = nav[0];
        recover();
        guardAgainstSticking();
        reactToHit();
        chooseWalkingClip();
        approachTarget();
        waitAtWaypoint();
        noticePlayer();
        loseSight();
        search();
        handleDoors();
        feelGround();
    } else if (playerFallDeath) {
        halt();
        crossFade("idle");
    }

    // Runs after noticePlayer, so seePlayer may have been set in this very step, and before the
    // block below, which is skipped if a capture begins here.
    catchIfInReach();
    if (!playerGetCaught && !isKnockedOut()) {
        checkHidingPlaces();
        listen();
        aimAtHidingPlace();
        MorvidDecisions();
    }
    if (playerNearMorvid && !playerGetCaught && !playerHiding) turnTowards(playerPos.position());
    if (morvidInBastu) sweat();
}

// A touch makes the player her target but does not set seePlayer. playerNearMorvid outlasts the
// contact: onTriggerLeave clears just MorvidGonnaSmack, and MorvidDecisions drops playerNearMorvid
// when the distance is above 6.
void EnemyAIMorvid::onTriggerStay(const Contact& other) {
    if (!other.hasTag("Player") || isKnockedOut() || playerHiding) return;
    playerNearMorvid = MorvidGonnaSmack = true;
    target = player;
}

void EnemyAIMorvid::onTriggerLeave(const Contact& other) {
    if (other.hasTag("Player")) MorvidGonnaSmack = false;
}

// After playerHaveTeddy goes false, the timer has to pass 7 seconds before the eyes and the music
// change back. If the flag returns sooner, the count starts again from 0.
void EnemyAIMorvid::showMood() {
    if (isPractice()) return;
    if (playerHaveTeddy) {
        morvidEyeColor->material.color = angryEyes;
        morvidEyeColorTimer = 0;
        morvidEyeColorTimerOn = true;
        teddyMusicHolder->startFade = true;
    } else if (morvidEyeColorTimerOn && (morvidEyeColorTimer += frameTime()) > angerLingers) {
        morvidEyeColorTimer = 0;
        morvidEyeColorTimerOn = false;
        morvidEyeColor->material.color = calmEyes;
        teddyMusicHolder->startFade = false;
    }
}

// While she is knocked out both distances keep their last values, and without a target
// distanceWaypoint does too.
void EnemyAIMorvid::takeBearings() {
    if (isKnockedOut()) return;
    if (Quat upright = object().rotation(); upright.x != 0) {
        // Zeroing one part leaves the quaternion shorter than unit length, so it is normalised
        // before it is used as a rotation.
        upright.x = 0;
        object().setRotation(glm::normalize(upright));
    }
    if (target) distanceWaypoint = glm::distance(object().position(), target.position());
    distance = glm::distance(playerPos.position(), morvidEye.position());
}

// Finding no ground within 5 units changes nothing. seeStairs makes the change of reach, between 4
// and 4.5, happen once per crossing. The tags are read last, so they overrule the gravel reset
// made on leaving the stairs.
void EnemyAIMorvid::feelGround() {
    const auto ground = raycast(checkGround.position(), axis::down, groundRayLength);
    if (!ground) return;

    bool& onGravel = Ref<MorvidFootstep>(animationHolder)->walkGrus;
    if (!seeStairs && ground->name() == "StairColliderC") {
        attackDistance = reachOnStairs;
        seeStairs = true;
    } else if (seeStairs && ground->name() == "Golv") {
        attackDistance = reachOnFloor;
        seeStairs = onGravel = false;
    }
    if (ground->hasTag("grus")) onGravel = true;
    if (ground->hasTag("golv")) onGravel = false;
}

bool EnemyAIMorvid::isMoving() const { return navComponent->isMoving(); }

void EnemyAIMorvid::setPace(float agentSpeed, float clipSpeed) {
    navComponent->speed = agentSpeed;
    animationHolder->setSpeed("Walk", clipSpeed);
}

void EnemyAIMorvid::halt() { navComponent->speed = 0; }

void EnemyAIMorvid::crossFade(std::string_view clip) { animationHolder->crossFade(clip); }

void EnemyAIMorvid::walkOrIdle() { crossFade(isMoving() ? "Walk" : "idle"); }

// Turns by at most speed times the frame time: at 2 radians a second and a step of 0.02 seconds,
// that is 0.04 radians. A point straight above or below her gives no level direction, and she
// keeps her facing.
void EnemyAIMorvid::turnTowards(Vec3 point) {
    const Vec3 wanted = level(point - object().position());
    if (wanted == Vec3(0)) return;
    object().setRotation(lookRotation(level(rotateTowards(object().forward(), wanted, speed * frameTime()))));
}

void EnemyAIMorvid::lookAt(Vec3 point) {
    const Vec3 wanted = level(point - object().position());
    if (wanted != Vec3(0)) object().setRotation(lookRotation(wanted));
}

}  // namespace game
