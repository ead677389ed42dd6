/*
 * Fills the house with its creatures and holds the helpers that their builders share: trigger
 * volumes, one-shot surprises and voices. `buildCast` runs the builders one after another. They
 * may refer to objects that a later builder places, as `buildMorvid` does with the spider, because
 * `Cast` already holds the handles.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/hurt_overlays.h"
#include "game/enemies/noise_makers.h"
#include "game/flow/level_volumes.h"
#include "scenes/house/cast/builders.h"

namespace scenes {
namespace {

using namespace game;

void defineFallingNoise(const Cast& cast) {
    // The marker's handle is copied into the lambda, so the recipe does not depend on `cast` when
    // it runs later.
    cast.fallingNoise.define([marker = cast.noiseMarker](Object root) {
        root.add<RigidBody>(0.1f);
        // Tall, so that it cannot fall through a floor between two steps.
        root.add<BoxCollider>(Vec3(0, 0.2f, 0), Vec3(0.1f, 0.6f, 0.1f)).setTrigger();
        root.add<noiceObjectFalls>().spawnObject = marker;
    });
}

void addHurtOverlays(const House& house) {
    auto& blood = house.gameController.add<playerInBeartrap>();
    // One HUD object serves as both the screen and its texture, here and in the two pairs below.
    blood.bloodScreen = house.hud.bloodStuck;
    blood.bloodScreenTexture = house.hud.bloodStuck;
    blood.bloodScreenHit = house.hud.bloodHit;
    blood.bloodScreenHitTexture = house.hud.bloodHit;
    blood.bloodScreenBiten = house.hud.bloodBitten;
    blood.bloodScreenBitenTexture = house.hud.bloodBitten;
}

}  // namespace

Object makeVolume(Object object, const Bounds& box) {
    // The collider is centred on the object and takes the full size of the box, so the volume
    // matches the box only if the object is not rotated.
    object.setPosition(box.center());
    object.add<BoxCollider>(Vec3(0), box.size()).setTrigger();
    return object;
}

Object addOneShot(Object surprise, std::initializer_list<Bounds> boxes) {
    const Object holder = Object::create("OneShotVolumes");
    for (const Bounds& box : boxes) {
        // Each volume knows the shared holder, so whichever is entered first can remove them all.
        auto& trigger = makeVolume(holder.addChild("OneShotVolume"), box).add<resetFloorTrigger>();
        trigger.bats = surprise;
        trigger.triggerHolder = holder;
    }
    return holder;
}

void addVoice(Object object, Sound sound, bool loops, float silentBeyond, float volume) {
    auto& source = object.add<AudioSource>();
    source.clip = sound;
    source.loops = loops;
    source.playsWhenSwitchedOn = true;
    source.silentBeyond = silentBeyond;
    source.setVolume(volume);
}

void buildCast(House& house) {
    defineFallingNoise(house.cast);
    addHurtOverlays(house);
    buildMorvid(house);
    buildTraps(house);
    buildCell(house);
    buildSaunaVolumes(house);
    buildSpiderLoft(house);
    buildTunnelDwellers(house);
    buildNursery(house);
    buildApparitions(house);
}

}  // namespace scenes
