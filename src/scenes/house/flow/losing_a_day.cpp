/*
 * Links up what happens when the player is caught: the capture itself, the two ways the day then
 * ends, and the places where Morvid comes back. `playerCaught` sits on the player's body and the
 * other scripts on the game controller. The two endings share the base `DayEnding`, which
 * `wireDayEnding` fills for both before each gets its own fields. The code here runs while the
 * scene is built and does no more than hand out references, so a new control or object that a
 * capture must deal with has to be added here as well.
 */
#include "game/flow/capture.h"
#include "game/flow/end_of_day.h"
#include "game/flow/respawn.h"
#include "scenes/house/flow/builders.h"
#include "scenes/house/plan.h"

namespace scenes {
namespace {

using namespace game;

Object addPoint(std::string_view name, Vec3 position) { return Object::create(name, {}, at(position)); }

// Takes the base type, so what is set here holds for both endings. A field needed by only one
// belongs in that ending's own function below.
void wireDayEnding(const House& house, DayEnding& ending, Object morvidStart) {
    const Hud& hud = house.hud;
    ending.blackScreen = ending.blackScreenTexture = hud.blackScreen;
    ending.daysCountHolder = house.gameController;
    ending.furnitureHolder = house.gameController;
    // One object serves both fields, because `playerInBed` carries the animator as well as the
    // waking camera.
    ending.playerBedAnim = ending.playerInBedCam = house.flow.playerInBed;
    ending.Morvid = house.cast.morvid;
    ending.MorvidStartPos = morvidStart;
    ending.Player = house.player.body;
    ending.playerCam = house.player.camera;
    ending.PlayerStartPos = house.player.start;
    ending.DoorHolder = house.mechanisms.doorRayHolder;
    ending.PickUpHolder = house.player.body;

    ending.joystick = hud.joystickParent;
    ending.joystickTexture = hud.joystick;
    ending.joystickRingTexture = hud.joystickRing;
    ending.crouchButton = hud.crouchParent;
    ending.optionButton = hud.optionButton;
    ending.dropButtonHolder = hud.dropButtonHolder;
    ending.shootButtonHolder = hud.crossbowButtonHolder;
    ending.shootGunButtonHolder = hud.shotgunButtonHolder;
    ending.mittPrick = hud.crosshairDot;
    // Copies every bed button the HUD has, so the ending's array must be at least as long; the
    // copy itself doesn't check.
    std::copy(hud.bedButtons.begin(), hud.bedButtons.end(), ending.bedButtons.begin());
    ending.bloodScreenTexture = ending.bloodScreen = hud.bloodStuck;

    ending.soundHolder2 = house.sound.house;
    ending.teddyMusicHolder = house.sound.teddyMusic;
    ending.bastuSteamHolder = house.cast.saunaSteam;
}

// Adds what an ending outside the beds may find under way: a trap being pried open, a coffin, the
// car, the crank or the cell.
void wireEndInTheOpen(const House& house, endDay& ending) {
    const Hud& hud = house.hud;
    ending.fadeBlackSpeed = 1;
    ending.playerHead = house.player.head;
    ending.swipe = hud.lookPad;
    ending.coffinButton1 = hud.coffinButton;
    ending.coffinButton2 = hud.backyardCoffinButton;
    ending.carButton = hud.carButton;
    ending.trapButtonGUI = ending.trapButton = hud.trapButton;
    ending.trapBar = hud.trapBar;
    ending.brunnsvevButton = hud.crankButton;
    ending.Sound1 = house.sound.cellar;
    ending.Sound2 = house.sound.house;
    ending.Sound3 = house.sound.yard;
    // The same two volumes and cage door that `buildCell` links to the alarm. A change to how the
    // cell is set up there may need its counterpart here.
    ending.cameraSee = house.cast.cellCameraView;
    ending.prisonDoorTrigger = house.cast.cellFront;
    ending.prisonDoor = house.mechanisms.cageDoor;
    ending.prisonGaller = house.mechanisms.cageGrating;
    ending.prisonGallerColliders = house.mechanisms.cageBars;
    ending.Spider = house.cast.spider;
}

void wireEndUnderABed(const House& house, playerCaughtUnderBed& ending) {
    ending.fadeBlackSpeed2 = 1.2f;
    ending.allBedButtons = house.hud.allBedButtons;
    ending.dropButton = house.hud.dropButton;
    // View and camera of a bed go to the same index, so one number picks both. The two arrays need
    // a slot for each of the player's beds.
    for (std::size_t bed = 0; bed < house.player.beds.size(); ++bed) {
        ending.bedCamHolders[bed] = house.player.beds[bed].view;
        ending.bedCams[bed] = house.player.beds[bed].camera;
    }
}

}  // namespace

// Stands outside the unnamed namespace, so it can be linked from other source files. It takes the
// base type, as which `buildCapture` passes its `playerCaught`.
void wireFreezer(const House& house, PlayerFreezer& freezer) {
    freezer.player = house.player.body;
    freezer.footstepScriptHolder = house.player.camera;
    freezer.joystick = house.hud.joystickParent;
    freezer.swipe = house.hud.lookPad;
    freezer.trapButton = house.hud.trapButton;
    freezer.removeBar = freezer.trapBar = house.hud.trapBar;
    freezer.dooropener = house.mechanisms.doorRayHolder;
    freezer.seeHolder = house.player.body;
    freezer.soundHolder = house.sound.effects;
}

void buildCapture(House& house) {
    const Hud& hud = house.hud;
    auto& capture = house.player.body.add<playerCaught>();
    wireFreezer(house, capture);
    capture.morvid = house.cast.morvid;
    capture.morvidEye = house.cast.morvidFace;
    capture.spiderPos = house.cast.spider;
    capture.playerEye = house.player.head;
    capture.speed = 9;
    capture.MainCam = house.player.camera;
    // Two levels of one control: this is the holder around the crouch button, and the next line is
    // the button itself.
    capture.duckaKnapp = hud.crouchParent;
    capture.playerHukaKnapp = hud.crouchButton;
    capture.optionButton = hud.optionButton;
    std::copy(hud.bedButtons.begin(), hud.bedButtons.end(), capture.bedButtons.begin());
    capture.CoffinButton1 = hud.coffinButton;
    capture.CoffinButton2 = hud.backyardCoffinButton;
    capture.CarButton = hud.carButton;
    capture.gameController = house.gameController;
}

void buildEndsOfDay(House& house) {
    // Takes over the position alone, not a turn. Both endings get this one point, so she starts
    // from the same place however the day ended.
    const Object morvidStart = house.flow.morvidStart.placeIn({}, at(plan::morvidStart.position));
    auto& inTheOpen = house.gameController.add<endDay>();
    wireDayEnding(house, inTheOpen, morvidStart);
    wireEndInTheOpen(house, inTheOpen);
    auto& underABed = house.gameController.add<playerCaughtUnderBed>();
    wireDayEnding(house, underABed, morvidStart);
    wireEndUnderABed(house, underABed);
}

void buildRespawn(House& house) {
    auto& respawn = house.gameController.add<morvidRestart>();
    respawn.Morvid = house.cast.morvid;
    respawn.MorvidBody = house.cast.morvidBody;
    // Her usual start and three waypoints picked by index, so the plan needs at least 11
    // waypoints, and reordering them moves these places too.
    const Vec3 places[] = {plan::morvidStart.position, plan::waypoints[3], plan::waypoints[5], plan::waypoints[10]};
    // Place i goes to slot i: slot 2 gets `waypoints[5]`. A fifth place would need a fifth slot in
    // `MorvidStartPos`. The points share one name, so they can be told apart only by their slot.
    for (std::size_t i = 0; i < std::size(places); ++i)
        respawn.MorvidStartPos[i] = addPoint("MorvidComesBack", places[i]);
}

}  // namespace scenes
