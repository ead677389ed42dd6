#pragma once

#include "engine/core/reserved.h"
#include "game/common/game.h"

namespace game {

class MorvidGoneText;
class MorvidSounds;
class soundEffectsBeds;

/// Morvid's mind. It has no state variable: what she does follows from the flags and timers below, which the rest of
/// the game writes and she reads once in each physics step.
class EnemyAIMorvid : public Behaviour {
public:
    static constexpr float patrolSpeed = 1.2f;
    static constexpr float patrolClipSpeed = 0.9f;
    static constexpr float arrivalDistance = 4;
    static constexpr float chaseStoppingDistance = 2;
    static constexpr float saunaHeatSeconds = 15;
    static constexpr float saunaDoorSeconds = 20;
    static constexpr Color calmEyes{0.588f, 0.588f, 0.588f, 0};
    static constexpr Color angryEyes{0.612f, 0, 0, 0};

    // Her own parts.
    Wire<> myTransform;
    Wire<> morvidEye;
    Wire<Animator> animationHolder;
    Wire<> morvidDisaper;  ///< Her visible body, which a knock-out swaps for a ragdoll.
    Wire<Renderer> morvidEyeColor;
    Wire<> doorRay, checkGround;  ///< Where her two feeler rays start.
    Wire<MorvidSounds> morvidSounds;
    Ref<NavAgent> navComponent;

    // The player and the game.
    Wire<> Player;
    Object player;     ///< The same object, as a target.
    Object playerPos;  ///< The player's eye point.
    Wire<> gameController;
    Wire<class playerCrawl> playerHukaKnapp;  ///< The crouch button.
    Wire<> playerHukaKnappParent;             ///< Its holder.
    Wire<> allBedButtons, optionButton;
    Wire<class soundEffects> playerSounds;
    Wire<class fadeUpDownTeddyMusic> teddyMusicHolder;
    Wire<class spiderControll> Spider;

    // Walking.
    Object target;                ///< A waypoint, a noise marker, the player or a place beside a hiding spot.
    std::array<Object, 16> nav;   ///< The waypoints, `nav1` to `nav16`.
    float number = 0;             ///< The last draw, 1 to 32; two numbers stand for each waypoint.
    float speed = 0;              ///< Her rate of turning on the spot, in radians a second.
    float morvidsVarSpeed = 0;    ///< Her chase speed on this difficulty,
    float morvidsAnimSpeed = 0;   ///< and the speed of the "Walk" clip that goes with it.
    float distanceWaypoint = 0;   ///< To `target`.
    float distance = 0;           ///< From her eye to the player's.
    bool waypointStart = true;    ///< On her way.
    bool waypointStop = false;    ///< Arrived and waiting.
    float timer = 0;              ///< Time waited there.
    float safeTimer = 0;          ///< Time without a chase or a new waypoint: her way out of being stuck.
    bool resetSafeTimer = false;  ///< `safeTimer` has been restarted for the current noise.
    bool MorvidMoving = false;
    bool startWalk = false;  ///< Keeps her from choosing the walking clip.
    bool stopWalk = false;   ///< The clip for the current stop has been chosen.
    bool seeStairs = false;

    // Hunting.
    bool seePlayer = false;
    bool seePlayerTimer = false;  ///< She has lost sight of the player and `timerSee` runs.
    float timerSee = 0;
    bool huntPlayer = false;        ///< This hunt has been started.
    bool morvidIsFollow = false;    ///< She is chasing.
    bool playerNearMorvid = false;  ///< The player has brushed against her and is not yet clear.
    bool MorvidGonnaSmack = false;  ///< The player is inside her own volume.
    bool playerHaveTeddy = false;   ///< She finds the player without seeing: the teddy is carried or the spider dead.
    bool spiderIsDead = false;
    bool playerStartCar = false;  ///< The engine runs.
    bool morvidEyeColorTimerOn = false;
    float morvidEyeColorTimer = 0;

    // Hearing and searching.
    bool morvidHearPlayer = false, morvidHearObject = false;
    std::vector<Object> NPoints = reserved<Object>(32);  ///< The noise markers that she last cleared away.
    bool startTimerSearch = false;
    float timerSearch = 0;
    bool MorvidSearching = false;  ///< She stands still and looks about.
    bool MorvidSearch = false;     ///< Keeps her from playing the clips for that.

    // Doors.
    bool morvidSeeDoor = false, morvidSeeLockedDoor = false;
    bool stopSeeLockedDoor = false;  ///< She has given up on the locked door before her.
    float seeClosedDoorTimer = 0;

    // Traps.
    Template bearTrap;
    Wire<> bearTrapSP;  ///< Where she lets one go.
    bool droppingBeartrap = false;

    // Catching.
    float attackDistance = 4;
    bool attackingPlayer = false;
    bool playerGetCaught = false;       ///< The player is being caught, or is dead.
    bool playerFallDeath = false;       ///< Dead without her doing: a fall or the spider.
    bool playerCaughtLastTime = false;  ///< True for the full capture, with the blow; false for the short one.

