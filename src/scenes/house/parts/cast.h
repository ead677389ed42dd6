#pragma once

#include "engine/scene/template.h"

namespace scenes {

using namespace engine;

struct House;

/// Morvid, the other inhabitants, and their traps.
struct Cast {
    /// The `spawnObject` of everything that makes a noise.
    Template noiseMarker{"TempNavObjects", [](Object root) { root.setTag("noiseobject"); }};
    /// An unseen body that drops to the floor and calls her there (`noiceObjectFalls`): for shots and alarms.
    Template fallingNoise{"FallingNoise"};

    /// Her root, at her feet: `EnemyAIMorvid` and her NavAgent.
    Object morvid = Object::create("MorvidParent");
    /// All that a knock-out hides, her collider included.
    Object morvidBody = Object::create("MorvidBody");
    /// The jointed figure within the body: her Animator and `MorvidFootstep`.
    Object morvidFigure = Object::create("MorvidFigure");
    /// Her Collider, tagged "morvid", on a kinematic body.
    Object morvidCollider = Object::create("MorvidCollider");
    /// `EnemyEye`. It is within the body, and does not sway with her head.
    Object morvidEye = Object::create("MorvidEyes");
    /// Between her eyes, and moving with her head: the point for a caught player to look at.
    Object morvidFace = Object::create("MorvidFace");
    /// The Renderer whose colour is that of her eyes.
    Object morvidEyeColor = Object::create("MorvidEyeColor");

    /// The farmhand: `AIfollow`.
    Object pursuer = Object::create("Farmhand");

    /// `spiderControll`, on the spider's moving root; switching it off shuts the spider away.
    Object spider = Object::create("Spider");
    /// The nest's Collider, on a kinematic body, for a shot to hit.
    Object spiderNest = Object::create("SpiderNest");
    /// The hunt volumes: the first near the nest, the second over the whole loft.
    Object spiderTrigger1 = Object::create("SpiderTrigger1");
    Object spiderTrigger2 = Object::create("SpiderTrigger2");
    Object spiderLeaveTrigger = Object::create("SpiderLeaveTrigger");
    /// The volumes that tell the spider that it has reached the plate, or its nest.
    Object spiderFoodVolume = Object::create("SpiderFoodPos");
    Object spiderNestVolume = Object::create("SpiderNestPos");
    /// The plate, tagged "platevind", and the meat on it, which starts off.
    Object foodPlate = Object::create("FoodPlate");
    Object meatOnPlate = Object::create("MeatOnPlate");

    /// The cell's camera, whole (with the tag that the hammer answers to) and broken (off).
    Object cellCamera = Object::create("Kamera");
    Object brokenCellCamera = Object::create("KameraBroken");
    /// `cameraSeeTrigger`.
    Object cellCameraView = Object::create("CameraSeeTrigger");
    /// `camLampBlink`.
    Object alarmLamp = Object::create("Kameralampa");
    /// `morvidClosePrisondoor`: on from the lock-in to the end of the day.
    Object cellFront = Object::create("PrisonDoorTrigger");

    /// The sauna's steam, off until the player comes near. Its child carries the Particles that the heat lever
    /// switches.
    Object saunaSteam = Object::create("BastuSteam");
    Object saunaSteamEmitter = Object::create("BastuSteamEmitter");

    /// `teddyInVagga`.
    Object teddyPlace = Object::create("TeddyPlace");
    Object ombrelise = Object::create("Ombrelise");
};

void buildCast(House& house);

}  // namespace scenes
