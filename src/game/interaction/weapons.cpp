/*
 * Turns a raised shooting flag into a shot from the crossbow or the shotgun. The crossbow sends a
 * dart towards the point in view, while the shotgun's ray hits at once and strike picks the effect
 * by the target's tag. Both clear the loaded state kept in pickUp, which loadDart and loadShell
 * check at the next load. Either weapon can reach closeSpiderlucka, which shuts the spider in or
 * rouses it.
 */
#include "game/interaction/weapons.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/bear_trap.h"
#include "game/enemies/knockouts.h"
#include "game/enemies/morvid.h"
#include "game/enemies/spider.h"
#include "game/frontend/sound_banks.h"
#include "game/interaction/pick_up.h"

namespace game {
namespace {

constexpr float crossbowRange = 100, dartSpeed = 30, shotgunRange = 13;

}  // namespace

void ShootArrow::onFrame() {
    if (!shooting) return;
    const auto aimedAt = raycastFrom(SeeRay, crossbowRange);
    // With nothing in range there is no point to aim at: the flag stays up and the dart stays
    // loaded.
    if (!aimedAt) return;

    shooting = false;
    switchOff(shootButton, laddad, Arrow);
    Oladdad.switchOn();
    // loadDart reads haveArrow and release reads armborstArrowOK; either one left set would later
    // produce an extra dart.
    arrowCheckHolder->armborstArrowOK = arrowCheckHolder->haveArrow = false;

    const Vec3 direction = normalizedOrZero(aimedAt->point - bulletSpawn.position());
    const Ref<RigidBody> dart = arrow.spawn({bulletSpawn.position(), lookRotation(direction)});
    dart->setVelocity(direction * dartSpeed);
    soundHolder->CrossbowShoot();
}

void shootGun::onFrame() {
    if (!std::exchange(shooting, false)) return;
    fire();
    const auto hit = raycastFrom(SeeRay1, shotgunRange);
    // The shell and the noise are spent by now, even on a miss; a target without a body is not
    // struck.
    if (!hit || !hit->body) return;
    hit->body->addForceAt(SeeRay1.forward() * float(power), hit->point);
    strike(*hit);
}

void shootGun::fire() {
    shotgunAnim->play("Shoot");
    playerShootAnim->play("shootGun");
    shootButton.switchOff();
    ammoCheckHolder->oldShotgunLoaded = false;
    soundHolder->GunShoot();
    morvidHearSound.spawn(noiceDP.pose());
}

void shootGun::strike(Object target) {
    if (target.hasTag("morvid")) {
        Morvid->hitByGun = true;
        Morvid->spiderIsDead = Morvid->playerHaveTeddy = false;
    } else if (target.hasTag("beartrap")) {
        Ref<BearTrap>(target)->beartrapShot = true;
    } else if (target.hasTag("shootbutton")) {
        Ref<shootSpiderButton>(target)->closeSpiderlucka();
    } else if (target.hasTag("spidernest")) {
        if (!Spider->SpiderBitePlayer) Spider->huntPlayer = true;
    } else if (target.hasTag("Spider")) {
        Spider->spiderIsDead();
    } else if (target.hasTag("gascan") && !std::exchange(shootingOnGascan, true)) {
        Ref<explode>(target)->explodeNow();
    }
}

void shootSpiderButton::closeSpiderlucka() {
    if (buttonShot) return;
    if (spider->spiderInNest) {
        // Set only when the spider is in its nest, so after a shot that finds it out the button
        // still works.
        buttonShot = true;
        luckaAnim->play("SpiderLuckaClose");
        Ref<AudioSource>(luckaAnim)->playOnce(luckaFaller);
        switchOff(spider, spiderTrigger1, spiderTrigger2, leaveTrigger, foodPos, spiderNestpos, shootbutton);
    } else if (!spider->SpiderBitePlayer) {
        spider->huntPlayer = true;
        spider->foodTime = false;
        switchOff(spiderTrigger1, spiderTrigger2, leaveTrigger);
    }
}

void shootSpiderButton::onTriggerEnter(const Contact& other) {
    if (other.hasTag("arrow")) closeSpiderlucka();
}

}  // namespace game
