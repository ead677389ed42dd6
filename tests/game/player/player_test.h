/*
 * Builds the smallest world in which the player's controller can run: a floor, a player with
 * camera and capsule, a joystick, an enemy and the sound holders. The constructor wires these to
 * each other and lets the player settle before the test body starts. Tests then act through
 * fingers or by changing the public members.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/capsule_mover.h"
#include "engine/ui/screen_picture.h"
#include "game/enemies/morvid.h"
#include "game/frontend/sound_banks.h"
#include "game/player/footsteps.h"
#include "game/player/joystick.h"
#include "game/player/movement.h"
#include "support/world_test.h"

namespace game {

/// A player standing on a floor, with a joystick on a screen of 1920 by 1080.
class PlayerTest : public WorldTest {
protected:
    // Positions in screen pixels. The picture from makeControl spans 1000 to 1100 by 500 to 600,
    // so (1010, 510) lies just inside it.
    static constexpr Vec2 knobHome{297.6f, 265.2f}, onButton{1010, 510};

    PlayerTest() {
        input().setScreen({1920, 1080});
        // One unit thick and centred at -0.5, so the top of the floor is at y = 0.
        floor.add<BoxCollider>(Vec3(0, -0.5f, 0), Vec3(200, 1, 200));
        her.setEnabled(false);
        camera.add<AudioSource>();
        // The clip loops every 0.4 s with one step event halfway through, so at speed 1 the
        // footsteps come 2.5 times a second.
        bob.addClip(Clip("HeadBobAnimation").event(0.2f, "step").lasting(0.4f).loop());
        bob.bind("step", [this] { steps.step(); });
        steps.headBob = camera;
        steps.footstepConcrete = {sound("wood")};
        steps.footstepGrus = {sound("gravel")};

        movement.setStandingSpeeds();
        movement.moveTouchPad = stick;
        movement.footstepScriptHolder = camera;
        movement.headBobAnimHolder = camera;
        movement.checkGround = player;
        movement.morvid = her;
        movement.soundHolder = sounds;
        play(0.2f);
    }

    /// A component on a screen picture that `onButton` hits.
    template <class T>
    T& makeControl() {
        T& control = make<T>();
        control.object().template add<ScreenPicture>().setPixelRect({1000, 500, 100, 100});
        return control;
    }
    void tap(Vec2 position) {
        input().tap(position);
        frames(2);
    }
    // Uses finger 1, which leaves finger 0 free for the test. The frame between press and move
    // lets the press be handled at the knob's home first.
    void dragKnobTo(Vec2 position) {
        input().fingerDown(1, knobHome);
        frames(1);
        input().fingerMove(1, position);
        frames(1);
    }

    Object floor = Object::create("Golv").setTag("golv");
    // Members are initialized in the order they are declared, so the player must precede its child
    // and components, and the camera must precede the animator and footsteps added to it. Half of
    // the capsule's 2.76 is 1.38, which puts its lower end 0.02 above the floor.
    Object player = Object::create("Player", {}, at({0, 1.4f, 0})).setTag("Player");
    Object camera = player.addChild("Main Camera");
    CapsuleMover& capsule = player.add<CapsuleMover>(0.5f, 2.76f);
    FPSControllerNEW& movement = player.add<FPSControllerNEW>();
    Animator& bob = camera.add<Animator>();
    Footsteps& steps = camera.add<Footsteps>();
    Joystick& stick = makeControl<Joystick>();
    EnemyAIMorvid& her = make<EnemyAIMorvid>();
    soundEffects& sounds = make<soundEffects>();
};

}  // namespace game
