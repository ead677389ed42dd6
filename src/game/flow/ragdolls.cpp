#include "game/flow/ragdolls.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "game/common/stored_settings.h"
#include "game/flow/respawn.h"

namespace game {

Sequence FadingRagdoll::lieStill() {
    gameController = findNamed("GameController");
    shader2 = findShader("Transparent");
    co_await seconds(difficulty() == Difficulty::extreme ? 15 : fadeStartTime);
    ragdollFade = true;
}

void FadingRagdoll::onFrame() {
    if (gameController && gameController->playerFallDead) ragdollFade = true;
    if (ragdollFade) {
        timerCount -= frameTime();
        switchOff(Bat, Eyes, Tand, leg1Texture, leg2Texture);
        rend->material.shader = shader2;
        ragdollTexture->material.color.a -= 0.2f * frameTime();
        Hair->material.color.a -= 0.2f * frameTime();
    }
    if (timerCount >= 0) return;
    ragdollFade = false;
    if (gameController) startRespawnTimer();
    object().destroy();
}

void RagdollFade::startRespawnTimer() {
    gameController->setTime();
    gameController->startTimer = true;
}

void RagdollShotFade::startRespawnTimer() {
    gameController->setTime2();
    gameController->startTimer2 = true;
}

Sequence spawnRagdoll::spawn() {
    co_await seconds(5);
    morvidRagdoll.spawn(object().pose());
    object().destroy();
}

void ragdollFallSound::onTriggerEnter(const Contact& other) {
    if (other.hasTag("golv")) own<AudioSource>()->playOnce(ObjectLjud);
}

}  // namespace game
