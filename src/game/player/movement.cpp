/*
 * Moves the player's capsule from the stick and decides between walking, jumping, falling and
 * dying. Each physics step turns the stick into a walk velocity, may start a jump, moves the
 * capsule and then asks again whether it is grounded, since that answer picks land and look or
 * fall. velocity holds the jump until land clears it. The step also tells Footsteps whether the
 * player moves and on what, while the joysticks, the fall volumes and the crouch button feed it
 * their state.
 */
#include "game/player/movement.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/input/touch.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/morvid.h"
#include "game/flow/capture.h"
#include "game/frontend/sound_banks.h"
#include "game/player/falls.h"
#include "game/player/footsteps.h"
#include "game/player/joystick.h"

namespace game {
namespace {

constexpr float deadlyAirSeconds = 0.5f;

struct Band {
    float FPSControllerNEW::*speed;
    float headBobSpeed;
};

/// The band that the stick is in. At rest, on a diagonal and past its limits it is in none.
std::optional<Band> bandOf(Vec2 stick) {
    const Vec2 push = glm::abs(stick);
    if (push.x > push.y) return Band{&FPSControllerNEW::sidestepSpeed, 0.7f};
    if (push.x == push.y || push.y >= 1.5f || stick.y == -0.3f) return {};
    if (stick.y < -0.3f) return Band{&FPSControllerNEW::backwardSpeed, 0.6f};
    // A slight backward push counts here too: at -0.2 the player backs off at forwardSpeed, scaled
    // by the push.
    return Band{&FPSControllerNEW::forwardSpeed, stick.y < 0.4f ? 0.6f : stick.y < 0.8f ? 0.7f : 1.0f};
}

}  // namespace

void FPSControllerNEW::setSpeeds(float forward, float backward, float sidestep) {
    forwardSpeed = forward;
    backwardSpeed = backward;
    sidestepSpeed = sidestep;
}

void FPSControllerNEW::OnEndGame() {
    moveTouchPad->Disable();
    if (rotateTouchPad) rotateTouchPad->Disable();
    setEnabled(false);
}

void FPSControllerNEW::onStart() {
    timeInAir = 0;
    thisTransform = object();
    character = object();
    if (const Object spawn = findNamed("PlayerSpawn")) thisTransform.setPosition(spawn.position());
}

void FPSControllerNEW::onPhysicsStep() {
    Vec3 walk = walkVelocity();
    if (character->isGrounded()) {
        jumpOnDoubleTap();
    } else {
        walk *= inAirMultiplier;
    }
    character->move((walk + velocity + gravity()) * frameTime());

    PlayerIsGrounded = character->isGrounded();
    if (PlayerIsGrounded) {
        land();
        look();
    } else {
        fall();
    }
    feelTheFloor();
}

Vec3 FPSControllerNEW::walkVelocity() {
    const Vec2 stick = moveTouchPad->position;
    Vec3 direction = thisTransform.rotation() * Vec3(stick.x, 0, stick.y);
    direction = normalizedOrZero({direction.x, 0, direction.z});
    // Keeps the body upright: only yaw survives, while the direction above has already dropped its
    // vertical part.
    if (const Vec3 angles = thisTransform.angles(); angles.x != 0 || angles.z != 0)
        thisTransform.setAngles({0, angles.y, 0});

    const std::optional<Band> band = bandOf(stick);
    // Without a band the unit direction is returned as it is, zero at rest, and the bob speed
    // keeps its last value.
    if (!band) return direction;
    headBobAnimHolder->setSpeed(headBobClip(day2, day3), playerCrouch ? 0.6f : band->headBobSpeed);
    return direction * (this->*band->speed * std::max(std::abs(stick.x), std::abs(stick.y)));
}

void FPSControllerNEW::jumpOnDoubleTap() {
    const Joystick& pad = rotateTouchPad ? *rotateTouchPad : *moveTouchPad;
    // Rearmed only with the finger up, so a double tap that is held jumps once.
    if (!pad.IsFingerDown()) canJump = true;
    if (!canJump || pad.tapCount < 2) return;
    canJump = false;
    velocity = {character->velocity().x, jumpSpeed, character->velocity().z};
}

void FPSControllerNEW::land() {
    velocity = Vec3(0);
    FallsoundHolder->playerFallingNot();
    // Exactly half a second is survived. Clearing timeInAir below makes the next grounded step
    // return here, so the death sequence starts once a fall.
    if (timeInAir <= deadlyAirSeconds) return;
    fallTimerStarted = false;
    timeInAir = 0;
    soundHolder->playerLandSound();
    morvid->playerGetCaught = morvid->playerFallDeath = true;
    run(Player->fallingDead());
    setSpeeds(0, 0, 0);
}

void FPSControllerNEW::fall() {
    // Time counts only after stratFallTimer has set the flag; until then, time in the air adds
    // nothing.
    if (!fallTimerStarted) return;
    timeInAir += frameTime();
    FallsoundHolder->playerFalling();
}

Vec2 FPSControllerNEW::tiltInput() const {
    const Vec3 pull = tilt();
    Vec2 turn{0};
    // With tiltPositiveYAxis at 0.6, a lean of 0.8 gives 0.2 / 0.4 = 0.5; leans between the two
    // limits leave turn.y at zero.
    if (pull.x < 0 && pull.z < 0) {
        const float lean = -pull.x;
        if (lean >= tiltPositiveYAxis) {
            turn.y = (lean - tiltPositiveYAxis) / (1 - tiltPositiveYAxis);
        } else if (lean <= tiltNegativeYAxis) {
            turn.y = -(tiltNegativeYAxis - lean) / tiltNegativeYAxis;
        }
    }
    if (std::abs(pull.y) >= tiltXAxisMinimum) turn.x = -(pull.y - tiltXAxisMinimum) / (1 - tiltXAxisMinimum);
    return turn;
}

void FPSControllerNEW::look() {
    const Vec2 turn = (rotateTouchPad ? rotateTouchPad->position : tiltInput()) * rotationSpeed * frameTime();
    if (turn.x != 0) thisTransform.turn(axis::up, turn.x);
    if (turn.y != 0) cameraPivot.rotate({-turn.y, 0, 0});
}

void FPSControllerNEW::feelTheFloor() {
    const Vec3 moved = character->velocity();
    footstepScriptHolder->isWalking = moved.x != 0 || moved.z != 0;
    const auto floor = raycast(checkGround.position(), axis::down, 5);
    // Any other tag, or no floor within 5 units, keeps the last surface.
    if (floor && floor->hasTag("grus")) footstepScriptHolder->walkGrus = true;
    if (floor && floor->hasTag("golv")) footstepScriptHolder->walkGrus = false;
}

}  // namespace game
