#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid.h"
#include "game/flow/game_over.h"
#include "game/flow/messages.h"

namespace game {
namespace {

constexpr float staggerSeconds = 3;
constexpr float saunaLetsHerOutAfter = 30;

}  // namespace

void EnemyAIMorvid::reactToHit() {
    if (!(hitByArrow || hitByGun || hitByCar) || std::exchange(ragdollSpawn, true)) return;
    halt();
    if (hitByArrow) {
        object().setTag("Untagged");
        crossFade("arrowHit");
        animationHolder->setSpeed("arrowHit", 0.8f);
        stagger();
    } else if (hitByGun) {
        morvidHitByGun();
    } else {
        object().setTag("Untagged");
        morvidHitByCar();
    }
}

// A hit stops her, and one taken in a chase leaves her with no timer that would ever set her going again.
void EnemyAIMorvid::recover() {
    if (!std::exchange(wasKnockedOut_, isKnockedOut()) || isKnockedOut()) return;
    seePlayer = false;  // That was where she fell.
    if (navComponent->speed == 0) moveOn();
}

// She is switched off and on whenever she is sent home, which would end a sequence of her own before the ragdoll that
// brings her back had been made. So the game controller is the host.
void EnemyAIMorvid::stagger() { Ref<playerDead>(gameController)->run(morvidHitByArrow()); }

Sequence EnemyAIMorvid::morvidHitByArrow() {
    co_await seconds(staggerSeconds);
    collapse(false);
}

void EnemyAIMorvid::morvidHitByGun() { collapse(true); }

void EnemyAIMorvid::morvidHitByCar() { collapse(false); }

void EnemyAIMorvid::collapse(bool shot) {
    if (Ref<playerDead>(gameController)->endSceneRunning) return;
    (shot ? morvidForceRagdoll : morvidRagdoll).spawn(object().pose());
    morvidDisaper.switchOff();

    const Ref<MorvidGoneText> messages[][2] = {{morvidGoneNormalText1, morvidGoneNormalShotText},
                                               {morvidGoneEasyText1, morvidGoneEasyShotText},
                                               {morvidGoneHardText1, morvidGoneHardShotText},
                                               {morvidGoneExtremeText1, morvidGoneExtremeShotText}};
    if (const auto row = std::size_t(difficulty()); row < std::size(messages)) messages[row][shot]->textOnOff = true;
}

void EnemyAIMorvid::sweat() {
    if (!bastuBomNere) {
        if (!bastuswitchOn) bastuDoorTimer = saunaDoorSeconds;
    } else if (bastuswitchOn) {
        bastuDoorTimer -= frameTime();
        if ((bastuTimer -= frameTime()) <= 0) {
            bastuKilled = true;
            morvidInBastu = false;
            stagger();
        }
        if (!bastuTimeOff && bastuDoorTimer <= 0) relockSaunaDoor();
    } else {
        if (!bastuTimeOff && (bastuDoorTimer -= frameTime()) <= 0) {
            relockSaunaDoor();
            StartbastuSafeTimer = true;
        }
        if (StartbastuSafeTimer && (bastuSafeTimer += frameTime()) >= saunaLetsHerOutAfter) {
            StartbastuSafeTimer = false;
            bastuDoor->play("InnerdoorOpen");
        }
    }
}

void EnemyAIMorvid::relockSaunaDoor() {
    bastuTimeOff = true;
    bastuDoor.setTag("innerdoorLocked");
    bastuDoorCarv->setCarving(false);
}

}  // namespace game
