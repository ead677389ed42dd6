#pragma once

#include "game/common/game.h"

namespace game {

class giljotinTrigger;
class playerVevar;
class prisonDoorOpenClose;
class skruvplatta;
class skruvplattaOutside;
class spiderControll;

/// What changes in the house when an item is used on a lock, a door or the cell.
struct LockParts {
    Wire<Renderer> LampaDoor1, LampaDoor2;                         ///< The exit door's lamps.
    Wire<> avklipptKabel, avklipptKabelCellar, avklipptKabelVind;  ///< The cut cables: hall, cellar, attic.
    Wire<> KabelVind;                                              ///< The attic cable, whole.
    Wire<Animator> fan;
    Wire<> fanCollider;
    Wire<RigidBody> Bom;         ///< The bar across the exit door.
    Wire<Animator> DdoorLock;    ///< The bolt that the code padlock holds.
    Wire<Animator> batterySpak;  ///< The battery lock's lever.
    Wire<> batteryOnPlace;
    Wire<> extremeLockOn, extremeLockOff;
    Wire<> playhouseDoor;
    Wire<skruvplatta> skruvPlatta;  ///< The screw plates.
    Wire<skruvplattaOutside> skruvPlattaOutside;
    Wire<> kamera, kameraBroken, kameraSeeTrigger;  ///< The cell's camera: whole, broken, its volume.
    Wire<Collider> galler;                          ///< The cell's grating.
    Wire<> gallerColliders;
    Wire<prisonDoorOpenClose> prisonDoor;
    Wire<Animator> specialkeyLock, specialkeyDoor;  ///< Each also has an audio source.
    Wire<> specialkeyInPlace;

    Sound klippKabel;    ///< Cutting a cable, opening a padlock.
    Sound taBortPlanka;  ///< Prying a plank loose.
    Sound doorLocked, safeDoordoorLocked, safeDoorOpen;
    Sound vapenDoorOpen;  ///< The weapon cabinet.
    Sound hitCam, placeBattery;
    Sound drarIspak;                     ///< Pulling a lever, fitting a car part.
    Sound vind2Lockopen, vind2Dooropen;  ///< The lock and the door of the spider's loft.
};

/// What changes when an item is used on a puzzle or the car.
struct PuzzleParts {
    Wire<> giljoCutArea, melonInPlace;  ///< The guillotine's cutting place, and the melon on it.
    Wire<giljotinTrigger> giljotin;
    bool kugg1OK = false, kugg2OK = false;  ///< That cogwheel is fitted.
    Wire<> kugg1inPlace, kugg2inPlace;
    Wire<Animator> playHouseLucka;  ///< The hatch that the cogwheels open.
    Wire<> brunnsvevInPlace;        ///< The crank on the well.
    Wire<playerVevar> brunnsvevsHolder;
    Wire<> topplockInPlace, carbatteryInPlace, sparkPlugInPlace, sparkPlugCable;
    Wire<spiderControll> spider;
    Wire<> meatOnPlate, spiderTrigger;
    Wire<Animator> secretWall;
    Wire<> bookInPlace, MorvidStartPos;

    Sound placeMelon;
    Sound placebrunnsvev;  ///< Fitting the crank or a cogwheel.
    Sound skruva;          ///< Turning an engine screw.
    Sound meatPlate;
};

}  // namespace game
