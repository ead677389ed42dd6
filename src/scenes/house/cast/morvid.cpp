/*
 * Assembles Morvid: a root that navigates, a body with the animated figure and collider under it,
 * her senses, and the `EnemyAIMorvid` component that rules them. Most of the code hands that
 * component its references to her own parts, the player's hiding places, the car and the HUD. The
 * order matters in `buildMorvid`: the root is placed first, then `addBody` hangs the body on it,
 * and only then can `addSenses` and `wireOwnParts` attach things to that body.
 */
#include "game/enemies/morvid.h"

#include "art/figures/morvid_figure.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/animation/legs.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen_picture.h"
#include "game/enemies/elbowroom.h"
#include "game/enemies/morvid_sounds.h"
#include "game/enemies/senses.h"
#include "game/flow/messages.h"
#include "scenes/house/cast/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

using namespace game;

void addBody(const Cast& cast) {
    cast.morvidBody.placeIn(cast.morvid);
    const Object figure = cast.morvidFigure.placeIn(cast.morvidBody);
    // This has to come before the calls to `figure.get` below, which expect the figure to have its
    // `Legs` and `Animator` already.
    const art::MorvidFigure parts = art::addMorvid(figure, cast.morvidEyeColor);
    parts.eyes.get<Renderer>()->material.color = EnemyAIMorvid::calmEyes;
    // A child of the head, so it follows the head as the figure is animated.
    cast.morvidFace.placeIn(parts.head, {art::morvidFaceInHead});
    // The legs follow the root, since that is the object with the `NavAgent`; the figure has none
    // of its own.
    figure.get<Legs>()->agent = cast.morvid;
    figure.add<Elbowroom>().morvid = cast.morvid;

    auto& feet = figure.add<MorvidFootstep>();
    feet.footstepMorvid = art::sounds::heavyStepsOnWood();
    feet.footstepGrusMorvid = art::sounds::heavyStepsOnGravel();
    figure.add<AudioSource>();
    // The lambda keeps a reference to the component, not a copy, so `feet` must stay on the figure
    // for as long as the animation can raise "step".
    figure.get<Animator>()->bind("step", [&feet] { feet.step(); });
    addVoice(parts.head, art::sounds::morvidBreathes(), true, 22, 0.7f);

    // It clears the floor, so that she steps over what lies there and does not kick it about.
    cast.morvidCollider.placeIn(cast.morvidBody).setTag("morvid").setLayer(layerSheSeesThrough);
    cast.morvidCollider.add<RigidBody>(60.0f).setKinematic(true);
    // The capsule is centred at 2.1 and is 3.2 high, so it runs from 0.5 to 3.7 above her feet.
    cast.morvidCollider.add<CapsuleCollider>(Vec3(0, 2.1f, 0.05f), 0.5f, 3.2f);
}

void addSenses(const House& house) {
    const Cast& cast = house.cast;
    // Behind her face, so that it never pokes through a door that she stands at.
    const Object eyes = cast.morvidEye.placeIn(cast.morvidBody, at({0, 3.1f, 0.1f}, Vec3(12, 0, 0)));
    // This camera never draws; it only describes what she can see. Its aspect is set by hand, so
    // that her field of view does not change with the shape of the player's window.
    auto& view = eyes.add<Camera>();
    view.draws = false;
    view.fieldOfView = 115;
    view.fixedAspect = 1.25f;

    auto& eye = eyes.add<EnemyEye>();
    eye.myTransform = eyes;
    eye.target = house.player.body;
    eye.morvid = cast.morvid;
    eye.playerCrouch = house.hud.crouchButton;

    // There are two triggers round the same centre. The wider one, 1.1, sits on her root; the
    // narrower one, 1.0, is an object of its own under the body, with its own script, and so goes
    // wherever the body goes.
    cast.morvid.add<SphereCollider>(Vec3(0, 1.5f, 0), 1.1f).setTrigger();
    const Object touch = cast.morvidBody.addChild("MorvidTouch");
    touch.add<SphereCollider>(Vec3(0, 1.5f, 0), 1.0f).setTrigger();
    touch.add<morvidSeePlayerTrigger>().morvid = cast.morvid;
}

void wireOwnParts(const Cast& cast, EnemyAIMorvid& mind) {
    const Object her = cast.morvid;
    mind.myTransform = her;
    mind.morvidEye = cast.morvidEye;
    mind.animationHolder = cast.morvidFigure;
    mind.morvidDisaper = cast.morvidBody;
    mind.morvidEyeColor = cast.morvidEyeColor;
    // These three points hang on her root and not on the body, so they keep their places whatever
    // is done to the body or its animation.
    mind.doorRay = her.addChild("DoorRay", at({0, 2.2f, 0}));
    mind.checkGround = her.addChild("CheckGround", at({0, 1.5f, 0}));
    mind.bearTrapSP = her.addChild("BearTrapSP", at({0, 0.8f, 0}));

    // Placed at the face but attached to the body, so the voice does not bob with the head as
    // `morvidFace` does.
    mind.morvidSounds = cast.morvidBody.addChild("MorvidSounds", {art::morvidFace});
    mind.morvidSounds.add<AudioSource>();
    auto& voice = mind.morvidSounds.add<MorvidSounds>();
    voice.Glaugh = art::sounds::morvidMutters();
    voice.skratt = art::sounds::morvidLaughs();
}

