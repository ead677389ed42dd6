#pragma once

#include <array>

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

struct House;

/// The object that carries saveSensitivityData. It outlives its scene, so it is made on first use only.
Object sensitivityHolder();

/// A bed to hide under, or a coffin to hide in.
struct HidingPlace {
    explicit HidingPlace(std::string_view cameraName) : camera(Object::create(cameraName)) {}

    Object view = Object::create("HidingView");  ///< On while the player hides here.
    Object camera;                               ///< In the view. A bed's carries its bedEyes.
    Object exit =
        Object::create("HidingExit");  ///< Where the player's centre is put on coming out or being pulled out.
    Object beside = Object::create("BesideHidingPlace");  ///< On the floor: where Morvid goes to look.
    Object sound = Object::create("HidingSound");         ///< A bed's carries soundEffectsBeds.
    Object lid = Object::create("Lid");                   ///< Coffins only.
};

/// The player, the hand, and the places to hide in.
struct PlayerRig {
    /// The capsule, with its origin at its centre. Carries FPSControllerNEW, playerCaught and pickUp.
    Object body = Object::create("Player");
    Object head = Object::create("CameraShakeAnim");  ///< Sets the eye's height and pitch.
    /// Carries the Camera, Footsteps, the look control, and an Animator: head-bobs, "PlayerDie", "playerHurt".
    Object camera = Object::create("Main Camera");
    Object recoil = Object::create("Recoil");  ///< Its Animator has "shootGun".
    Object ray = Object::create("SeeRay");     ///< At the eye, looking where it looks: the origin of all view rays.
    Object hand = Object::create("Hand");      ///< At the eye, on layer 8: the parent of whatever is held.
    Object dropPoint = Object::create("DropPoint");
    Object plankDropPoint = Object::create("DropPointPlanka");
    Object start = Object::create("PlayerStartPos");  ///< Beside the bed.
    Object sensitivity = sensitivityHolder();

    std::array<HidingPlace, 3> beds{HidingPlace("BedCam1"), HidingPlace("BedCam2"), HidingPlace("BedCam3")};
    HidingPlace houseCoffin{"CoffinCam1"}, yardCoffin{"CoffinCam2"};

    Object windowClimb = Object::create("WindowClimb");  ///< Carries PlayerWindowController.
    Object landingZone = Object::create("LandingZone");  ///< Carries playerLandBR, below the weak floor.
};

void buildPlayer(House& house);

}  // namespace scenes
