/*
 * Builds the scene shared by the enemy tests: the player, the game controller and Morvid, with the
 * references between them that her scripts read. The members create the objects and components,
 * and the constructor then joins them up, so a derived fixture finds everything in place and adds
 * only its own. Components that are needed just for their fields are disabled, so they cannot
 * alter what a test has set.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/capsule_mover.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen_picture.h"
#include "game/common/stored_settings.h"
#include "game/enemies/hurt_overlays.h"
#include "game/enemies/morvid.h"
#include "game/enemies/morvid_sounds.h"
#include "game/enemies/noise_marker.h"
#include "game/flow/capture.h"
#include "game/flow/game_over.h"
#include "game/flow/house_reset.h"
#include "game/frontend/music.h"
#include "game/frontend/sound_banks.h"
#include "game/player/crouch.h"
#include "game/player/footsteps.h"
#include "game/player/movement.h"
#include "support/world_test.h"

using namespace game;

/// Morvid and the player on open ground, where she walks in straight lines. The waypoints lie far to the north.
/// She has no eye here: a test says what she sees.
class HuntTest : public WorldTest {
protected:
    HuntTest() {
        // The row runs from Nav1 at x = -7 to Nav19 at x = 11, all at z = 300, too far off to be
        // reached during a test by chance.
        for (int i = 1; i <= 19; ++i) Object::create(fmt::format("Nav{}", i), {}, at({float(i - 8), 0, 300}));
        wirePlayer();
        wireMorvid();
    }

    /// A component that holds its fields but takes no steps.
    template <class T>
    static T& idle(Object object) {
        T& component = object.add<T>();
        component.setEnabled(false);
        return component;
    }

    // Each clip lasts a minute, so one that has been started is still playing when a test checks
    // for it some seconds later.
    static Animator& animate(Object object, std::initializer_list<const char*> clips) {
        auto& animator = object.add<Animator>();
        for (const char* name : clips) animator.addClip(Clip(name).lasting(60));
        return animator;
    }

    static Object tagged(std::string_view tag) { return Object::create("Thing").setTag(tag); }
    // Calls the handler directly, so no colliders have to overlap and the moment of entry is
    // exact.
    static void enter(Behaviour& volume, Object body) { volume.onTriggerEnter({body}); }

    // Both halves are needed: she is told that there was a noise, and a marker with the tag
    // "noiseobject" shows her where.
    void makeNoiseAt(Vec3 point) {
        her.hearNoise();
        marker::handOver(noiseMarker, at(point));
    }

    // The members below are built in the order in which they stand, and many use an earlier one:
    // blood needs controller, crouch needs crouchParent, and her agent and body need morvid. Keep
    // that order when adding or moving one.
    Template noiseMarker{"TempNavObjects", [](Object root) { root.setTag("noiseobject"); }};
    Object controller = Object::create("GameController");
    playerInBeartrap& blood = controller.add<playerInBeartrap>();

    // The player starts 100 units to the south, out of her way until a test brings them nearer.
    Object player = Object::create("Player", {}, at({0, 0, -100})).setTag("Player");
    FPSControllerNEW& legs = idle<FPSControllerNEW>(player);
    playerCaught& victim = idle<playerCaught>(player);
    Object joystick = Object::create("JoystickParent"), crouchParent = Object::create("CrouchButtonParent");
    playerCrawl& crouch = idle<playerCrawl>(crouchParent.addChild("PlayerHukarSigButton"));
    // Passed on to both crouch and her, so the player's sounds come from one place.
    soundEffects& effects = make<soundEffects>("SoundEffects");

    Object morvid = Object::create("MorvidParent");
    NavAgent& agent = morvid.add<NavAgent>();
    Object body = morvid.addChild("Body").setTag("morvid");
    Animator& clips = animate(body, {"idle", "Walk", "Look", "lookBed", "Hit", "arrowHit"});
    EnemyAIMorvid& her = morvid.add<EnemyAIMorvid>();

private:
    void wirePlayer() {
        player.add<CapsuleMover>(0.5f, 2.76f);
        crouch.player = player;
        crouch.playerHead = player.addChild("CameraShakeAnim");
        crouch.soundHolder = effects;
        crouch.button = crouch.object().add<ScreenPicture>();
        effects.object().add<AudioSource>();
        effects.playerHit = sound("blow");
        const Object camera = player.addChild("Main Camera");
        camera.add<AudioSource>();
        idle<Footsteps>(camera);

        controller.add<playerDead>();
        controller.add<furnitureControlls>();
        for (auto [picture, holder] : {std::pair(&blood.bloodScreen, &blood.bloodScreenTexture),
                                       std::pair(&blood.bloodScreenHit, &blood.bloodScreenHitTexture),
                                       std::pair(&blood.bloodScreenBiten, &blood.bloodScreenBitenTexture)}) {
            *picture = make<ScreenPicture>();
            *holder = picture->switchOff();
        }
    }

    void wireMorvid() {
        // Her own object stands in for her eye, her ground check and the place where traps are
        // laid, so all of them move with her.
        her.morvidEye = her.checkGround = her.bearTrapSP = morvid;
        // Raised by two units, so the ray for doors starts above the ground.
        her.doorRay = morvid.addChild("DoorRay", at({0, 2, 0}));
        her.animationHolder = body;
        her.morvidDisaper = body;
        body.add<MorvidFootstep>();
        her.morvidEyeColor = body.add<Renderer>();
        her.morvidSounds = make<MorvidSounds>();
        her.morvidSounds.add<AudioSource>();
        her.morvidSounds->Glaugh = {sound("mutter")};
        her.teddyMusicHolder = idle<fadeUpDownTeddyMusic>(Object::create("TeddyMusic"));
        her.Player = player;
        her.gameController = controller;
        her.playerHukaKnapp = crouch;
        her.playerHukaKnappParent = crouchParent;
        her.allBedButtons = Object::create("AllBedButtons");
        her.playerSounds = effects;
        // Makes a capture run in full unless a test clears it, as the coffin test does for the
        // short one.
        her.playerCaughtLastTime = true;
        her.speed = 5;
        // Empty templates are enough, since tests only look for the copies by name, such as
        // "Trap(Clone)".
        her.bearTrap = Template("Trap", [](Object) {});
        her.morvidRagdoll = Template("Ragdoll", [](Object) {});
        her.morvidForceRagdoll = Template("ShotRagdoll", [](Object) {});
        her.resetSaunaTimers();
    }
};