void wireHouse(const House& house, EnemyAIMorvid& mind) {
    mind.Player = house.player.body;
    mind.gameController = house.gameController;
    mind.playerHukaKnapp = house.hud.crouchButton;
    mind.playerHukaKnappParent = house.hud.crouchParent;
    mind.allBedButtons = house.hud.allBedButtons;
    mind.optionButton = house.hud.optionButton;
    mind.playerSounds = house.sound.effects;
    mind.teddyMusicHolder = house.sound.teddyMusic;
    // The spider has not been placed yet at this point. Only its handle is stored, so nothing here
    // may ask for its position or components.
    mind.Spider = house.cast.spider;
    mind.bastuDoor = house.mechanisms.saunaDoor;
    mind.bastuDoorCarv = house.mechanisms.saunaDoorCarving;
    mind.bastuBom = house.mechanisms.saunaBar;
}

void wireHidingPlaces(const House& house, EnemyAIMorvid& mind) {
    const PlayerRig& rig = house.player;
    // The fields count from 1 and the beds from 0, and all three groups must keep the same order.
    // Bed 2, for example, takes its target, camera and sound from `beds[1]`; mixing them would
    // pair one bed's view with another's place.
    mind.bedtargetTemp1 = rig.beds[0].beside;
    mind.bedtargetTemp2 = rig.beds[1].beside;
    mind.bedtargetTemp3 = rig.beds[2].beside;
    mind.bedCam1 = rig.beds[0].camera;
    mind.bedCam2 = rig.beds[1].camera;
    mind.bedCam3 = rig.beds[2].camera;
    mind.soundHolder1 = rig.beds[0].sound;
    mind.soundHolder2 = rig.beds[1].sound;
    mind.soundHolder3 = rig.beds[2].sound;

    // The house coffin and the yard coffin each give the same four things: the place beside it,
    // the view from inside, the lid and the exit.
    mind.coffintargetTemp4 = rig.houseCoffin.beside;
    mind.coffinHead1 = rig.houseCoffin.view;
    mind.coffinLock = rig.houseCoffin.lid;
    mind.PlayerCoffinPos = rig.houseCoffin.exit;
    mind.coffintargetTempBY = rig.yardCoffin.beside;
    mind.coffinHead2 = rig.yardCoffin.view;
    mind.coffinLockBY = rig.yardCoffin.lid;
    mind.PlayerCoffinBYPos = rig.yardCoffin.exit;

    // The car is wired like another hiding place, with a spot for her, a view from the seat and an
    // exit, and also with its buttons and engine sounds.
    mind.cartargetTemp = house.car.morvidPlace;
    mind.carHead = house.car.seatView;
    mind.PlayerCarPos = house.car.exitPlace;
    mind.startCarButton = house.hud.startCarButton;
    mind.forwardButton = house.hud.forwardButton;
    mind.reverseButton = house.hud.reverseButton;
    mind.engineOnSound = house.car.engineOnSound;
    mind.engineOffSound = house.car.engineOffSound;
    mind.engineStartSound = house.car.engineStartSound;
    mind.ObjectHolder = rig.hand;
}

/// Each time is the half minute that her ragdoll lies and fades (20 s on extreme), and the wait that follows.
void addKnockOutMessages(const Hud& hud, EnemyAIMorvid& mind) {
    const auto message = [&](std::string_view time) {
        // The object is switched on so that its script can run, but the picture is disabled, so
        // nothing shows at first.
        const Object text = hud.hint(fmt::format("She is down. I have about {}.", time)).switchOn();
        text.get<ScreenPicture>()->setEnabled(false);
        text.add<MorvidGoneText>().text = text;
        return text;
    };
    // These are plain words, not computed from any timer, so a change to the waiting times must be
    // repeated here.
    mind.morvidGoneEasyText1 = message("two minutes");
    mind.morvidGoneNormalText1 = message("a minute");
    mind.morvidGoneHardText1 = message("thirty seconds");
    mind.morvidGoneExtremeText1 = message("twenty seconds");
    // After a shot the times are 30 seconds longer than those above, as in 120 against 150 on
    // easy, but only 10 seconds longer on extreme, 20 against 30.
    mind.morvidGoneEasyShotText = message("two and a half minutes");
    mind.morvidGoneNormalShotText = message("a minute and a half");
    mind.morvidGoneHardShotText = message("a minute");
    mind.morvidGoneExtremeShotText = message("half a minute");
}

}  // namespace

void buildMorvid(House& house) {
    // Her root shares the layer of her collider, so her own parts do not block her sight.
    const Object her = house.cast.morvid.placeIn({}, plan::morvidStart).setLayer(layerSheSeesThrough);
    auto& agent = her.add<NavAgent>();
    agent.speed = EnemyAIMorvid::patrolSpeed;
    agent.stoppingDistance = EnemyAIMorvid::chaseStoppingDistance;
    agent.turnSpeed = 300;
    addBody(house.cast);
    addSenses(house);

    auto& mind = her.add<EnemyAIMorvid>();
    mind.setEnabled(false);  // Until the player is up.
    mind.speed = 5;
    mind.playerCaughtLastTime = true;
    // These are templates, not objects: the trap and the two ragdolls are built from them when
    // they are wanted.
    mind.bearTrap = bearTrapTemplate(house);
    mind.morvidRagdoll = ragdollTemplate();
    mind.morvidForceRagdoll = shotRagdollTemplate();
    wireOwnParts(house.cast, mind);
    wireHouse(house, mind);
    wireHidingPlaces(house, mind);
    addKnockOutMessages(house.hud, mind);
}

}  // namespace scenes