    // Hiding places. "BY" is the back yard.
    bool playerHiding = false;  ///< In a hiding zone, where she sees less far.
    bool playerInHole = false;  ///< In a crawl hole or the duct, out of her reach.
    bool playerHidingUnderBed = false, hidingUnderBed1 = false, hidingUnderBed2 = false, hidingUnderBed3 = false;
    bool playerHidingInCoffin = false, hidingInCoffin4 = false;
    bool playerHidingInCoffinBackyard = false, hidingInCoffinBY = false;
    bool playerHidingInCar = false, hidingInCar = false;
    bool morvidStandBesideCar = false;
    bool morvidLookUnderBed = false;
    float timerBed = 0;                                           ///< Time spent beside an occupied hiding place.
    Wire<> bedtargetTemp1, bedtargetTemp2, bedtargetTemp3;        ///< Where she stands at each bed,
    Wire<> coffintargetTemp4, coffintargetTempBY, cartargetTemp;  ///< each coffin and the car.
    Wire<class bedEyes> bedCam1;
    Wire<class bedEyes2> bedCam2;
    Wire<class bedEyes3> bedCam3;
    Wire<soundEffectsBeds> soundHolder1, soundHolder2, soundHolder3;
    bool soundPlaying = false;
    Wire<> coffinHead1, coffinHead2, carHead;                 ///< The views from inside.
    Wire<> coffinLock, coffinLockBY;                          ///< The lids.
    Wire<> PlayerCoffinPos, PlayerCoffinBYPos, PlayerCarPos;  ///< Where she drags the player to.
    Wire<> startCarButton, forwardButton, reverseButton;
    Wire<> engineOnSound, engineOffSound, engineStartSound;
    Wire<> ObjectHolder;  ///< The player's hand, which is hidden in the car.

    // The cell.
    bool playerInPrison = false;
    bool prisondoorClosed = false;  ///< She has come to gloat at the bars.

    // The sauna ("bastu").
    bool morvidInBastu = false;
    bool bastuswitchOn = false;  ///< The heat is on.
    bool bastuBomNere = false;   ///< The bar is down.
    bool bastuTimeOff = false;   ///< The barred door has become an ordinary locked one, which she can force.
    float bastuTimer = 0;        ///< Heat that she can still stand.
    float bastuDoorTimer = 0;    ///< Time until `bastuTimeOff`.
    bool StartbastuSafeTimer = false;
    float bastuSafeTimer = 0;  ///< Runs until the door lets her out by itself.
    Wire<Animator> bastuDoor;
    Wire<NavObstacle> bastuDoorCarv;
    Object bastuBom;  ///< The bar.

    // Knock-outs.
    bool hitByArrow = false, hitByGun = false, hitByCar = false;
    bool bastuKilled = false;
    bool ragdollSpawn = false;  ///< She has reacted to the current hit.
    Template morvidRagdoll, morvidForceRagdoll;
    /// The messages that say how long she will be gone: `Text1` after a dart, the car or the sauna, and after a shot.
    Wire<MorvidGoneText> morvidGoneNormalText1, morvidGoneEasyText1, morvidGoneHardText1, morvidGoneExtremeText1;
    Wire<MorvidGoneText> morvidGoneNormalShotText, morvidGoneEasyShotText, morvidGoneHardShotText,
        morvidGoneExtremeShotText;

    // Kept on the board for others; she does not act on them.
    float offScreenDot = 0.8f;
    bool waypointWaitTime = false, timerOnOff = true, startAttack = false;
    bool checkInstansName = false, turnFacePlayer = false;

    bool isKnockedOut() const { return hitByArrow || hitByGun || hitByCar || bastuKilled; }
    /// Breaks off her search for a new noise. The caller leaves the marker that she walks to.
    void hearNoise() {
        morvidHearObject = true;
        startTimerSearch = MorvidSearching = false;
    }
    void resetSaunaTimers() {
        bastuTimer = saunaHeatSeconds;
        bastuDoorTimer = saunaDoorSeconds;
    }

    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerStay(const Contact& other) override;
    void onTriggerLeave(const Contact& other) override;

private:
    // morvid.cpp
    void showMood();
    void takeBearings();
    void feelGround();
    bool isMoving() const;
    bool isAtDoor() const { return morvidSeeDoor || morvidSeeLockedDoor; }
    void setPace(float agentSpeed, float clipSpeed);
    void halt();
    void crossFade(std::string_view clip);
    void walkOrIdle();
    void turnTowards(Vec3 point);
    void lookAt(Vec3 point);
    bool isFree() const { return !morvidLookUnderBed && !isKnockedOut(); }

    // morvid_patrol.cpp
    void guardAgainstSticking();
    void chooseWalkingClip();
    void approachTarget();
    void waitAtWaypoint();
    void search();
    void listen();
    void forgetNoises() { morvidHearPlayer = morvidHearObject = false; }
    void drawNumber();
    Object drawnWaypoint() const;
    void newNav();
    void moveOn();
    Sequence cleaning();
    Sequence dropBearTrap();

    // morvid_chase.cpp
    void noticePlayer();
    void loseSight();
    void followPlayer();
    void MorvidDecisions();
    void facePlayer();

    // morvid_doors.cpp
    void handleDoors();
    void openClosedDoor(Object door, std::string_view clip);
    void forceLockedDoor(Object door);
    void pushBarredDoor();
    void openWardrobe(Object door);
    void leaveDoor();
    void stopAtDoor();
    void haltAtDoor();
    void waitAtDoor();
    void giveUpOnDoor();
    void resumeWalking();

    // morvid_capture.cpp
    bool isPlayerInHidingPlace() const {
        return playerHidingUnderBed || playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar;
    }
    void catchIfInReach();
    void checkHidingPlaces();
    void lookUnderBed();
    void openHidingPlace();
    bool hasWaitedAtHidingPlace();
    void aimAtHidingPlace();
    void facePlayerBed();
    void dragOut(Object to, Object view);
    void seizePlayer();
    Sequence Playercaught();

    // morvid_knockout.cpp
    void reactToHit();
    void recover();
    void stagger();
    void sweat();
    void relockSaunaDoor();
    Sequence morvidHitByArrow();
    void morvidHitByGun();
    void morvidHitByCar();
    void collapse(bool shot);

    bool haltedByDoor_ = false;
    bool wasKnockedOut_ = false;
};

}  // namespace game
