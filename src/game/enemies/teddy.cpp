/*
 * Handles the teddy once it leaves the player's hands. Laid in its place, it fades frame by frame,
 * and its disappearance brings on ombrelise and stores the fact in the settings. A dropped one is
 * kept passable for the player and is lifted back when it meets the reset floor.
 */
#include "game/enemies/teddy.h"

#include "engine/render/renderer.h"
#include "game/common/stored_settings.h"
#include "game/enemies/collisions.h"
#include "game/enemies/morvid.h"
#include "game/flow/day_cycle.h"

namespace game {

void teddyInVagga::onStart() { shader1 = findShader("Transparent"); }

void teddyInVagga::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("teddy") || morvid->playerGetCaught) return;
    // Without its tag the teddy cannot start a second fade by entering again.
    other.setTag("Untagged");
    teddyTexture = other;
    fadeDown = true;
    morvid.switchOff();
    morvid.setPosition(MorvidStartPos.position());
    morvid.switchOn();
    gameController->ombreliseAppeard = true;
}

void teddyInVagga::onFrame() {
    // A capture pauses the fade; it resumes from the same opacity afterwards.
    if (!fadeDown || morvid->playerGetCaught) return;
    // A teddy that the new day has cleared away in mid-fade has been given all the same.
    if ((rend = teddyTexture)) {
        rend->material.shader = shader1;
        // From full opacity, 0.3 per second takes about 3.3 seconds.
        if ((rend->material.color.a -= 0.3f * frameTime()) > 0) return;
    }
    fadeDown = false;
    ombrelise.switchOn();
    teddyTexture.destroy();
    settings().set(key::teddyInPlace, 1);
}

void teddyFalls::onStart() {
    objectResetPos = findNamed("ObjectResetPoint");
    player = findNamed("Player");
    letPlayerThrough(ParentObject, player);
}

void teddyFalls::onTriggerEnter(const Contact& other) {
    if (other.hasTag("Player")) letPlayerThrough(ParentObject, other);
    if (other.hasTag("resetfloor") && objectResetPos) ParentObject.setPosition(objectResetPos.position());
}

}  // namespace game
