/*
 * Takes a knocked-out body from its fall to its removal. A fading ragdoll waits in lieStill, which
 * only raises ragdollFade; onFrame does the fading, and at the end it calls the derived class to
 * start the matching respawn timer before the body is destroyed. The other classes spawn the
 * ragdoll, lay it to rest and give it its thud.
 */
#include "game/flow/ragdolls.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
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
    // A fatal fall of the player cuts the lying time short.
    if (gameController && gameController->playerFallDead) ragdollFade = true;
    if (ragdollFade) {
        timerCount -= frameTime();
        switchOff(Bat, Eyes, Tand, leg1Texture, leg2Texture);
        rend->material.shader = shader2;
        // At 0.2 a second a full alpha of 1 reaches 0 in five seconds, the default of timerCount.
        // Change one and the other must follow.
        ragdollTexture->material.color.a -= 0.2f * frameTime();
        Hair->material.color.a -= 0.2f * frameTime();
    }
    if (timerCount >= 0) return;
    ragdollFade = false;
    if (gameController) startRespawnTimer();
    object().destroy();
}

void RagdollFade::startRespawnTimer() {
    // The time is set first, because the countdown acts on timerCount as soon as the flag is up.
    gameController->setTime();
    gameController->startTimer = true;
}

void RagdollShotFade::startRespawnTimer() {
    gameController->setTime2();
    gameController->startTimer2 = true;
}

void RagdollRest::onPhysicsStep() {
    if (laidStill_) return;
    std::vector<RigidBody*> parts;
    std::vector<Vec3> at;
    for (const Object& part : object().children())
        if (auto* body = part.get<RigidBody>()) parts.push_back(body), at.push_back(part.position());
    // The first step compares against an empty list, so the sizes differ and it counts as a move.
    const bool hasMoved = at.size() != partsWereAt_.size() ||
                          !std::equal(at.begin(), at.end(), partsWereAt_.begin(),
                                      [](Vec3 now, Vec3 was) { return glm::distance(now, was) <= within; });
    if (hasMoved) {
        // The places are renewed only after a move, so slow creeping adds up: at 0.03 a step, the
        // fourth step is 0.12 away and restarts the second.
        partsWereAt_ = std::move(at);
        stillSeconds_ = 0;
        return;
    }
    if ((stillSeconds_ += frameTime()) < stillFor) return;
    laidStill_ = true;
    for (RigidBody* body : parts) {
        body->setVelocity(Vec3(0));
        body->setKinematic(true);
    }
}

Sequence spawnRagdoll::spawn() {
    co_await seconds(5);
    // The pose is read after the wait, so the ragdoll appears where the object is by then.
    morvidRagdoll.spawn(object().pose());
    object().destroy();
}

void ragdollFallSound::onTriggerEnter(const Contact& other) {
    if (other.hasTag("golv")) own<AudioSource>()->playOnce(ObjectLjud);
}

}  // namespace game
