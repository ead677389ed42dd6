/*
 * Lets a trap on the floor react to what touches it. The player's step snaps it and holds the
 * player, while a heavy item or a shot request snaps it empty; each of these goes through
 * `spring`, which also calls her to the spot. `beartrapOn` latches there, so a trap springs once.
 * The surround has no state of its own and passes loose things on to the trap's contact handler.
 */
#include "game/enemies/bear_trap.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/hurt_overlays.h"
#include "game/enemies/morvid.h"
#include "game/enemies/noise_marker.h"
#include "game/player/crouch.h"
#include "game/player/footsteps.h"
#include "game/player/movement.h"

namespace game {
namespace {

/// The items that are heavy enough to spring a trap.
constexpr std::string_view heavyTags[] = {
    "vas",       "vas2",     "hammer",     "hanglockkey",  "exitkey",    "avbitare", "safekey",
    "weaponkey", "armborst", "arrow",      "screwdriver",  "plankawalk", "battery",  "kugg1",
    "kugg2",     "melon",    "book",       "playhousekey", "shotgun",    "meat",     "specialkey",
    "wrench",    "gascan",   "carbattery", "topplock",     "sparkplug"};

constexpr float lastsAfterShot = 10, lastsAfterItem = 20;
constexpr float trappedHeight = 2.31f;

/// A look-up finds nothing while a control is switched off; what was found before is still the right object.
template <class Handle>
void refresh(Handle& handle, std::string_view name) {
    if (const Object found = findNamed(name)) handle = found;
}

}  // namespace

void BearTrap::onStart() {
    Morvid = findNamed("MorvidParent");
    gameController = findNamed("GameController");
    // She knows these even if they stay switched off from now until the catch.
    crawlButton = Morvid->playerHukaKnapp;
    crawlButtonParent = Morvid->playerHukaKnappParent;
    allBedButtons = Morvid->allBedButtons;
    timerStart = true;
}

void BearTrap::onFrame() {
    findPlayerAndControls();
    if (timerStart && !playerStuck && (timer -= frameTime()) < 0) object().destroy();
    if (std::exchange(beartrapShot, false)) beartrapDestroyed();
}

void BearTrap::onTriggerEnter(const Contact& other) {
    if (other.hasTag("golv")) own<AudioSource>()->playOnce(BeartrapOnFloor);
    // `onStart` sets `timerStart` last, so past this test Morvid and the game controller have been
    // looked up.
    if (beartrapOn || !timerStart) return;

    if (other.hasTag("Player")) {
        // A player in a hole is not held: the jaws shut at once, and the request lets `onFrame` do
        // the rest, with the noise and the short timer.
        if (!Morvid->playerInHole) return holdPlayer();
        closeJaws();
        beartrapShot = true;
    } else if (std::find(std::begin(heavyTags), std::end(heavyTags), other.tag()) != std::end(heavyTags)) {
        // Replaces the time left and does not add to it: a trap with 90 seconds to go drops to 20,
        // and one with 5 gains 15.
        timer = lastsAfterItem;
        spring();
    }
}

void BearTrap::beartrapDestroyed() {
    // A shot at a trap that has already snapped must neither restart its timer nor call her again.
    if (beartrapOn) return;
    timer = lastsAfterShot;
    spring();
}

void BearTrap::findPlayerAndControls() {
    refresh(joystick, "JoystickParent");
    refresh(footstepScriptHolder, "Main Camera");
    refresh(player, "Player");
    refresh(playerHead, "CameraShakeAnim");
    refresh(crawlButtonParent, "CrouchButtonParent");
    refresh(crawlButton, "PlayerHukarSigButton");
    refresh(allBedButtons, "AllBedButtons");
}

void BearTrap::closeJaws() {
    own<RigidBody>()->setKinematic(true);
    own<Animator>()->play("Beartrap");
    own<AudioSource>()->playOnce(ObjectLjud);
}

void BearTrap::spring() {
    beartrapOn = true;
    closeJaws();
    Morvid->timerSearch = 0;
    Morvid->hearNoise();
    marker::handOver(spawnObject, object().pose());
}

void BearTrap::holdPlayer() {
    // The contact may come before the first `onFrame`, and `onStart` does not look up the
    // joystick, the player, the head or the footsteps.
    findPlayerAndControls();
    playerStuck = true;
    spring();

    footstepScriptHolder->stopwalk();
    // Capsule height, head height and the crouch flag change together, or the player would be held
    // half crouched.
    Ref<CapsuleMover>(player)->setHeight(trappedHeight);
    playerHead.setLocalPosition({0, playerCrawl::standing.headHeight, 0});
    crawlButton->PlayerHukarSig = false;
    player->setSpeeds(0, 0, 0);
    switchOff(joystick, crawlButtonParent, allBedButtons);
    gameController->playerStuck();
    object().setTag("BearTrapActivated");
}

void TrapSurround::onTriggerEnter(const Contact& other) {
    // The trap's handler would take a player on the surround for one in the jaws, and would play
    // the landing sound for the floor.
    if (other.hasTag("Player") || other.hasTag("golv")) return;
    const RigidBody* body = other.collider ? other.collider->body() : nullptr;
    if (body && !body->isKinematic()) trap->onTriggerEnter(other);
}

}  // namespace game
