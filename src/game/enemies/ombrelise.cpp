/*
 * Runs Ombrelise's timed visit, in which `visit` flips the flags and `onFrame` turns them into
 * opacity, along with a trigger that removes her and a slowed attack clip.
 */
#include "game/enemies/ombrelise.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"

namespace game {

Sequence ombreliseAppear::visit() {
    OmbreliseAppear = true;
    co_await seconds(5);
    fadeUpDown = true;
    co_await seconds(4);
    fadeUpDown = false;
    co_await seconds(5);
    fadeUpDown = true;
    // The fade out goes on through the next wait as well, seven seconds in all.
    co_await seconds(3);
    particleSys->emitting = false;
    particleSys->stop();
    co_await seconds(4);
    object().destroy();
}

void ombreliseAppear::onFrame() {
    if (!OmbreliseAppear) return;
    // A `fadeSpeed` of 50 changes the opacity by 0.5 a second at any frame rate.
    const float change = (fadeUpDown ? -0.01f : 0.01f) * fadeSpeed * frameTime();
    ombreliseTexture->material.color.a += change;
    ombreliseHairTexture->material.color.a += change;
}

void deactivateOmbrelise::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("Player")) return;
    ombrelise.switchOff();
    object().destroy();
}

void animationSpeed::onStart() { ombrelise->setSpeed("Attack", 0.1f); }

}  // namespace game
