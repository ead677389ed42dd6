/*
 * A plate drives a sliding door: stepping on or off sets the door's plattaTryck and starts its
 * sound, and the door moves itself each frame until an end is reached. The barrier works apart
 * from them.
 */
#include "game/house/tunnel_mechanisms.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/interaction/tallies.h"

namespace game {

void doorSlide::StartSound() {
    own<AudioSource>()->play();
    startsound = true;
}

void doorSlide::StopSound() {
    // The door calls this every frame at an end; the exchange lets only the first call stop the
    // sound.
    if (!std::exchange(stopsound, true)) own<AudioSource>()->stop();
}

void doorSlide::onStart() {
    const Vec3 place = object().position();
    object().setPosition({closedX, place.y, place.z});
}

void doorSlide::onFrame() {
    constexpr float speed = 3;
    Vec3 place = object().position();
    // An end flag blocks only its own direction. At 3 units a second the 4.29735 units take about
    // 1.4 seconds.
    if (plattaTryck ? !maxH : !maxV) {
        place.x += (plattaTryck ? -speed : speed) * frameTime();
        object().setPosition(place);
    }

    if (place.x > openX && place.x < closedX) {
        maxH = maxV = stopsound = false;
    } else {
        (place.x <= openX ? maxH : maxV) = true;
        StopSound();
    }
}

void tryckplatta::onPlayer(bool on) {
    // With the weight in place, the player stepping off must not release the door.
    if (ironKlumpOnPlace) return;
    slideDoor->plattaTryck = on;
    standOnPlatta->playerStandOnPlatta = on;
    if (on) playSoundAt(tryckplattaLjud, object().position());
    soundHolder->StartSound();
}

void moveTunnellock::onTriggerEnter(const Contact& body) {
    if (body.hasTag("Player") && !LockMoved) run(giveWay(body));
}

Sequence moveTunnellock::giveWay(Contact player) {
    // Set before the wait, so that entering again during the 20 seconds starts nothing.
    LockMoved = true;
    own<Animator>()->play("TunnelLock");
    own<AudioSource>()->playOnce(ObjectLjud);
    ignoreCollisions(*own<Collider>(), *player.collider);
    co_await seconds(20);
    object().destroy();
}

}  // namespace game
