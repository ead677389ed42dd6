/*
 * Runs one chop from the blade's contact to the lever's release. The lever loses its tag at the
 * start and gets it back at the end.
 */
#include "game/enemies/guillotine.h"

#include "engine/audio/audio_source.h"
#include "game/enemies/morvid.h"
#include "game/enemies/noise_marker.h"

namespace game {

void giljotinTrigger::onTriggerEnter(const Contact& other) {
    if (other.hasTag("giljotinklinga")) run(chop());
}

Sequence giljotinTrigger::chop() {
    spak.setTag("Untagged");
    if (std::exchange(meloninPlace, false)) {
        melon.switchOff();
        switchOn(deladMelon, keyShow);
        own<AudioSource>()->playOnce(ObjectLjud);
    }
    Morvid->hearNoise();
    Morvid->timerSearch = 0;

    const marker::HandOver handOver = marker::handOver(spawnObject, object().pose());
    if (handOver == marker::HandOver::first) own<AudioSource>()->playOnce(ObjectLjud);
    // Awaited before the lever's 1.6 seconds begin, so these count from the end of the removal.
    if (handOver == marker::HandOver::replacedOne) co_await marker::removeReplaced();
    co_await giljoTimer();
}

Sequence giljotinTrigger::giljoTimer() {
    co_await seconds(1.6f);
    spak.setTag("giljotinspak");
}

}  // namespace game
