/*
 * Feeds the AI of Morvid with what she sees and hears and with where she and the player stand.
 * EnemyEye tests a line to the player, then the distance, then the camera's view, and writes
 * seePlayer on her AI. The volumes write to that same AI, and the hiding flag they set shortens
 * the range that EnemyEye uses in its next frame.
 */
#include "game/enemies/senses.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "game/common/stored_settings.h"
#include "game/enemies/morvid.h"
#include "game/enemies/noise_marker.h"
#include "game/player/crouch.h"

namespace game {
namespace {

/// Squared distances: for a player in plain view, one who crouches or hides, and one who does both.
using SightRanges = std::array<float, 3>;

SightRanges sightRanges() {
    switch (difficulty()) {
        case Difficulty::normal: return {700, 500, 300};
        case Difficulty::hard:
        case Difficulty::extreme: return {800, 600, 400};
        default: return {200, 150, 100};
    }
}

}  // namespace

void EnemyEye::onStart() {
    // With only bit 10 set beforehand, the complement makes the line test stop at every layer
    // except layer 10.
    layerMask = ~layerMask;
    cam = object();
}

void EnemyEye::onFrame() {
    const Vec3 from = myTransform.position(), to = target.position();
    seeRange = currentRange();

    const auto hit = linecast(from, to, layerMask);
    if (!hit) return;
    // Anything hit before the target, judged by name, counts as an obstacle and ends her sight.
    if (hit->name() != target.name()) {
        morvid->seePlayer = false;
    } else if (glm::dot(to - from, to - from) >= seeRange) {
        return;
    } else if (!isInView(to)) {
        morvid->seePlayer = false;
    } else if (!morvid->playerInPrison && !morvid->playerInHole) {
        morvid->seePlayer = true;
    }
}

float EnemyEye::currentRange() const {
    // Each flag that holds moves one place along the array: on normal, crouching while hiding
    // gives index 2, so 300, or about 17 units of real distance.
    return sightRanges()[std::size_t(playerCrouch->PlayerHukarSig) + std::size_t(morvid->playerHiding)];
}

bool EnemyEye::isInView(Vec3 point) const {
    const Vec3 seen = cam->toViewport(point);
    // The z test is needed because a point behind the camera can still project inside the 0 to 1
    // square.
    return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0;
}

void MorvidHear::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("Player")) return;
    Morvid->hearNoise();
    // The creak is left out when the hand-over reports that it cleared an old marker.
    if (marker::handOver(spawnObject, object().pose()) != marker::HandOver::clearedOldOne)
        own<AudioSource>()->playOnce(PlayerLjud);
}

void HidingZone::onTriggerEnter(const Contact& other) {
    if (other.hasTag("Player")) morvid->playerHiding = true;
}

void HidingZone::onTriggerLeave(const Contact& other) {
    if (other.hasTag("Player")) morvid->playerHiding = false;
}

void morvidStandCarTrigger::onTriggerEnter(const Contact& other) {
    if (other.hasTag("morvid")) morvid->morvidStandBesideCar = true;
}

void morvidStandCarTrigger::onTriggerLeave(const Contact& other) {
    if (other.hasTag("morvid")) morvid->morvidStandBesideCar = false;
}

void morvidSeePlayerTrigger::onTriggerStay(const Contact& other) {
    if (other.hasTag("Player") && morvid->playerNearMorvid) morvid->seePlayer = true;
}

}  // namespace game
