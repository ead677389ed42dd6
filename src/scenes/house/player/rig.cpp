/*
 * Assembles the player: a body with a chain of head, recoil, camera and hand, then footsteps, look
 * and movement controls, and finally the hiding places and volumes around the house. The parts
 * already exist as objects in the rig, and these steps position them, nest them and add
 * components. The body comes first because the later steps build on its parts. The helpers for
 * trigger volumes and look control are shared with the hiding places.
 */
#include "art/player/view_clips.h"
#include "art/screen/icons.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/capsule_mover.h"
#include "engine/render/camera.h"
#include "game/flow/level_volumes.h"
#include "game/player/falls.h"
#include "game/player/footsteps.h"
#include "game/player/joystick.h"
#include "game/player/look.h"
#include "game/player/movement.h"
#include "game/player/sensitivity.h"
#include "scenes/house/plan.h"
#include "scenes/house/player/builders.h"

namespace scenes {
namespace {

using namespace game;

constexpr float playerRadius = 0.5f;

void assembleBody(const PlayerRig& rig) {
    // The body's origin is the capsule's centre, so the floor position is raised by
    // toPlayerCenter. The body takes this pose, and the floor rescue gets the same object as its
    // reset position.
    rig.start.moveTo(at(plan::playerStart.position + toPlayerCenter, plan::playerStart.yaw));
    rig.body.setTag("Player").switchOff().moveTo(rig.start.pose());
    rig.body.add<CapsuleMover>(playerRadius, playerCrawl::standing.height);
    auto& rescue = rig.body.add<playerResetFloor>();
    rescue.player = rig.body;
    rescue.playerResetPos = rig.start;

    rig.head.placeIn(rig.body, at({0, playerCrawl::standing.headHeight, 0}));
    // The recoil has a node and an animator of its own between head and camera, so its motion adds
    // to the head's tilt and the camera's clips instead of overwriting them.
    rig.recoil.placeIn(rig.head).add<Animator>().addClip(art::recoilClip());
    rig.camera.placeIn(rig.recoil);
    rig.ray.placeIn(rig.camera);
    rig.hand.placeIn(rig.camera).setLayer(handLayer);
    // Within the capsule, so that nothing is ever dropped through a wall.
    rig.dropPoint.placeIn(rig.body, at({0, 0.05f, 0.2f}));
    rig.plankDropPoint.placeIn(rig.body, at({0, 0.05f, 0.2f}));
}

void equipCamera(const House& house) {
    const Object camera = house.player.camera;
    camera.add<Camera>();
    auto& voice = camera.add<AudioSource>();
    voice.positional = false;
    voice.setVolume(0.45f);

    auto& steps = camera.add<Footsteps>();
    steps.footstepConcrete = art::sounds::stepsOnWood();
    steps.footstepGrus = art::sounds::stepsOnGravel();
    steps.headBob = camera;

    auto& animator = camera.add<Animator>();
    for (const Clip& bob : art::headBobClips()) animator.addClip(bob);
    animator.addClip(art::flinchClip()).addClip(art::collapseClip());
    // The lambda refers to the component itself, not to the local name, so it stays valid after
    // this function returns for as long as that Footsteps exists.
    animator.bind(art::footfall, [&steps] { steps.step(); });

    addLookControl(house, camera, house.player.body, house.player.head);
}

Object addWind(Object body) {
    const Object wind = body.addChild("FallingWind");
    auto& source = wind.add<AudioSource>();
    source.positional = false;
    source.loops = true;
    source.setVolume(0);
    wind.add<playerFallingSound>().fallWindSound = art::sounds::fallingWind();
    return wind;
}

void addMovement(const House& house) {
    const PlayerRig& rig = house.player;
    auto& stick = house.hud.joystick.add<Joystick>();
    stick.joystickRing = house.hud.joystickRing;
    stick.deadZone = Vec2(0.08f);

    auto& movement = rig.body.add<FPSControllerNEW>();
    movement.setStandingSpeeds();
    movement.moveTouchPad = house.hud.joystick;
    movement.cameraPivot = rig.head;
    movement.rotationSpeed = Vec2(0);  // The look pad turns the view, not the tilt.
    // This and the next field name the camera because equipCamera put the Footsteps and the bob
    // clips there.
    movement.footstepScriptHolder = rig.camera;
    movement.headBobAnimHolder = rig.camera;
    movement.soundHolder = house.sound.effects;
    movement.FallsoundHolder = addWind(rig.body);
    movement.morvid = house.cast.morvid;
    movement.Player = rig.body;
    movement.checkGround = rig.body;

    auto& crouch = house.hud.crouchButton.add<playerCrawl>();
    crouch.player = rig.body;
    crouch.playerHead = rig.head;
    crouch.soundHolder = house.sound.effects;
    crouch.standTexture = art::icon(art::Icon::standing);
    crouch.crouchTexture = art::icon(art::Icon::crouching);
    crouch.button = house.hud.crouchButton;
}

}  // namespace

Object sensitivityHolder() {
    // A holder kept from an earlier scene is reused; without this check, another one would pile up
    // with each scene that asks for it.
    if (const Object existing = findComponent<saveSensitivityData>()) return existing;
    const Object holder = Object::create("SavedSensitivity");
    holder.add<saveSensitivityData>();
    holder.keepAcrossScenes();
    return holder;
}

Object addVolume(std::string_view name, const Pose& pose, Vec3 size) {
    const Object volume = Object::create(name, {}, pose);
    // Raising the box by half its height puts its underside on the pose: a height of 2.5 gives a
    // centre at 1.25 and a span from 0 to 2.5.
    volume.add<BoxCollider>(Vec3(0, size.y / 2, 0), size).setTrigger();
    return volume;
}

// For the player, the body and head are separate from the camera, while a bed passes its camera
// holder as both camera and body. playerActive is the real player's body in either case.
void addLookControl(const House& house, Object camera, Object body, Object head) {
    auto& look = camera.add<CameraFollowExample>();
    look.RotateJoystick = house.hud.lookPad;
    look.player = body;
    look.playerHead = head;
    look.playerActive = house.player.body;
    look.senseHolder = house.player.sensitivity;
}

void buildPlayer(House& house) {
    assembleBody(house.player);
    equipCamera(house);
    addMovement(house);

    buildBedsAndCoffins(house);
    buildCrawlSpaces(house);
    buildWalkInWardrobe(house);
    buildWindowClimb(house);
    buildDrops(house);
    buildFloorMarkers(house);
}

}  // namespace scenes
