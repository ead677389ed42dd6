/*
 * Passes a step on the floor to the clock through a flag that `onFrame` takes back, so two steps
 * before one frame give one chime. Her hearing does not wait.
 */
#include "game/enemies/clock.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/enemies/morvid.h"
#include "game/enemies/noise_marker.h"

namespace game {

void klockaRinger::onFrame() {
    if (!std::exchange(startKlock, false)) return;
    own<AudioSource>()->playOnce(klockljud);
    own<Animator>()->play("Klocka");
}

void klockaTrigger::onTriggerEnter(const Contact& other) {
    if (!other.hasTag("Player")) return;
    Morvid->hearNoise();
    ljudHolder->startKlock = true;
    marker::handOver(spawnObject, object().pose());
}

}  // namespace game
