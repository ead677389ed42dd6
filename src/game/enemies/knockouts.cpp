/*
 * Turns contacts with darts, blasts, the car and loose planks into flags on her or changes to the
 * props. Darts, blasts and the car each keep a latch, so that one hit counts once although
 * contacts may repeat. Darts and blasts also run a sequence from `onStart` that ends their power
 * after a set time.
 */
#include "game/enemies/knockouts.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/enemies/collisions.h"
#include "game/enemies/hurt_overlays.h"
#include "game/enemies/morvid.h"
#include "game/flow/capture.h"

namespace game {

void arrowHit::onFrame() { Morvid = findNamed("MorvidParent"); }

void arrowHit::onTriggerEnter(const Contact& other) {
    // The latch comes last in the test, so touching a wall does not spend the dart.
    if (!timer && other.hasTag("morvid") && !std::exchange(noMoreHit, true)) run(stickIn(other));
}

Sequence arrowHit::age() {
    co_await seconds(2);
    timer = true;
}

Sequence arrowHit::stickIn(Object body) {
    // At point-blank range the dart meets her before its first frame.
    if (!Morvid) Morvid = findNamed("MorvidParent");
    Morvid->hitByArrow = true;
    Morvid->spiderIsDead = Morvid->playerHaveTeddy = false;

    const Object dart = object();
    own<RigidBody>()->setKinematic(true);
    dart.translate(axis::forward * depth);
    dart.setRotation(lookRotation(axis::right));
    // `disableColliders` treats a single object, hence the walk through the whole dart.
    dart.forEachInTree(disableColliders);
    dart.setParent(body);
    setEnabled(false);

    co_await seconds(2);
    // The loose dart takes its pose from the stuck one, so it must be spawned before that is
    // destroyed.
    arrow.spawn(dart.pose());
    dart.destroy();
}

void explode::explodeNow() {
    explosion.switchOn();
    parent->setEnabled(false);
}

Sequence explodeTrigger::burn() {
    Morvid = findNamed("MorvidParent");
    gameController = findNamed("GameController");
    co_await seconds(1);
    // Spends the blast even if it met no one.
    morvidHit = true;
}

void explodeTrigger::onTriggerEnter(const Contact& other) {
    if (morvidHit) return;
    if (other.hasTag("morvid")) {
        Morvid->hitByGun = morvidHit = true;
    } else if (other.hasTag("Player")) {
        Ref<playerCaught>(other)->spiderBitePlayer = morvidHit = true;
        gameController->playerHit();
    }
}

void carHitMorvid::onFrame() { Morvid = findNamed("MorvidParent"); }

void carHitMorvid::onTriggerEnter(const Contact& other) {
    if (other.hasTag("morvid") && !std::exchange(noMoreHit, true)) Morvid->hitByCar = true;
}

void stopMorvid::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("morvid")) return;
    const Ref<RigidBody> planks[] = {planka1, planka2, planka3};
    for (std::size_t i = 0; i < std::size(planks); ++i) {
        if (!findNamed(atticPlankNames[i])) continue;
        planks[i]->setKinematic(false);
        // This tag is among those that spring a bear trap, so a falling plank can set one off.
        planks[i].setTag("plankawalk");
        // Not on this object's own source, which is about to go and would take the sound with it.
        playSoundAt(taBortPlanka, object().position());
    }
    object().destroy();
}

}  // namespace game
