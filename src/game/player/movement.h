#pragma once

#include "game/common/game.h"

namespace game {

class EnemyAIMorvid;
class Footsteps;
class Joystick;
class playerCaught;
class playerFallingSound;
class soundEffects;

/// Moves the player's capsule by the joystick, and makes long falls deadly.
class FPSControllerNEW : public Behaviour {
public:
    float forwardSpeed = 4, backwardSpeed = 1, sidestepSpeed = 1;
    bool playerCrouch = false;
    bool day2 = false, day3 = false;  ///< The player limps worse each day: these choose the head-bob.
    bool fallTimerStarted = false;    ///< Time in the air counts from now on.
    float timeInAir = 0;
    bool PlayerIsGrounded = true;

    Wire<Joystick> moveTouchPad;
    Ref<Joystick> rotateTouchPad;  ///< Turns and jumps. Without it the tilt turns and the joystick jumps.
    Wire<> cameraPivot;
    float jumpSpeed = 8;
    float inAirMultiplier = 0.25f;
    Vec2 rotationSpeed{50, 25};  ///< Yaw and pitch, in degrees a second.
    float tiltPositiveYAxis = 0.6f, tiltNegativeYAxis = 0.4f, tiltXAxisMinimum = 0.1f;
    Wire<Footsteps> footstepScriptHolder;
    Wire<Animator> headBobAnimHolder;
    Wire<soundEffects> soundHolder;
    Wire<playerFallingSound> FallsoundHolder;
    Wire<EnemyAIMorvid> morvid;
    Wire<playerCaught> Player;
    Wire<> checkGround;  ///< The floor's kind is looked for below this.

    void setSpeeds(float forward, float backward, float sidestep);
    void setStandingSpeeds() { setSpeeds(5, 4, 5); }
    void OnEndGame();

    void onStart() override;
    void onPhysicsStep() override;

private:
    Vec3 walkVelocity();
    void jumpOnDoubleTap();
    void land();
    void fall();
    Vec2 tiltInput() const;
    void look();
    void feelTheFloor();

    Object thisTransform;
    Ref<CapsuleMover> character;
    Vec3 velocity{0};  ///< Of a jump, until the next landing.
    bool canJump = true;
};

}  // namespace game
